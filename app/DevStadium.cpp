/*
 * Runs the stadium: members report taps here, widgets call the bound methods, and the frame
 * callback moves the timer bar. Its state is one pending pick, two counters and the timer.
 * DevScene::Build fills in the widget, camera and audio pointers, and each is checked for null
 * before use, so a partly wired stadium still runs.
 */
#include "app/DevStadium.h"

#include <cmath>

#include "app/DevMember.h"
#include "platform/engine/ParticleBurst.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace app {
namespace {

constexpr float kTimerSeconds = 4;

std::shared_ptr<const engine::AudioClip> ClipNamed(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;  // the front end plays its synthesised clip of this name
  return clip;
}

}  // namespace

// Sets both mixers to "on" before the music starts, matching the sound switch, which is built as
// on.
void DevStadium::OnStart() {
  musicMixer.TransitionTo("on", 0);
  effectsMixer.TransitionTo("on", 0);
  if (music) {
    music->clip = ClipNamed("Idle");
    music->loop = true;
    music->Play();
  }
}

void DevStadium::OnFrame() {
  // Wraps but keeps the remainder, even after a long frame: 3.9 plus 0.3 gives 0.2, so the bar's
  // fraction becomes 0.05 and stays below 1.
  _timer = std::fmod(_timer + static_cast<float>(Time().DeltaTime()), kTimerSeconds);
  if (timerBar) timerBar->GetMaterial().SetFloat("_origin", _timer / kTimerSeconds);
}

void DevStadium::PlayEffect(const std::string& clip) {
  if (effects) effects->PlayOneShot(ClipNamed(clip));
}

void DevStadium::Burst(const DevMember& member) {
  engine::SceneObject& object = GetWorld().CreateObject("Burst");
  object.GetTransform().SetPosition(member.GetTransform().Position());
  auto& burst = object.AddComponent<engine::ParticleBurst>();
  burst.look = "hearts";
  // A paler tint of the member's colour, so the burst shows against the member itself.
  const engine::Color look = member.body ? member.body->SharedMaterial()->color : engine::Color{};
  // Lifts each channel into the range 0.4 to 1: a 0.17 becomes 0.502, and 1 stays 1.
  burst.color = {0.4f + 0.6f * look.r, 0.4f + 0.6f * look.g, 0.4f + 0.6f * look.b, 1};
  burst.count = 16;
  burst.lifetime = 0.9f;
  burst.spread = 1.4f;
  // The seed comes from the member's object, so bursts on the same member share one seed and the
  // two of a match differ.
  burst.seed = static_cast<std::uint32_t>(member.GetObject().Id());
}

void DevStadium::MemberTapped(DevMember& member) {
  DevMember* first = _firstPick.Get();
  if (first == &member) {  // a second tap on the pick drops it
    member.SetSelected(false);
    _firstPick.Reset();
    PlayEffect("Blob");
    return;
  }
  if (!first) {
    member.SetSelected(true);
    _firstPick = &member;
    PlayEffect("Blob");
    if (status) status->text = "Seçilen: çift " + std::to_string(member.coupleId);
    return;
  }
  // The pick is cleared before the ids are compared, so a match and a miss both leave nothing
  // selected.
  first->SetSelected(false);
  _firstPick.Reset();
  if (first->coupleId == member.coupleId) {
    ++_matches;
    Burst(*first);
    Burst(member);
    PlayEffect("Correct");
    PlayEffect("KissHornyCorrect");
    if (status) status->text = "Eşleşti! (" + std::to_string(_matches) + ")";
  } else {
    PlayEffect("Wrong");
    if (status) status->text = "Eşleşmedi";
  }
}

void DevStadium::PlayPressed() {
  ++_presses;
  PlayEffect("ClickButton");
  if (pressesText) pressesText->text = "Tıklama: " + std::to_string(_presses);
}

void DevStadium::SetSound(bool on) {
  // The mixers switch first, so the click already plays under the new setting.
  effectsMixer.TransitionTo(on ? "on" : "mute", 0);
  musicMixer.TransitionTo(on ? "on" : "mute", 0);
  PlayEffect("ClickButton");
}

void DevStadium::SetFieldOfView(float degrees) {
  if (camera) camera->fieldOfView = degrees;
}

void DevStadium::SetLanguage(int index) {
  if (title) title->text = index == 1 ? "MATCH THE COUPLES" : "ÇİFTLERİ EŞLEŞTİR";
  PlayEffect("MenuOpen");
}

}  // namespace app
