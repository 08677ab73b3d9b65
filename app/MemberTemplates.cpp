// The member models and the other objects the content names, built as templates.
#include <memory>
#include <set>

#include "app/ContentTemplates.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/members/ChickController.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberMeshData.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"

namespace app {
namespace {

using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterKind;
using Person::MemberType;

std::shared_ptr<engine::Material> MaterialOf(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  return material;
}

// The body's states: every trigger of the member model leads to a clip, and the short clips fall
// back to idle. The kiss calls CloseMember at its end.
std::shared_ptr<const AnimatorController> BodyController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "MemberBody";
    c->clips = {{"Idle", 2.0, true, {}},        {"Dance", 1.0, true, {}},  {"Kiss", 1.5, false, {{1.5, "CloseMember"}}},
                {"FallInLove", 0.8, false, {}}, {"Burst", 0.3, false, {}}, {"Hit", 0.3, false, {}},
                {"Break", 1.0, false, {}},      {"Fetch", 1.0, false, {}}};
    for (const char* trigger : {"idle", "dance", "kiss", "fallInLove", "isBurst", "boxBreak1", "boxBreak2", "boxBreak",
                                "coalBreak1", "coalBreak2", "coalBreak3", "fetchegg"})
      c->parameters.push_back({trigger, ParameterKind::Trigger, 0});
    for (const char* value : {"idleType", "danceType", "kissType", "fallInLoveType"})
      c->parameters.push_back({value, ParameterKind::Int, 0});
    for (const char* state : {"Idle", "Dance", "Kiss", "FallInLove", "Burst", "Hit", "Break", "Fetch"})
      c->states.push_back({state, state, 1});
    const auto on = [](const char* trigger) {
      return std::vector<engine::TransitionCondition>{{trigger, ConditionMode::If, 0}};
    };
    c->transitions = {{"", "Kiss", on("kiss"), false},
                      {"", "Idle", on("idle"), false},
                      {"", "Dance", on("dance"), false},
                      {"", "FallInLove", on("fallInLove"), false},
                      {"", "Burst", on("isBurst"), false},
                      {"", "Hit", on("boxBreak1"), false},
                      {"", "Hit", on("boxBreak2"), false},
                      {"", "Hit", on("coalBreak1"), false},
                      {"", "Hit", on("coalBreak2"), false},
                      {"", "Break", on("boxBreak"), false},
                      {"", "Break", on("coalBreak3"), false},
                      {"", "Fetch", on("fetchegg"), false},
                      {"Kiss", "Idle", {}, true},
                      {"FallInLove", "Idle", {}, true},
                      {"Hit", "Idle", {}, true}};
    c->defaultState = "Idle";
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> BlinkController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "MemberBlink";
    c->clips = {{"Open", 1.0, true, {}}, {"Blink", 0.15, false, {}}};
    c->parameters = {{"IsBlink", ParameterKind::Trigger, 0}};
    c->states = {{"Open", "Open", 1}, {"Blink", "Blink", 1}};
    c->transitions = {{"", "Blink", {{"IsBlink", ConditionMode::If, 0}}, false}, {"Blink", "Open", {}, true}};
    c->defaultState = "Open";
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> ChickController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Chick";
    c->clips = {{"Fly", 1.2, false, {{1.2, "DestroyAtLast"}}}};
    c->states = {{"Fly", "Fly", 1}};
    c->defaultState = "Fly";
    return c;
  }();
  return controller;
}

engine::MeshShape ShapeOf(MemberType type) {
  switch (type) {
    case MemberType::Default:
      return engine::MeshShape::Capsule;
    case MemberType::Box:
    case MemberType::Coal:
      return engine::MeshShape::Cube;
    case MemberType::Egg:
    case MemberType::Heart:
    case MemberType::Pearl:
      return engine::MeshShape::Sphere;
  }
  return engine::MeshShape::Capsule;
}

engine::Template MemberModel(const std::string& name, const Managers::Level::MemberTemplateData& data,
                             std::shared_ptr<engine::Material> look) {
  return engine::Template(name, [data, look](engine::SceneObject& root) {
    engine::World& world = root.GetWorld();
    auto& member = root.AddComponent<Person::Member>();
    member.type = data.type;
    member.color = data.color;
    member.scale = data.scale;
    member.isNewSystem = data.isNewSystem;
    // The body stands on its seat: a capsule for a person, a smaller shape for the special members.
    auto& bodyObject = world.CreateObject("Body", &root.GetTransform());
    const bool person = data.type == MemberType::Default;
    bodyObject.GetTransform().SetLocalPosition({0, person ? 0.45f : 0.32f, 0});
    bodyObject.GetTransform().SetLocalScale(person ? engine::Vec3{0.55f, 0.42f, 0.55f}
                                                   : engine::Vec3{0.6f, 0.6f, 0.6f});
    auto& body = bodyObject.AddComponent<engine::Renderer>();
    body.mesh = ShapeOf(data.type);
    body.SetSharedMaterial(look);
    member.animator = &root.AddComponent<engine::Animator>();
    member.animator->SetController(BodyController());
    auto& lids = world.CreateObject("Eyelids", &root.GetTransform());
    member.animatorBlink = &lids.AddComponent<engine::Animator>();
    member.animatorBlink->SetController(BlinkController());
    static const auto heartEyes = MaterialOf("heart_eyes", {1.0f, 0.2f, 0.45f, 1});
    for (const float side : {-0.15f, 0.15f}) {
      auto& eye = world.CreateObject(side < 0 ? "HeartEyeLeft" : "HeartEyeRight", &root.GetTransform());
      eye.GetTransform().SetLocalPosition({side, 0.68f, -0.28f});
      eye.GetTransform().SetLocalScale({0.13f, 0.13f, 0.05f});
      auto& renderer = eye.AddComponent<engine::Renderer>();
      renderer.mesh = engine::MeshShape::Sphere;
      renderer.SetSharedMaterial(heartEyes);
      member.eyeAnimators.push_back(&eye.AddComponent<engine::Animator>());
      member.eyes.push_back(&eye);
      eye.SetActive(false);
    }
    member.feedback = &root.AddComponent<engine::EffectSequence>();
    member.feedback->sequenceName = "MemberFeedback";
    member.feedback->elements = {engine::PunchElement{0, 0.25f, 0.2f}};
    auto& mesh = root.AddComponent<Person::MemberMeshData>();
    mesh.body = &body;
  });
}

engine::Template Chick(const std::string& name, engine::Color color) {
  return engine::Template(name, [color](engine::SceneObject& root) {
    root.AddComponent<DefaultNamespace::ChickController>();
    auto& renderer = root.AddComponent<engine::Renderer>();
    renderer.mesh = engine::MeshShape::Sphere;
    renderer.SetSharedMaterial(MaterialOf("chick", color));
    root.GetTransform().SetLocalScale({0.35f, 0.35f, 0.35f});
    root.AddComponent<engine::Animator>().SetController(ChickController());
  });
}

engine::Template PlainObject(const std::string& name, engine::Color color) {
  return engine::Template(name, [name, color](engine::SceneObject& root) {
    auto& renderer = root.AddComponent<engine::Renderer>();
    renderer.mesh = engine::MeshShape::Cube;
    renderer.SetSharedMaterial(MaterialOf(name, color));
  });
}

// A paper bag over a member's head: its origin is the member's, so a bag dropped to the local
// origin sits on the head; two dark holes face the front.
engine::Template PaperBag(const std::string& name, engine::Color color) {
  return engine::Template(name, [name, color](engine::SceneObject& root) {
    auto& bag = root.GetWorld().CreateObject("Bag", &root.GetTransform());
    bag.GetTransform().SetLocalPosition({0, 0.64f, 0});
    bag.GetTransform().SetLocalScale({0.62f, 0.56f, 0.62f});
    auto& renderer = bag.AddComponent<engine::Renderer>();
    renderer.mesh = engine::MeshShape::Cube;
    renderer.SetSharedMaterial(MaterialOf(name, color));
    for (const float side : {-0.12f, 0.12f}) {
      auto& hole = root.GetWorld().CreateObject("Hole", &root.GetTransform());
      hole.GetTransform().SetLocalPosition({side, 0.7f, -0.315f});
      hole.GetTransform().SetLocalScale({0.1f, 0.08f, 0.02f});
      auto& dark = hole.AddComponent<engine::Renderer>();
      dark.mesh = engine::MeshShape::Cube;
      dark.SetSharedMaterial(MaterialOf("bag-hole", {0.12f, 0.08f, 0.05f, 1}));
    }
  });
}

}  // namespace

void RegisterContentAssets(const Managers::Level::ContentSet& content) {
  engine::Assets::Clear();
  const auto& catalogue = content.catalogue;
  for (const auto& [name, asset] : catalogue.materials) engine::Assets::AddMaterial(MaterialOf(name, asset.color));
  // Without art, a sprite is drawn as a flat tint: a material of its colour.
  for (const auto& [name, asset] : catalogue.sprites)
    engine::Assets::AddMaterial(MaterialOf("sprite:" + name, asset.color));
  for (const auto& [name, data] : catalogue.memberTemplates) {
    auto look = MaterialOf("look:" + name, data.lookColor);
    engine::Assets::AddMaterial(look);
    engine::Assets::AddTemplate(MemberModel(name, data, look));
  }
  std::set<std::string> bags;
  for (const auto& [eventName, event] : catalogue.events)
    if (const auto* paperBag = dynamic_cast<const Managers::LevelEvent::PaperBagEventData*>(event.get()))
      bags.insert(paperBag->paperBags.begin(), paperBag->paperBags.end());
  for (const auto& [name, asset] : catalogue.objectTemplates)
    engine::Assets::AddTemplate(name == content.tuning.chick ? Chick(name, asset.color)
                                : bags.count(name)           ? PaperBag(name, asset.color)
                                                             : PlainObject(name, asset.color));
  // The resources folder holds the colour-vision profiles, in mode order.
  for (const auto& profile : catalogue.colorVisionProfiles)
    engine::Assets::AddProfile(std::make_shared<const engine::PostProcessProfile>(profile));
}

}  // namespace app
