// The save reader over any bytes: it refuses or reads, never crashes, stays within its memory
// budget, and what it reads the writer writes back to the same record.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/UserSaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto save = Managers::Data::DecodeUserSave(std::span<const std::uint8_t>(data, size));
  if (!save) return 0;
  const auto bytes = Managers::Data::EncodeUserSave(*save);
  if (!bytes) std::abort();  // read, then unwritable: the next save point would fail
  const auto again = Managers::Data::DecodeUserSave(*bytes);
  if (!again || !(*again == *save)) std::abort();
  return 0;
}
