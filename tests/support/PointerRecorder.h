/*
 * Turns each of the five pointer callbacks into a short name and a copy of the event, appended in
 * order of arrival for tests to compare.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"

namespace testing_support {

// Logs the pointer events its object receives, with their positions.
class PointerRecorder : public engine::Component, public engine::PointerHandler {
 public:
  std::vector<std::string> calls;
  std::vector<engine::PointerEvent> events;

  void OnPointerDown(const engine::PointerEvent& e) override { Record("down", e); }
  void OnPointerUp(const engine::PointerEvent& e) override { Record("up", e); }
  void OnPointerClick(const engine::PointerEvent& e) override { Record("click", e); }
  void OnPointerMove(const engine::PointerEvent& e) override { Record("move", e); }
  void OnDrag(const engine::PointerEvent& e) override { Record("drag", e); }

 private:
  // Appends to both lists together, so calls[i] names the event in events[i]; a test that clears
  // one must clear the other.
  void Record(const char* what, const engine::PointerEvent& e) {
    calls.emplace_back(what);
    events.push_back(e);
  }
};

}  // namespace testing_support
