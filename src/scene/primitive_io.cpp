// Reading a mesh from its scene-file chunk, and the raw mesh writer.
#include "math/geometry.h"
#include "base/exception.h"
#include "scene/chunk_format.h"
#include "scene/object_prefix.h"
#include "scene/primitive.h"

namespace nt {

void TgrPrimitive::ReadBody(TStream& body) {
  ReadObjectPrefix(body, *this);
  float placement[7];  // translation x y z, rotation quaternion x y z w
  body.ReadBuffer(placement, sizeof placement);
  SetFormat(body.ReadValue<uint32_t>());
  const int32_t vertexCount = body.ReadValue<int32_t>();
  const int32_t indexCount = body.ReadValue<int32_t>();
  const int32_t groupCount = body.ReadValue<int32_t>();
  // A format without components has vertices of no floats; counts of 0 or
  // below mean no indices and no groups.
  RequireRoom(body, int64_t(vertexCount) * stride_, sizeof(float), "Scene mesh vertices");
  if (indexCount > 0) RequireRoom(body, indexCount, sizeof(int32_t), "Scene mesh indices");
  if (groupCount > 0) RequireRoom(body, groupCount, sizeof(TMaterialGroup), "Scene mesh groups");

  SetVertexCount(vertexCount);
  body.ReadBuffer(vertices_.data(), vertices_.size() * sizeof(float));
  SetIndexCount(indexCount);
  body.ReadBuffer(indices_.data(), indices_.size() * sizeof(int32_t));
  for (const int32_t index : indices_) {
    if (index < 0 || index >= vertexCount) throw Exception("Scene mesh index out of range");
  }
  SetGroupCount(groupCount);
  body.ReadBuffer(groups_.data(), groups_.size() * sizeof(TMaterialGroup));
  for (const TMaterialGroup& group : groups_) {
    if (group.First < 0 || group.Count < 0 || int64_t(group.First) + group.Count > indexCount) {
      throw Exception("Scene mesh group out of range");
    }
  }

  TMatrix4f translation = TMatrix::Identity();
  translation[12] = placement[0];
  translation[13] = placement[1];
  translation[14] = placement[2];
  const TQuat4f rotation = TQuaternion::Make(placement[6], placement[3], placement[4], placement[5]);
  LocalMatrix = TMatrix::Multiply(translation, TQuaternion::ToMatrix(rotation));
  TransformBy(LocalMatrix);
  PreparePaint();
}

bool TgrPrimitive::SaveToStream(TStream& stream, bool writeHeader) {
  TMasterChuncer chunk(stream);
  if (writeHeader) chunk.BeginChunk(kChunkFamily, kChunkMesh, 0);
  const int32_t head[] = {stride_, vertexCount_, IndexCount(), int32_t(flags_), WriterValue};
  stream.WriteBuffer(head, sizeof head);
  stream.WriteBuffer(vertices_.data(), vertices_.size() * sizeof(float));
  stream.WriteBuffer(indices_.data(), indices_.size() * sizeof(int32_t));
  if (writeHeader) chunk.EndChunk();
  return true;
}

}  // namespace nt
