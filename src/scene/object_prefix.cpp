/*
 * Reads and writes the id, parent id, reserved word and name that begin most chunk bodies.
 * RequireRoom does the bounds check that the readers run before taking variable-length data.
 */
#include "scene/object_prefix.h"

#include "base/exception.h"

namespace nt {

void RequireRoom(const TByteReader& body, int64_t count, int64_t itemBytes, const char* what) {
  if (!body.Holds(count, itemBytes)) throw Exception(Format("%s: not enough room in the chunk", what));
}

void ReadObjectPrefix(TByteReader& body, TgrTree& node) {
  node.Id = body.I32();
  node.ParentId = body.I32();
  node.Reserved = body.I32();
  const int32_t length = body.I32();
  // Checks the declared length against the bytes that remain before any name bytes are taken from
  // the chunk.
  RequireRoom(body, length, 1, "Scene object name");
  const std::span<const uint8_t> name = body.Bytes(size_t(length));
  node.Name.assign(name.begin(), name.end());
}

void WriteObjectPrefix(TByteWriter& out, int32_t id, int32_t parentId, std::string_view name) {
  // The reserved word is always written as 0. The name goes out as raw bytes after its length, so
  // "Box" makes a prefix of 16 + 3 = 19 bytes.
  out.I32(id).I32(parentId).I32(0).I32(int32_t(name.size()));
  out.Write(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
}

}  // namespace nt
