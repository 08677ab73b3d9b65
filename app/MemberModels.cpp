/*
 * Assembles the members and the chick from primitive shapes, as trees of objects below a given
 * root. Each public builder adds its components to the root, makes the pivot, then hangs parts on
 * it through two small helpers, one for bare pivots and one for drawn shapes. On the way it hands
 * pointers to the parts it made to the components that later change them. Part names and parents
 * matter as much as the shapes, because the animation tracks find parts by path. The paints sit in
 * function-local statics, so they outlive any single model and are shared between models.
 */
#include "app/MemberModels.h"

#include <array>
#include <map>
#include <vector>

#include "app/MemberClips.h"
#include "gameplay/members/ChickController.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberLook.h"
#include "gameplay/members/MemberMeshData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace app {
namespace {

using engine::Color;
using engine::MeshShape;
using engine::SceneObject;
using engine::Vec3;
using MaterialRef = std::shared_ptr<engine::Material>;

// An emission of zero leaves "_Emission" unset on the material instead of writing a zero.
MaterialRef Paint(const char* name, Color color, float emission = 0) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  if (emission > 0) material->SetFloat("_Emission", emission);
  return material;
}

// Scales the three colour channels and keeps alpha, so a see-through colour stays as see-through.
// Nothing is clamped: a factor above one can push a channel past 1.
Color Shade(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// Makes an undrawn pivot under the parent. The position is in the parent's space, so it shrinks
// with the parent's scale: x 0.17 under the half-size head is 0.085 in the rig.
SceneObject& Group(SceneObject& parent, const char* name, Vec3 position, Vec3 euler = {0, 0, 0}) {
  auto& object = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(position);
  if (euler != Vec3{0, 0, 0}) object.GetTransform().SetLocalEulerAngles(euler);
  return object;
}

// The scale goes on the part's own object, so whatever is hung under a part is squashed with it.
// Shapes that should keep their own proportions go side by side under a Group instead.
engine::Renderer& Part(SceneObject& parent, const char* name, MeshShape mesh, const MaterialRef& material,
                       Vec3 position, Vec3 scale, Vec3 euler = {0, 0, 0}) {
  SceneObject& object = Group(parent, name, position, euler);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::Renderer>();
  renderer.mesh = mesh;
  renderer.SetSharedMaterial(material);
  return renderer;
}

// Call this before making any other child of the root, since the pivot has to be the first one.
SceneObject& Rig(SceneObject& root) { return Group(root, "Rig", {0, 0, 0}); }

// The shared paints of the face and the specials.
struct Palette {
  MaterialRef white = Paint("eye_white", {0.98f, 0.98f, 0.98f, 1}, 0.15f);
  MaterialRef pupil = Paint("eye_pupil", {0.08f, 0.07f, 0.1f, 1});
  MaterialRef blush = Paint("freckle", {1.0f, 0.55f, 0.6f, 1}, 0.1f);
  MaterialRef brow = Paint("eyebrow", {0.2f, 0.13f, 0.1f, 1});
  MaterialRef mouth = Paint("mouth", {0.55f, 0.12f, 0.18f, 1});
  MaterialRef heartEyes = Paint("heart_eyes", {1.0f, 0.2f, 0.45f, 1}, 0.45f);
  MaterialRef shine = Paint("shine", {1, 1, 1, 0.85f}, 0.8f);
  // The order counts: BuildPerson paints a new model with the first skin and the first hair tone,
  // and hands both lists to the look in this order.
  std::vector<MaterialRef> skins = {
      Paint("skin_light", {1.0f, 0.87f, 0.76f, 1}), Paint("skin_warm", {0.96f, 0.75f, 0.58f, 1}),
      Paint("skin_tan", {0.8f, 0.58f, 0.42f, 1}), Paint("skin_deep", {0.55f, 0.37f, 0.26f, 1})};
  std::vector<MaterialRef> hair = {
      Paint("hair_brown", {0.36f, 0.22f, 0.13f, 1}), Paint("hair_black", {0.12f, 0.1f, 0.1f, 1}),
      Paint("hair_blond", {0.95f, 0.8f, 0.42f, 1}), Paint("hair_ginger", {0.85f, 0.42f, 0.18f, 1})};
  MaterialRef wood = Paint("box_wood", {0.72f, 0.5f, 0.28f, 1});
  MaterialRef woodDark = Paint("box_frame", {0.45f, 0.29f, 0.15f, 1});
  MaterialRef crack = Paint("crack", {0.18f, 0.1f, 0.05f, 1});
  MaterialRef ember = Paint("ember", {1.0f, 0.45f, 0.1f, 1}, 0.9f);
  MaterialRef shell = Paint("pearl_shell", {1.0f, 0.78f, 0.82f, 1});
  MaterialRef speckle = Paint("egg_speckle", {0.78f, 0.68f, 0.5f, 1});
  MaterialRef halo = Paint("halo", {1.0f, 0.88f, 0.3f, 1}, 0.7f);
  MaterialRef wing = Paint("wing", {1, 1, 1, 1}, 0.25f);
  MaterialRef beak = Paint("beak", {1.0f, 0.55f, 0.1f, 1});
};

// Built on the first call and kept until the program ends. The reference is const but the
// materials behind it are not, so changing one here would show on every model that shares it.
const Palette& Paints() {
  static const Palette palette;
  return palette;
}

// A heart of two lobes and a tip, facing -z.
SceneObject& Heart(SceneObject& parent, const char* name, Vec3 position, float size, const MaterialRef& paint) {
  // The size multiplies the offsets and the part scales, while the heart's own object stays at
  // scale one. At size 0.34 the left lobe sits at x -0.27 * 0.34 = -0.092 and is 0.62 * 0.34 =
  // 0.211 wide.
  SceneObject& heart = Group(parent, name, position);
  // Keep this lobe the first child: BuildSpecial takes child 0 as the heart's body.
  Part(heart, "LobeLeft", MeshShape::Sphere, paint, Vec3{-0.27f, 0.16f, 0} * size, Vec3{0.62f, 0.62f, 0.55f} * size);
  Part(heart, "LobeRight", MeshShape::Sphere, paint, Vec3{0.27f, 0.16f, 0} * size, Vec3{0.62f, 0.62f, 0.55f} * size);
  // The cube stands on an edge, turned by 45 degrees. Its half diagonal is 0.62 * 0.707 = 0.44, so
  // the point reaches down to about -0.14 - 0.44 = -0.58 times the size.
  Part(heart, "Tip", MeshShape::Cube, paint, Vec3{0, -0.14f, 0} * size, Vec3{0.62f, 0.62f, 0.48f} * size, {0, 0, 45});
  return heart;
}

// One eye on the head (a unit sphere): the white and the pupil, which a blink squeezes shut, with
// an eyebrow over it and a freckle on the cheek under it, which stay where they are.
Person::EyeMeshData Eye(SceneObject& head, const char* name, float side) {
  const Palette& p = Paints();
  // The side is -1 for left and 1 for right and mirrors the x offsets. Both eyes can call their
  // parts "Main" and "Pupil", since each has a pivot of its own.
  SceneObject& eye = Group(head, name, {0.17f * side, 0.06f, -0.44f});
  Person::EyeMeshData data;
  data.main = &Part(eye, "Main", MeshShape::Sphere, p.white, {0, 0, 0}, {0.2f, 0.25f, 0.12f});
  data.pupil = &Part(eye, "Pupil", MeshShape::Sphere, p.pupil, {0, -0.015f, -0.05f}, {0.11f, 0.14f, 0.05f});
  // The brow and the freckle hang on the head itself, beside those of the other eye, so their
  // names must carry the side. The brow's tilt is mirrored too: 12 degrees on the left, -12 on the
  // right.
  data.eyebrow = &Part(head, side < 0 ? "EyebrowLeft" : "EyebrowRight", MeshShape::Cube, p.brow,
                       {0.18f * side, 0.24f, -0.43f}, {0.17f, 0.035f, 0.04f}, {0, 0, -12 * side});
  data.freckle = &Part(head, side < 0 ? "FreckleLeft" : "FreckleRight", MeshShape::Sphere, p.blush,
                       {0.24f * side, -0.11f, -0.41f}, {0.12f, 0.07f, 0.04f});
  return data;
}

// Builds all four styles on every head and leaves the choice to the look. Each style has its own
// pivot at the head's centre, so it can be switched as a whole.
void HairStyles(SceneObject& head, const MaterialRef& hair, const MaterialRef& hat, Person::MemberLook& look) {
  SceneObject& mop = Group(head, "HairMop", {0, 0, 0});
  // Only real hair goes into the look's hair list, which is what the hair tones are for. Hat parts
  // stay out of it and keep the couple's shade.
  look.hair.push_back(
      &Part(mop, "Hair", MeshShape::Sphere, hair, {0, 0.22f, 0.06f}, {1.06f, 0.66f, 1.04f}, {-8, 0, 6}));
  SceneObject& topHat = Group(head, "TopHat", {0, 0, 0});
  Part(topHat, "Crown", MeshShape::Cylinder, hat, {0, 0.62f, 0.04f}, {0.62f, 0.2f, 0.62f});
  Part(topHat, "Brim", MeshShape::Cylinder, hat, {0, 0.43f, 0.04f}, {0.95f, 0.02f, 0.95f});
  Part(topHat, "Band", MeshShape::Cylinder, Paints().white, {0, 0.49f, 0.04f}, {0.64f, 0.04f, 0.64f});
  SceneObject& bun = Group(head, "Bun", {0, 0, 0});
  look.hair.push_back(&Part(bun, "Hair", MeshShape::Sphere, hair, {0, 0.18f, 0.1f}, {1.04f, 0.6f, 1.0f}));
  look.hair.push_back(&Part(bun, "Knot", MeshShape::Sphere, hair, {0, 0.52f, 0.12f}, {0.36f, 0.32f, 0.36f}));
  SceneObject& cap = Group(head, "Cap", {0, 0, 0});
  Part(cap, "Dome", MeshShape::Sphere, hat, {0, 0.22f, 0.06f}, {1.04f, 0.58f, 1.04f});
  Part(cap, "Visor", MeshShape::Cube, hat, {0, 0.3f, -0.46f}, {0.55f, 0.04f, 0.32f}, {-12, 0, 0});
  // A style missing from this list is out of the look's reach. The order is the one by which the
  // look knows the styles, so moving an entry can change which style a variant gets.
  look.hairStyles = {&mop, &topHat, &bun, &cap};
}

}  // namespace

// Expects the member component to exist already and fills its eye and blink fields. The body's
// animator is the caller's job; the animators added here drive only the blink and the heart eyes.
void BuildPerson(SceneObject& root, Person::Member& member, const std::string& templateName, const MaterialRef& look,
                 std::uint32_t variant) {
  const Palette& p = Paints();
  // Hats take a deeper shade of the couple's colour, so they never read as another couple's.
  static std::map<std::string, MaterialRef> hats;
  // The lookup adds an empty entry for a new name, and the reference lets the next line fill it in
  // place. Later people of the same template reuse that hat paint, with the colour of the look
  // passed the first time. A red of 1.0 becomes 0.72.
  MaterialRef& hat = hats[templateName];
  if (!hat) hat = Paint("hat", Shade(look->color, 0.72f));
  const MaterialRef& hair = p.hair.front();
  const MaterialRef& skin = p.skins.front();

  auto& mesh = root.AddComponent<Person::MemberMeshData>();
  auto& memberLook = root.AddComponent<Person::MemberLook>();
  SceneObject& rig = Rig(root);
  memberLook.rig = &rig.GetTransform();
  memberLook.sizes = {1.0f, 0.94f, 1.04f, 0.97f};
  memberLook.skinTones = p.skins;
  memberLook.hairTones = p.hair;
  mesh.body = &Part(rig, "Body", MeshShape::Capsule, look, {0, 0.33f, 0}, {0.6f, 0.3f, 0.52f});
  SceneObject& head = Group(rig, "Head", {0, 0.76f, -0.02f});
  // Everything under the head is measured in head units, at half size in the rig. The top hat's
  // crown at y 0.62 thus ends up at 0.76 + 0.31 = 1.07. The scale is even on all axes, so tilted
  // parts such as the brows are not skewed.
  head.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  // The head is drawn by its own object, not by a child, so the face parts hang straight on the
  // sphere. It goes into the skin list along with the hands, so all three can change tone
  // together.
  memberLook.skin.push_back(&head.AddComponent<engine::Renderer>());
  memberLook.skin.back()->mesh = MeshShape::Sphere;
  memberLook.skin.back()->SetSharedMaterial(skin);
  mesh.eyeLeft = Eye(head, "EyeLeft", -1);
  mesh.eyeRight = Eye(head, "EyeRight", 1);
  mesh.mouth = &Part(head, "Mouth", MeshShape::Sphere, p.mouth, {0, -0.2f, -0.45f}, {0.2f, 0.07f, 0.06f});
  for (const float side : {-1.0f, 1.0f})
    memberLook.skin.push_back(&Part(rig, side < 0 ? "HandLeft" : "HandRight", MeshShape::Sphere, skin,
                                    {0.35f * side, 0.3f, -0.06f}, {0.17f, 0.17f, 0.17f}));
  HairStyles(head, hair, hat, memberLook);
  // Matches the template's exact name. The wings hang on the rig and stay with the body, while the
  // halo hangs on the head and follows it.
  if (templateName == "cupid") {  // little wings and a halo
    for (const float side : {-1.0f, 1.0f})
      Part(rig, side < 0 ? "WingLeft" : "WingRight", MeshShape::Sphere, p.wing, {0.26f * side, 0.5f, 0.22f},
           {0.34f, 0.22f, 0.08f}, {0, 25 * side, 30 * side});
    Part(head, "Halo", MeshShape::Cylinder, p.halo, {0, 0.78f, 0.05f}, {0.7f, 0.02f, 0.7f});
  }

  // The heart eyes sit over the eyes, hidden until the member is in love.
  for (const float side : {-1.0f, 1.0f}) {
    // Faces look towards -z, so z -0.52 puts the heart in front of the eye's pivot at -0.44.
    SceneObject& heart =
        Heart(head, side < 0 ? "HeartEyeLeft" : "HeartEyeRight", {0.17f * side, 0.06f, -0.52f}, 0.34f, p.heartEyes);
    auto& beat = heart.AddComponent<engine::Animator>();
    beat.SetController(HeartEyeController());
    // Both lists grow in step, left heart first, so the same index means the same heart in each.
    member.eyeAnimators.push_back(&beat);
    member.eyes.push_back(&heart);
    heart.SetActive(false);
  }
  // This animator sits on the head, not on the root, so the blink's tracks are paths such as
  // "EyeLeft" below the head.
  member.animatorBlink = &head.AddComponent<engine::Animator>();
  member.animatorBlink->SetController(BlinkController());
  // Keep this last: the look needs its rig, sizes, tones, skin, hair and styles filled in before a
  // variant is applied.
  memberLook.Apply(variant);
}

// Sets the body for each special type but no eyes or mouth, so logic shared with people must not
// count on a face.
void BuildSpecial(SceneObject& root, Person::MemberType type, const MaterialRef& look) {
  using Person::MemberType;
  const Palette& p = Paints();
  auto& mesh = root.AddComponent<Person::MemberMeshData>();
  SceneObject& rig = Rig(root);
  switch (type) {
    case MemberType::Egg: {
      mesh.body = &Part(rig, "Shell", MeshShape::Sphere, look, {0, 0.34f, 0}, {0.56f, 0.66f, 0.56f});
      // The cap has a pivot of its own at y 0.54, so it can move apart from the shell.
      SceneObject& top = Group(rig, "Top", {0, 0.54f, 0});
      Part(top, "Cap", MeshShape::Sphere, look, {0, 0.03f, 0}, {0.48f, 0.36f, 0.48f});
      const Vec3 speckles[] = {
          {-0.14f, 0.42f, -0.22f}, {0.16f, 0.28f, -0.22f}, {0.02f, 0.18f, -0.26f}, {-0.2f, 0.22f, -0.12f}};
      for (const Vec3& at : speckles) Part(rig, "Speckle", MeshShape::Sphere, p.speckle, at, {0.08f, 0.08f, 0.06f});
      break;
    }
    case MemberType::Heart: {
      SceneObject& heart = Heart(rig, "Heart", {0, 0.42f, 0}, 0.85f, look);
      // Child 0 is the left lobe, which stands for the whole heart as its body.
      mesh.body = heart.GetTransform().GetChild(0).Object().GetComponent<engine::Renderer>();
      // Runs before the shine is added, so it reaches just the two lobes and the tip, and the
      // shine keeps its own glow. Each child must have a renderer, because the result is used
      // without a null check.
      for (std::size_t i = 0; i < heart.GetTransform().ChildCount(); ++i)
        heart.GetTransform().GetChild(i).Object().GetComponent<engine::Renderer>()->GetMaterial().SetFloat("_Emission",
                                                                                                           0.15f);
      Part(heart, "Shine", MeshShape::Sphere, p.shine, {-0.22f, 0.25f, -0.26f}, {0.14f, 0.1f, 0.06f}, {0, 0, 30});
      break;
    }
    case MemberType::Box: {
      // The crate is painted in wood whatever look is passed in.
      mesh.body = &Part(rig, "Crate", MeshShape::Cube, p.wood, {0, 0.32f, 0}, {0.64f, 0.64f, 0.6f});
      SceneObject& frame = Group(rig, "Frame", {0, 0.32f, 0});
      // Two by two gives four corner posts. They reach x 0.3 + 0.04 = 0.34, past the crate's side
      // at 0.32, so their faces do not coincide with the crate's and flicker.
      for (const float x : {-0.3f, 0.3f})
        for (const float z : {-0.28f, 0.28f})
          Part(frame, "Post", MeshShape::Cube, p.woodDark, {x, 0, z}, {0.08f, 0.66f, 0.08f});
      for (const float y : {-0.18f, 0.18f})
        Part(frame, "Plank", MeshShape::Cube, p.woodDark, {0, y, 0}, {0.66f, 0.07f, 0.62f});
      Part(rig, "Crack1", MeshShape::Cube, p.crack, {-0.08f, 0.4f, -0.26f}, {0.4f, 0.06f, 0.03f}, {0, 0, 28});
      Part(rig, "Crack2", MeshShape::Cube, p.crack, {0.1f, 0.24f, -0.26f}, {0.4f, 0.06f, 0.03f}, {0, 0, -35});
      // The pieces lie wholly inside the crate at rest: the upper ones end at y 0.46 + 0.12 =
      // 0.58, below its top at 0.64. Positions, names and the loop's count of 4 must be changed
      // together.
      const Vec3 pieces[] = {{-0.14f, 0.46f, 0.0f}, {0.14f, 0.46f, 0.0f}, {-0.14f, 0.18f, 0.0f}, {0.14f, 0.18f, 0.0f}};
      const char* names[] = {"Piece1", "Piece2", "Piece3", "Piece4"};
      for (int i = 0; i < 4; ++i)
        Part(rig, names[i], MeshShape::Cube, i % 2 ? p.wood : p.woodDark, pieces[i], {0.26f, 0.24f, 0.24f});
      break;
    }
    case MemberType::Coal: {
      // Rock and knobs share one pivot, apart from the cracks and pieces, so the whole lump can be
      // moved or hidden without them.
      SceneObject& lump = Group(rig, "Lump", {0, 0, 0});
      mesh.body = &Part(lump, "Rock", MeshShape::Sphere, look, {0, 0.27f, 0}, {0.62f, 0.5f, 0.56f});
      Part(lump, "Knob", MeshShape::Sphere, look, {0.15f, 0.43f, 0.04f}, {0.38f, 0.34f, 0.36f}, {0, 0, 20});
      Part(lump, "Knob", MeshShape::Sphere, look, {-0.18f, 0.4f, -0.02f}, {0.34f, 0.3f, 0.34f});
      Part(rig, "Crack1", MeshShape::Cube, p.ember, {-0.08f, 0.35f, -0.21f}, {0.24f, 0.035f, 0.03f}, {0, 0, 25});
      Part(rig, "Crack2", MeshShape::Cube, p.ember, {0.12f, 0.2f, -0.22f}, {0.24f, 0.035f, 0.03f}, {0, 0, -30});
      const Vec3 pieces[] = {{-0.12f, 0.3f, 0.0f}, {0.12f, 0.34f, 0.0f}, {0.0f, 0.18f, 0.0f}};
      const char* names[] = {"Piece1", "Piece2", "Piece3"};
      for (int i = 0; i < 3; ++i) Part(rig, names[i], MeshShape::Sphere, look, pieces[i], {0.24f, 0.22f, 0.22f});
      break;
    }
    case MemberType::Pearl: {
      mesh.body = &Part(rig, "ShellBottom", MeshShape::Sphere, p.shell, {0, 0.1f, 0}, {0.72f, 0.2f, 0.62f});
      // The hinge lies at the back edge, and the upper shell is set forward by the same 0.27. At a
      // turn of 0 the shell would lie level over the lower one, at y 0.18 and z 0; the 38 degrees
      // hold it open.
      SceneObject& hinge = Group(rig, "Hinge", {0, 0.16f, 0.27f}, {38, 0, 0});
      Part(hinge, "ShellTop", MeshShape::Sphere, p.shell, {0, 0.02f, -0.27f}, {0.7f, 0.16f, 0.6f});
      auto& pearl = Part(rig, "Pearl", MeshShape::Sphere, look, {0, 0.3f, -0.04f}, {0.3f, 0.3f, 0.3f});
      pearl.GetMaterial().SetFloat("_Emission", 0.2f);
      // Hung on the pearl, so it takes the pearl's 0.3 scale: its width is 0.3 * 0.3 = 0.09 in the
      // rig.
      Part(pearl.GetObject(), "Glint", MeshShape::Sphere, p.shine, {-0.18f, 0.2f, -0.38f}, {0.3f, 0.3f, 0.2f});
      break;
    }
    // People go through BuildPerson. Here this type gets just an empty rig and mesh data with no
    // body set.
    case MemberType::Default:
      break;
  }
}

void BuildChick(SceneObject& root, Color color) {
  const Palette& p = Paints();
  root.AddComponent<DefaultNamespace::ChickController>();
  // Made on the first call from that call's colour, then shared by the chicks built after it.
  static const MaterialRef feathers = Paint("chick", color, 0.1f);
  SceneObject& rig = Rig(root);
  Part(rig, "Body", MeshShape::Sphere, feathers, {0, 0.18f, 0}, {0.36f, 0.34f, 0.38f});
  Part(rig, "Head", MeshShape::Sphere, feathers, {0, 0.4f, -0.06f}, {0.26f, 0.26f, 0.26f});
  Part(rig, "Beak", MeshShape::Cube, p.beak, {0, 0.38f, -0.19f}, {0.07f, 0.07f, 0.07f}, {0, 45, 0});
  for (const float side : {-1.0f, 1.0f}) {
    Part(rig, "Eye", MeshShape::Sphere, p.pupil, {0.06f * side, 0.44f, -0.17f}, {0.05f, 0.06f, 0.04f});
    Part(rig, side < 0 ? "WingLeft" : "WingRight", MeshShape::Sphere, feathers, {0.18f * side, 0.22f, 0.02f},
         {0.08f, 0.2f, 0.24f});
  }
  // This is the clip function of this namespace, not the component of the same name added above.
  // The animator sits on the root, so its tracks start at "Rig".
  root.AddComponent<engine::Animator>().SetController(ChickController());
}

}  // namespace app
