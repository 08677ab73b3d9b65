// The member models and the other objects the content names, built as templates.
#include <memory>
#include <set>

#include "app/ContentTemplates.h"
#include "app/MemberClips.h"
#include "app/MemberModels.h"
#include "gameplay/features/PaperBagCover.h"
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

// A paper bag over a member's head, no bigger than the head and hair it covers: dropped to the
// member's origin, it sits on the head and moves with it (PaperBagCover). The open end is rolled
// at the neck; eye holes and a mouth are cut in the front. Sizes are in the head's own units.
engine::Template PaperBag(const std::string& name, engine::Color color) {
  return engine::Template(name, [name, color](engine::SceneObject& root) {
    auto& cover = root.AddComponent<Managers::LevelEvent::PaperBagCover>();
    auto& shape = root.GetWorld().CreateObject("Shape", &root.GetTransform());
    cover.shape = &shape.GetTransform();
    // While it drops, the bag has a head's usual place and size.
    shape.GetTransform().SetLocalPosition({0, 0.7f, -0.02f});
    shape.GetTransform().SetLocalScale({0.46f, 0.46f, 0.46f});
    const auto part = [&shape](const char* partName, engine::Vec3 at, engine::Vec3 size,
                               const std::shared_ptr<engine::Material>& paint) {
      auto& object = shape.GetWorld().CreateObject(partName, &shape.GetTransform());
      object.GetTransform().SetLocalPosition(at);
      object.GetTransform().SetLocalScale(size);
      auto& renderer = object.AddComponent<engine::Renderer>();
      renderer.mesh = engine::MeshShape::Cube;
      renderer.SetSharedMaterial(paint);
    };
    const auto paper = MaterialOf(name, color);
    const auto fold = MaterialOf(name + "-fold", {color.r * 0.84f, color.g * 0.84f, color.b * 0.84f, color.a});
    const auto hole = MaterialOf("bag-hole", {0.16f, 0.1f, 0.06f, 1});
    part("Bag", {0, 0.03f, -0.04f}, {1.0f, 1.06f, 1.08f}, paper);
    part("Rim", {0, -0.47f, -0.04f}, {1.04f, 0.08f, 1.12f}, fold);
    part("Fold", {0, 0.42f, -0.585f}, {1.0f, 0.036f, 0.02f}, fold);
    for (const float side : {-0.2f, 0.2f}) part("Hole", {side, 0.1f, -0.585f}, {0.19f, 0.15f, 0.04f}, hole);
    part("Mouth", {0, -0.24f, -0.585f}, {0.34f, 0.07f, 0.04f}, hole);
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
