#pragma once

#include <vector>

#include "gameplay/board/EffectType.h"
#include "gameplay/members/ShakeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/EffectSequence.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace Person {
class MemberController;
}

namespace Managers {

class Chair;

// The feedback not tied to one member: the correct and wrong sequences, the bursts at a seat, the
// ring-by-ring shake around a tapped seat, and the haptics switch.
class EffectManager : public engine::Component {
 public:
  [[nodiscard]] static EffectManager* Instance() noexcept { return _instance.Get(); }

  engine::EffectSequence* correctEffect = nullptr;
  engine::EffectSequence* wrongEffect = nullptr;
  engine::EffectSequence* selectCharacterEffect = nullptr;
  engine::EffectSequence* memberSelectEffect = nullptr;
  int shakeDistance = 3;
  const engine::Template* fallInLoveEffectController = nullptr;  // a FallInLoveEffectController
  // The mark a wrong pair shows on each of its two members in the stands (a red cross), and how
  // long it stays.
  const engine::Template* wrongMark = nullptr;
  engine::Vec3 wrongMarkOffset{0, 0.6f, -0.45f};  // in front of the member's body
  double wrongMarkSeconds = 0.7;

  static constexpr const char* kWrongMarkName = "WrongMark";

  void SetVibration(bool isOn);
  // Correct or Wrong; any other value throws std::out_of_range ("type").
  void PlayEffect(EffectType type);
  // MemberSelect or NeighbourMatch at a position; any other value throws std::out_of_range
  // ("effectType").
  void PlayEffect(EffectType effectType, engine::Vec3 position);
  void NeighbourMatchEffect(engine::Vec3 position);
  void MemberSelectEffect(engine::Vec3 position);
  void ShakeNeighbour(const Chair& thisChair, bool onSelectionShake);
  // The wrong feedback on the members of a wrong pair themselves: each shakes its head, with the
  // mark on it for a moment.
  void WrongOnMembers(Person::MemberController* first, Person::MemberController* second);
  // A copy of the fall-in-love particle, made under `start`, flies to `target`; the routine ends
  // when it has landed. Nothing in the game starts it yet.
  [[nodiscard]] engine::Routine SendParticleToFallInLoveChair(engine::Transform& start,
                                                              engine::Ref<engine::SceneObject> target);

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;

 private:
  engine::Routine ShakeRings(std::vector<std::vector<Chair*>> rings, int strength);
  engine::Routine RemoveAfter(engine::Ref<engine::SceneObject> mark, double seconds);
  static void Burst(engine::EffectSequence* sequence, engine::Vec3 position);

  static inline engine::Ref<EffectManager> _instance;
};

}  // namespace Managers
