/*
 * Keeps one frame-rate request for the whole process.
 */
#include "platform/engine/Application.h"

namespace engine {
namespace {

int targetFrameRate = Application::kPlatformDefaultFrameRate;

}  // namespace

// Stores the value as given, so passing -1 withdraws an earlier request.
void Application::SetTargetFrameRate(int framesPerSecond) noexcept { targetFrameRate = framesPerSecond; }

int Application::TargetFrameRate() noexcept { return targetFrameRate; }

}  // namespace engine
