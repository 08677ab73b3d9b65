#pragma once

#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/ContentSet.h"

namespace Managers::Level {

// Checks loaded content against the rules play relies on: every name resolves, every value is in
// range, and every round can be built from the pools, started and won. Errors make the content
// unusable; warnings point at content that plays but probably not as meant.
class ContentValidator {
 public:
  [[nodiscard]] static ContentIssues Validate(const ContentSet& content);
};

}  // namespace Managers::Level
