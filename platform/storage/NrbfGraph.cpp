#include "platform/storage/NrbfGraph.h"

namespace storage::nrbf {

bool ClassObject::operator==(const ClassObject& other) const {
  const bool sameLayout = layout == other.layout || (layout && other.layout && *layout == *other.layout);
  return sameLayout && members == other.members;
}

const Object* Graph::Find(ObjectId id) const {
  const auto found = objects.find(id);
  return found != objects.end() ? &found->second : nullptr;
}

}  // namespace storage::nrbf
