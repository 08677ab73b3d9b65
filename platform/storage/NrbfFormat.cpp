/*
 * Checks text by skipping ASCII in blocks and decoding other characters one by one. Empty text is
 * valid.
 */
#include "platform/storage/NrbfFormat.h"

#include <cstdint>
#include <cstring>

namespace storage::nrbf {

bool IsValidUtf8(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size()) {
    // Names and dates are ASCII: eight bytes at a time while no byte has its high bit set.
    while (text.size() - i >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, 8);
      // A high bit in any of the eight bytes leaves the block to the decoder below, which returns
      // here after one character.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    // The block loop may stop exactly at the end, where text[i] would be out of range.
    if (i >= text.size()) break;
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms and surrogates: C0 80 decodes to 0, below 0x80; ED A0 80 decodes to
    // 0xD800.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace storage::nrbf
