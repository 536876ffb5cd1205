#include "scene/object_prefix.h"

#include "base/exception.h"

namespace nt {

void RequireRoom(TStream& body, int64_t count, int64_t itemBytes, const char* what) {
  if (count < 0 || (itemBytes > 0 && count > body.Remaining() / itemBytes)) {
    throw Exception(Format("%s: not enough room in the chunk", what));
  }
}

void ReadObjectPrefix(TStream& body, TgrTree& node) {
  node.Id = body.ReadValue<int32_t>();
  node.ParentId = body.ReadValue<int32_t>();
  node.Reserved = body.ReadValue<int32_t>();
  const int32_t length = body.ReadValue<int32_t>();
  RequireRoom(body, length, 1, "Scene object name");
  node.Name.resize(size_t(length));
  body.ReadBuffer(node.Name.data(), node.Name.size());
}

void WriteObjectPrefix(TStream& out, int32_t id, int32_t parentId, std::string_view name) {
  const int32_t values[] = {id, parentId, 0, int32_t(name.size())};
  out.WriteBuffer(values, sizeof values);
  out.WriteBuffer(name.data(), name.size());
}

}  // namespace nt
