/*
 * Builds the paths that messages use to point into a JSON document, extending a parent path by one
 * key or one index. JsonPathKey uses the dotted form when IsIdentifier accepts the key and
 * otherwise brackets the text from Quoted.
 */
#include "gameplay/level/content/JsonPath.h"

#include <algorithm>
#include <cctype>

namespace Managers::Level {

namespace {

// Hyphens are allowed even in front, but a leading digit is not: "2nd" is written as ["2nd"]. The
// casts matter because the cctype functions are undefined for negative char values.
bool IsIdentifier(std::string_view key) {
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) return false;
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

std::string Quoted(std::string_view key) {
  std::string text = "\"";
  for (const char c : key) {
    // Escaping keeps the closing quote unambiguous: the key a"b becomes "a\"b".
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

}  // namespace

std::string JsonPathKey(std::string_view path, std::string_view key) {
  std::string result(path);
  if (IsIdentifier(key)) {
    result += '.';
    result += key;
  } else {
    result += '[' + Quoted(key) + ']';
  }
  return result;
}

std::string JsonPathIndex(std::string_view path, std::size_t index) {
  return std::string(path) + '[' + std::to_string(index) + ']';
}

}  // namespace Managers::Level
