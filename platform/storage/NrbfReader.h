#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/Result.h"
#include "platform/storage/NrbfGraph.h"

namespace storage::nrbf {

// Bounds on what a stream may make the reader do. The defaults are far above any save file.
struct ReadLimits {
  // Nested inline records, and the longest chain of references from the root.
  std::size_t maxDepth = 32;
  // Objects, libraries, declared members, member values and array items over the whole stream.
  // Checking counts against the bytes left is not enough: a run of nulls takes a few bytes for
  // any number of items, and a few bytes of input can cost a hundred in memory.
  std::size_t maxItems = std::size_t{1} << 18;
};

// Reads an MS-NRBF stream into a graph. The stream is untrusted: every record kind, length,
// count, id and reference is checked, allocation stays within `limits`, and every reference must
// name an object of the stream without forming a cycle. Supported: the header, BinaryLibrary,
// ClassWithId, (System)ClassWithMembersAndTypes, BinaryObjectString, single-dimension BinaryArray,
// MemberReference, ObjectNull, ObjectNullMultiple(256) and MessageEnd, with fixed-size primitives.
// Anything else is an error. Bytes after MessageEnd are ignored, as the .NET reader ignores them.
[[nodiscard]] engine::Result<Graph> ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace storage::nrbf
