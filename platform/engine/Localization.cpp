#include "platform/engine/Localization.h"

namespace engine {
namespace {
std::string& Code() {
  static std::string code = "en";
  return code;
}
}  // namespace

const std::string& Localization::SelectedLocaleCode() { return Code(); }
void Localization::SetSelectedLocaleCode(std::string code) { Code() = std::move(code); }

}  // namespace engine
