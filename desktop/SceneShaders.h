#pragma once

namespace desktop {

// The scene's shader sources (the GLSL version line is prepended when they are built): one vertex
// shader for every copy of a shape, and two fragment shaders from one body. The solid one has no
// discard, which keeps the software renderer's early depth test on for the bulk of the scene;
// the other cuts a timer bar short. Both mix the final colour through the frame's colour matrix
// (the colour-vision filter).
struct SceneShaders {
  static const char* const kVertex;
  static const char* const kCutFragment;
  static const char* const kSolidFragment;
};

}  // namespace desktop
