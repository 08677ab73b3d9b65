/*
 * Numbers objects from one process-wide counter with no lock, starting at 1.
 */
#include "platform/engine/Object.h"

namespace engine {
namespace {
ObjectId g_nextId = 1;
}

Object::Object() : _id(g_nextId++) {}

}  // namespace engine
