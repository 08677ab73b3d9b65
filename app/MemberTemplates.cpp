// The member models and the other objects the content names, built as templates.
#include <memory>
#include <set>

#include "app/ContentTemplates.h"
#include "app/MemberClips.h"
#include "app/MemberModels.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/members/Member.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"

namespace app {
namespace {

using Person::MemberType;

std::shared_ptr<engine::Material> MaterialOf(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  return material;
}

// The next look of a person: a spread-out sequence of its own, so the game's random numbers are
// never drawn for looks. A copy of a model takes the original's look instead.
std::uint32_t NextVariant() {
  static std::uint32_t counter = 0;
  std::uint32_t h = ++counter;  // a 32-bit finaliser: every bit depends on every bit of the count
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

engine::Template MemberModel(const std::string& name, const Managers::Level::MemberTemplateData& data,
                             std::shared_ptr<engine::Material> look) {
  return engine::Template(name, [name, data, look](engine::SceneObject& root) {
    auto& member = root.AddComponent<Person::Member>();
    member.type = data.type;
    member.color = data.color;
    member.scale = data.scale;
    member.isNewSystem = data.isNewSystem;
    member.animator = &root.AddComponent<engine::Animator>();
    member.animator->SetController(BodyController(data.type));
    if (data.type == MemberType::Default) BuildPerson(root, member, name, look, NextVariant());
    else BuildSpecial(root, data.type, look);
    member.feedback = &root.AddComponent<engine::EffectSequence>();
    member.feedback->sequenceName = "MemberFeedback";
    member.feedback->elements = {engine::PunchElement{0, 0.25f, 0.2f}};
  });
}

engine::Template Chick(const std::string& name, engine::Color color) {
  return engine::Template(name, [color](engine::SceneObject& root) { BuildChick(root, color); });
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
    bag.GetTransform().SetLocalPosition({0, 0.78f, 0});
    bag.GetTransform().SetLocalScale({0.64f, 0.64f, 0.64f});
    auto& renderer = bag.AddComponent<engine::Renderer>();
    renderer.mesh = engine::MeshShape::Cube;
    renderer.SetSharedMaterial(MaterialOf(name, color));
    for (const float side : {-0.12f, 0.12f}) {
      auto& hole = root.GetWorld().CreateObject("Hole", &root.GetTransform());
      hole.GetTransform().SetLocalPosition({side, 0.84f, -0.325f});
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
