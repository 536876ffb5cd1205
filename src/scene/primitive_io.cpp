// Reading a mesh from its scene-file chunk, and the raw mesh writer.
#include "math/geometry.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "scene/chunk_format.h"
#include "scene/object_prefix.h"
#include "scene/primitive.h"

namespace nt {

namespace {

constexpr int64_t kMaterialGroupBytes = 16;  // mode, material, first, count

}  // namespace

void TgrPrimitive::ReadBody(TByteReader& body) {
  ReadObjectPrefix(body, *this);
  float placement[7];  // translation x y z, rotation quaternion x y z w
  body.Read(placement);
  SetFormat(body.U32());
  const int32_t vertexCount = body.I32();
  const int32_t indexCount = body.I32();
  const int32_t groupCount = body.I32();
  // A format without components has vertices of no floats; counts of 0 or
  // below mean no indices and no groups.
  RequireRoom(body, int64_t(vertexCount) * stride_, sizeof(float), "Scene mesh vertices");
  if (indexCount > 0) RequireRoom(body, indexCount, sizeof(int32_t), "Scene mesh indices");
  if (groupCount > 0) RequireRoom(body, groupCount, kMaterialGroupBytes, "Scene mesh groups");

  SetVertexCount(vertexCount);
  body.Read(vertices_);
  SetIndexCount(indexCount);
  body.Read(indices_);
  for (const int32_t index : indices_) {
    if (index < 0 || index >= vertexCount) throw Exception("Scene mesh index out of range");
  }
  SetGroupCount(groupCount);
  for (TMaterialGroup& group : groups_) group = {body.I32(), body.I32(), body.I32(), body.I32()};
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
  TByteWriter body;
  body.I32(stride_).I32(vertexCount_).I32(IndexCount()).U32(flags_).I32(WriterValue);
  body.Write(vertices_).Write(indices_);
  stream.WriteBuffer(body.Bytes());
  if (writeHeader) chunk.EndChunk();
  return true;
}

}  // namespace nt
