#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/members/MemberType.h"
#include "platform/engine/Renderer.h"

namespace engine {
class SceneObject;
}

namespace Person {
class Member;
}

namespace app {

// The member models, built of simple shapes under a pivot named "Rig" (the model's first child,
// whose rest pose is the identity): a person is a rounded body in the couple's colour with a
// head, a face (two eyes, each a white, a pupil, a freckle and an eyebrow, and a mouth),
// two hands and a hair style or hat; the special members are an egg, a heart, a wooden box, a
// pearl in its shell and a lump of coal. Each fills the `Member` parts the logic uses and the
// template's `MemberMeshData`. `variant` picks a person's hair, skin and size.
void BuildPerson(engine::SceneObject& root, Person::Member& member, const std::string& templateName,
                 const std::shared_ptr<engine::Material>& look, std::uint32_t variant);
void BuildSpecial(engine::SceneObject& root, Person::MemberType type, const std::shared_ptr<engine::Material>& look);
// The chick that flies out of a hatched egg.
void BuildChick(engine::SceneObject& root, engine::Color color);

}  // namespace app
