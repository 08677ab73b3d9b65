/*
 * Stores each static hook as an untyped pointer with a function that clears it, so one call can
 * empty hooks of different signatures.
 */
#include "platform/engine/Delegate.h"

#include <utility>

namespace engine {
namespace {

std::vector<std::pair<void*, void (*)(void*)>>& Hooks() {
  static std::vector<std::pair<void*, void (*)(void*)>> hooks;
  return hooks;
}

}  // namespace

void StaticHookRegistry::Register(void* hook, void (*clear)(void*)) { Hooks().emplace_back(hook, clear); }

void StaticHookRegistry::Unregister(void* hook) {
  std::erase_if(Hooks(), [hook](const auto& entry) { return entry.first == hook; });
}

void StaticHookRegistry::ClearAll() {
  // Only the handlers go; the hooks themselves stay registered.
  for (auto& [hook, clear] : Hooks()) clear(hook);
}

}  // namespace engine
