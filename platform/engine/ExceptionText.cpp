/*
 * Rethrows the held exception to learn its type; the pointer must not be null.
 */
#include "platform/engine/ExceptionText.h"

namespace engine {

std::string DescribeException(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace engine
