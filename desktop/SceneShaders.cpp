/*
 * GLSL sources for the scene's two programs, which share one vertex shader and differ in a single
 * line inserted at the start of the fragment body. Attribute locations 2 to 10 follow the fields
 * of InstanceData, and SceneRenderer::Init looks uniforms up by name, so changes must be made on
 * both sides. Light scales a colour from 0.58 facing away to 1.0 facing the light, before emission
 * blends the plain colour back in.
 */
#include "desktop/SceneShaders.h"

namespace desktop {

// vAlong maps local x from -0.5..0.5 to 0..1, the scale of the fill in vParams.x.
const char* const SceneShaders::kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aParams;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec2 vParams;
out float vAlong;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vParams = aParams.xy;
  vAlong = aPosition.x + 0.5;
}
)";

// The two fragment shaders share this body.
#define VELMORA_FRAGMENT_BODY(CUT)                                                               \
  "in vec3 vNormal;\n"                                                                           \
  "in vec4 vColor;\n"                                                                            \
  "in vec2 vParams;\n"                                                                           \
  "in float vAlong;\n"                                                                           \
  "uniform vec3 uToLight;\n"                                                                     \
  "uniform vec3 uLightColor;\n"                                                                  \
  "uniform mat3 uMixer;\n"                                                                       \
  "layout(location = 0) out vec4 fragColor;\n"                                                   \
  "void main() {\n" CUT                                                                          \
  "  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);\n" /* a see-through inside */ \
  "  float wrapped = 0.5 + 0.5 * dot(normal, uToLight);\n"                                       \
  "  vec3 lit = vColor.rgb * uLightColor * (0.58 + 0.42 * wrapped);\n"                           \
  "  fragColor = vec4(clamp(uMixer * mix(lit, vColor.rgb, vParams.y), 0.0, 1.0), vColor.a);\n"   \
  "}\n"

// With a fill of 0.75, fragments beyond local x 0.25 are dropped.
const char* const SceneShaders::kCutFragment = VELMORA_FRAGMENT_BODY("  if (vAlong > vParams.x) discard;\n");
// Without a discard the GPU can reject hidden fragments before shading them, which is what drawing
// solid copies nearest first exploits.
const char* const SceneShaders::kSolidFragment = VELMORA_FRAGMENT_BODY("");
#undef VELMORA_FRAGMENT_BODY

}  // namespace desktop
