#pragma once

#include <memory>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Renderer;
class UiText;
}  // namespace engine

namespace app {

class DevMember;

// The root of the developer scene: a two-tap pick like the game's (same couple: a burst and the
// match sound; else the mismatch sound), a button counter, the sound switch, the view slider, the
// language choice, and a timer bar that runs on the monitor. It owns the scene's mixers, which
// outlive the audio sources on its children.
class DevStadium : public engine::Component {
 public:
  engine::AudioMixer musicMixer{"Music"};
  engine::AudioMixer effectsMixer{"Effects"};
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
  engine::Renderer* timerBar = nullptr;
  engine::Camera* camera = nullptr;
  engine::UiText* title = nullptr;
  engine::UiText* status = nullptr;
  engine::UiText* pressesText = nullptr;

  [[nodiscard]] int Presses() const noexcept { return _presses; }
  [[nodiscard]] int Matches() const noexcept { return _matches; }

  void MemberTapped(DevMember& member);
  void PlayPressed();
  void SetSound(bool on);
  void SetFieldOfView(float degrees);
  void SetLanguage(int index);  // 0 Turkish, 1 English
  void PlayEffect(const std::string& clip);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Burst(const DevMember& member);

  engine::Ref<DevMember> _firstPick;
  int _presses = 0;
  int _matches = 0;
  float _timer = 0;
};

}  // namespace app
