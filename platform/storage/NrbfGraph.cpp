/*
 * Compares and looks up graph objects, treating the nulls an array stores as items and those it
 * keeps as a count as the same thing.
 */
#include "platform/storage/NrbfGraph.h"

#include <algorithm>

namespace storage::nrbf {

bool ClassObject::operator==(const ClassObject& other) const {
  const bool sameLayout = layout == other.layout || (layout && other.layout && *layout == *other.layout);
  return sameLayout && members == other.members;
}

const Value& ArrayObject::At(std::size_t index) const noexcept {
  static const Value kNull = NullValue{};
  return index < items.size() ? items[index] : kNull;
}

bool ArrayObject::operator==(const ArrayObject& other) const {
  if (itemType != other.itemType || Length() != other.Length()) return false;
  // With equal lengths, both sides are null past the longer `items`, so the loop can stop there:
  // {a, null} plus 0 equals {a} plus 1.
  const std::size_t stored = std::max(items.size(), other.items.size());
  for (std::size_t i = 0; i < stored; ++i)
    if (At(i) != other.At(i)) return false;
  return true;
}

const Object* Graph::Find(ObjectId id) const {
  const auto found = objects.find(id);
  return found != objects.end() ? &found->second : nullptr;
}

}  // namespace storage::nrbf
