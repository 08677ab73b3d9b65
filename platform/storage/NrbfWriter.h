#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/storage/NrbfGraph.h"

namespace storage::nrbf {

// Writes a graph as the .NET binary object serializer does with its default settings, so a .NET
// reader loads it and an equal graph gives equal bytes: objects in the order they are first
// reached from the root, numbered from 1 in that order with libraries drawn from the same count;
// a library record before the first record that needs it; the full layout for the first object
// of a class and ClassWithId for the others; strings in place at their first use and referenced
// after; class and array objects always by reference; single-dimension arrays as BinaryArray with
// runs of nulls folded. The graph's own ids only identify objects. Errors for a missing object,
// or a value that does not fit its declared type.
[[nodiscard]] engine::Result<std::vector<std::uint8_t>> WriteGraph(const Graph& graph);

}  // namespace storage::nrbf
