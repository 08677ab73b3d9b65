// The stadium's templates: a seat, a row, and a pooled member controller, with their tuning.
#include <memory>

#include "app/ContentTemplates.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/RowObject.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace app {
namespace {

using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterKind;
using Person::MemberStat;
using Person::MemberType;

std::shared_ptr<engine::Material> Tint(const char* name, engine::Color color) {
  return std::make_shared<engine::Material>(engine::Material{name, color, {}});
}

// A material that partly ignores the light, as markers and highlights do.
std::shared_ptr<engine::Material> Glowing(std::shared_ptr<engine::Material> material, float emission) {
  material->SetFloat("_Emission", emission);
  return material;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, engine::MeshShape mesh,
                          const std::shared_ptr<engine::Material>& material, engine::Vec3 position, engine::Vec3 scale,
                          engine::Vec3 euler = {0, 0, 0}) {
  auto& part = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  part.GetTransform().SetLocalPosition(position);
  part.GetTransform().SetLocalEulerAngles(euler);
  part.GetTransform().SetLocalScale(scale);
  auto& renderer = part.AddComponent<engine::Renderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  return part;
}

// A clip of `length` that a trigger starts and that falls back to a resting state.
std::shared_ptr<const AnimatorController> OneShot(const char* name, const char* trigger, double length) {
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  c->clips = {{"Rest", 1.0, true, {}, {}}, {name, length, false, {}, {}}};
  c->parameters = {{trigger, ParameterKind::Trigger, 0}};
  c->states = {{"Rest", "Rest", 1, {}, {}}, {name, name, 1, {}, {}}};
  c->transitions = {{"", name, {{trigger, ConditionMode::If, 0}}, false, engine::kDefaultCrossFade},
                    {name, "Rest", {}, true, engine::kDefaultCrossFade}};
  c->defaultState = "Rest";
  return c;
}

// The thaw: the block sinks and shrinks, clears and flashes as it melts away.
std::shared_ptr<const AnimatorController> MeltController() {
  static const auto controller = [] {
    auto c = std::const_pointer_cast<AnimatorController>(OneShot("Melt", "isMelt", 0.4));
    using P = engine::AnimatedProperty;
    const auto line = [](P property, float from, float to) {
      return engine::AnimationTrack{"", property, engine::AnimationCurve::EaseInOut(0, from, 0.4f, to)};
    };
    c->clips[1].tracks = {
        line(P::ScaleY, 1, 0.25f),
        line(P::PositionY, 0, -0.32f),
        line(P::ScaleX, 1, 1.12f),
        line(P::ScaleZ, 1, 1.12f),
        line(P::ColorA, 1, 0.2f),
        {"", P::Emission, engine::AnimationCurve({{0, 0, 0, 0}, {0.12f, 0.7f, 0, 0}, {0.4f, 0.2f, 0, 0}})}};
    c->transitions[1].crossFade = 0;  // a block shown again stands whole at once
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

engine::EffectSequence& Sequence(engine::SceneObject& object, const char* name,
                                 std::vector<engine::EffectElement> elements) {
  auto& sequence = object.AddComponent<engine::EffectSequence>();
  sequence.sequenceName = name;
  sequence.elements = std::move(elements);
  return sequence;
}

}  // namespace

engine::Template ChairTemplate() {
  return engine::Template("Chair", [](engine::SceneObject& root) {
    static const auto seat = Tint("chair_default", {0.7f, 0.7f, 0.7f, 1});
    static const auto selected = Glowing(Tint("chair_selected", {1.0f, 1.0f, 1.0f, 1}), 1);
    static const auto honey = Tint("honey", {1.0f, 0.72f, 0.1f, 1});
    auto& chair = root.AddComponent<Managers::Chair>();
    // The seat's shape sits on a child, so the root stays unscaled for the member parented under it.
    engine::SceneObject& cushion = Part(root, "Seat", engine::MeshShape::Cube, seat, {0, 0, 0}, {0.8f, 0.25f, 0.7f});
    chair.renderer = cushion.GetComponent<engine::Renderer>();
    // The back rises behind the member: a part of the seat, in its units, in its colour.
    Part(cushion, "Back", engine::MeshShape::Cube, seat, {0, 1.3f, 0.43f}, {1.0f, 2.4f, 0.16f});
    // The collider covers the seat and the member sitting on it, so a tap on either counts.
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.center = {0, 0.45f, 0};
    collider.size = {0.9f, 1.1f, 0.8f};
    auto& sit = root.GetWorld().CreateObject("Sit", &root.GetTransform());
    sit.GetTransform().SetLocalPosition({0, 0.15f, 0});
    chair.sittingTransform = &sit.GetTransform();
    // Wider than the seat, so the ring shows around it from the camera behind and above.
    chair.selectedStyle =
        &Part(root, "Selected", engine::MeshShape::Cylinder, selected, {0, -0.12f, 0}, {1.2f, 0.03f, 1.1f});
    // A pick in a back row stays in sight: while the ring shows, it and the member on the seat
    // are drawn over the rows in front.
    chair.selectedStyle->AddComponent<engine::DrawOnTop>().root = &chair.selectedStyle->GetTransform();
    chair.selectedStyle->AddComponent<engine::DrawOnTop>().root = &sit.GetTransform();
    chair.selectedStyle->SetActive(false);
    chair.honey = &Part(root, "Honey", engine::MeshShape::Cube, honey, {0, 0.12f, 0}, {0.85f, 0.08f, 0.75f});
    chair.honeyAnimator = &chair.honey->AddComponent<engine::Animator>();
    static const auto honeyBurst = OneShot("HoneyBurst", "honeyBurst", 0.3);  // one for every chair
    chair.honeyAnimator->SetController(honeyBurst);
    chair.honey->SetActive(false);
    chair.untouchableStats = {MemberStat::Frozen};
    chair.untouchableMemberTypes = {MemberType::Egg, MemberType::Heart, MemberType::Box, MemberType::Pearl,
                                    MemberType::Coal};
    chair.canBeFallInLoveStats = {MemberStat::Default};
    chair.canBeFallInLoveMemberTypes = {MemberType::Default};
    chair.canBeShuffleMemberStats = {MemberStat::Default};
    chair.canBeShuffleMemberTypes = {MemberType::Default};
  });
}

engine::Template RowTemplate() {
  return engine::Template("Row", [](engine::SceneObject& root) {
    static const auto wall = Tint("row_default", {0.6f, 0.58f, 0.55f, 1});
    auto& row = root.AddComponent<Managers::Level::RowObject>();
    auto& step = Part(root, "Step", engine::MeshShape::Cube, wall, {0, -0.25f, 0.1f}, {14.0f, 0.3f, 1.0f});
    row.renderer = step.GetComponent<engine::Renderer>();
  });
}

engine::Template MemberControllerTemplate() {
  return engine::Template("MemberController", [](engine::SceneObject& root) {
    static const auto love = Glowing(Tint("in_love_marker", {1.0f, 0.3f, 0.55f, 1}), 0.5f);
    static const auto highlight = Tint("highlight", {1.0f, 1.0f, 0.6f, 1});
    static const auto ice = Glowing(Tint("ice", {0.55f, 0.82f, 1.0f, 0.5f}), 0.3f);
    auto& member = root.AddComponent<Person::MemberController>();
    member.animator = &root.AddComponent<engine::Animator>();
    static const auto scaling = OneShot("Scaling", "scaling", 0.2);  // one for every member
    member.animator->SetController(scaling);
    member.moveFromSpawnToChairCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    member.moveFromChairToChairCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    member.frozenScaleAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    member.frozenScale = 0.75f;
    // Resting on the head, so it is seen as this member's and not the one behind; twice the
    // heart eyes' size, so it is not taken for a third eye.
    member.doubleRewardObject =
        &Part(root, "InLove", engine::MeshShape::Sphere, love, {0, 0.95f, 0}, {0.3f, 0.3f, 0.3f});
    member.highlightObject =
        &Part(root, "Highlight", engine::MeshShape::Cylinder, highlight, {0, 0.02f, 0}, {1.0f, 0.02f, 1.0f});
    member.iceObject = &Part(root, "Ice", engine::MeshShape::Cube, ice, {0, 0.42f, 0}, {0.75f, 0.9f, 0.7f});
    member.iceMeltAnimator = &member.iceObject->AddComponent<engine::Animator>();
    member.iceMeltAnimator->SetController(MeltController());
    for (engine::SceneObject* hidden : {member.doubleRewardObject, member.highlightObject, member.iceObject})
      hidden->SetActive(false);
    member.highShake = &Sequence(root, "HighShake", {engine::ShakeElement{0, 0.4f, 0.08f, 22}});
    member.mediumShake = &Sequence(root, "MediumShake", {engine::ShakeElement{0, 0.3f, 0.05f, 22}});
    member.lowShake = &Sequence(root, "LowShake", {engine::ShakeElement{0, 0.2f, 0.03f, 22}});
    member._turnFallInLoveFeedback =
        &Sequence(root, "TurnFallInLove", {engine::ParticleElement{0, "hearts", {}, {1.0f, 0.35f, 0.6f, 1}, 10, 0.7f}});
    member._memberBurstFeedback =
        &Sequence(root, "MemberBurst",
                  {engine::ParticleElement{0, "confetti", {}, {1.0f, 0.85f, 0.3f, 1}, 16, 0.6f},
                   engine::HapticElement{0, 0.05f, 0.4f}});
  });
}

}  // namespace app
