#pragma once

#include <exception>
#include <string>

namespace engine {

// What a caught exception says, for the log line that reports it: its what(), or "unknown
// exception" for a throw of anything else.
[[nodiscard]] std::string DescribeException(const std::exception_ptr& exception);

}  // namespace engine
