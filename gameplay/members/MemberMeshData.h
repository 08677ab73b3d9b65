#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace Person {

// The renderers of one eye.
struct EyeMeshData {
  engine::Renderer* main = nullptr;
  engine::Renderer* pupil = nullptr;
  engine::Renderer* freckle = nullptr;
  engine::Renderer* eyebrow = nullptr;
};

// References to a member model's parts; nothing reads them at run time.
class MemberMeshData : public engine::Component {
 public:
  EyeMeshData eyeRight;
  EyeMeshData eyeLeft;
  engine::Renderer* mouth = nullptr;
  engine::Renderer* body = nullptr;
};

// An editor tool for making member materials; it does nothing in the game.
class MemberMaterialHelper : public engine::Component {
 public:
  std::string path = "Assets/art/Materials/Character/Body/_Character_Template";
  std::string toPath = "Assets/art/Materials/Character/Body/";
  void CreateMaterial() {}
};

}  // namespace Person
