#pragma once

// The one place that picks the OpenGL header. The renderer keeps to the OpenGL ES 3.0 subset, so
// the same code builds for a phone; VELMORA_GLES3 builds it against the ES 3.0 header, which
// declares nothing beyond that subset.
#if defined(VELMORA_GLES3)
#include <GLES3/gl3.h>
#define VELMORA_GLSL_HEADER "#version 300 es\nprecision highp float;\n"
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1  // the vendor-neutral libOpenGL exports every core entry point
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#define VELMORA_GLSL_HEADER "#version 330 core\n"
#endif
