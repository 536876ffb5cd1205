// The common prefix of most chunk bodies: id, parent id, a reserved value and
// the object's name (length-prefixed, no terminator, bytes taken as they are).
#pragma once

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "scene/scene_node.h"

namespace nt {

// Throws when the name would reach past the end of `body`.
void ReadObjectPrefix(TByteReader& body, TgrTree& node);
void WriteObjectPrefix(TByteWriter& out, int32_t id, int32_t parentId, std::string_view name);

// Throws "<what>: not enough room in the chunk" unless `count` items of
// `itemBytes` each lie between the position and the end of `body`.
void RequireRoom(const TByteReader& body, int64_t count, int64_t itemBytes, const char* what);

}  // namespace nt
