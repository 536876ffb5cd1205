/*
 * Matrix-bracket nodes and the two transform chunks. TgrMatrixEdit pushes the current matrix
 * before its subtree when PushMatrix is set and pops it in Undo. TgrPRS reads a fixed placement
 * into a matrix, and TgrAnimPRS reads keyframe tracks and evaluates them into a matrix at a given
 * time.
 */
#include "scene/transform.h"

#include <vector>

#include "math/geometry.h"
#include "base/exception.h"
#include "render/opengl/gl_table.h"
#include "scene/object_prefix.h"

namespace nt {

void TgrMatrixEdit::Action() {
  if (PushMatrix) {
    gl.glPushMatrix();
    // Marked only when pushed, so Undo pops only what this node pushed.
    MarkApplied();
  }
  Traverse();
}

void TgrMatrixEdit::Undo() {
  UndoChildren();
  if (TakeApplied()) gl.glPopMatrix();
}

void TgrPRS::ReadBody(TByteReader& body) {
  OwnerId = body.I32();
  float values[10];
  body.Read(values);  // position, quaternion x y z w, three unused
  Position = {values[0], values[1], values[2]};
  // The file stores x, y, z, w after the position, but Make takes w first, so values[6] leads.
  Rotation = TQuaternion::Make(values[6], values[3], values[4], values[5]);
  Matrix = TQuaternion::ToMatrix(Rotation);
  // The translation goes into indices 12 to 14, the last column of a column-major matrix.
  Matrix[12] = Position.x;
  Matrix[13] = Position.y;
  Matrix[14] = Position.z;
}

TMatrix4f TgrAnimPRS::MatrixAt(double time) {
  TMatrix4f m = TMatrix::Identity();
  // If Evaluate returns false, the rotation stays the identity.
  if (RotationTrack && RotationTrack->Evaluate(time)) {
    const TVec4f q = TVector::Make4(float(RotationTrack->Value(0)), float(RotationTrack->Value(1)),
                                    float(RotationTrack->Value(2)), float(RotationTrack->Value(3)));
    m = TQuaternion::ToMatrixXYZW(q);
  }
  if (PositionTrack && PositionTrack->Evaluate(time)) {
    m[12] = float(PositionTrack->Value(0));
    m[13] = float(PositionTrack->Value(1));
    m[14] = float(PositionTrack->Value(2));
  }
  if (Invert) {
    TMatrix4f inverse;
    // A matrix that cannot be inverted is returned as it is.
    if (TMatrix::Invert(m, inverse)) m = inverse;
  }
  return m;
}

void TgrAnimPRS::ReadBody(TByteReader& body) {
  Id = body.I32();
  OwnerId = body.I32();
  const int32_t trackKind = body.I32();
  const int32_t keyFormat = body.I32();
  const int32_t floatsPerKey = body.I32();
  if (keyFormat != 1 || (trackKind != 2 && trackKind != 4)) {
    body.Skip(body.Remaining());
    return;
  }
  const int32_t keyCount = body.I32();
  const int32_t frameStep = body.I32();
  if (keyCount < 0 || floatsPerKey < 0) throw Exception("Scene animation keys are malformed");
  // The product is taken in 64 bits: 100000 keys of 100000 floats gives 10^10 instead of wrapping.
  const int64_t floatCount = int64_t(keyCount) * floatsPerKey;
  RequireRoom(body, floatCount, sizeof(float), "Scene animation keys");
  std::vector<float> keys(static_cast<size_t>(floatCount));
  body.Read(keys);
  TCtrlTracks tracks = BuildCtrlTracks(trackKind, floatsPerKey, frameStep, keys);
  PositionTrack = std::move(tracks.Position);
  RotationTrack = std::move(tracks.Rotation);
}

}  // namespace nt
