/*
 * Turns the still-life objects into chunks and writes them through TSceneWriter in this order: a
 * glow texture, five materials, camera, light, then each object's mesh. A fixed object's mesh is
 * followed by its transform; a moving one's by a placeholder transform and an animation. Meshes
 * are designed in final scene coordinates, so MeshChunk undoes the chunk's own shift and turn and
 * the object's placement before storing vertices. CheckScene reloads each object by name and
 * compares it vertex by vertex with the design.
 */
#include "scene_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <GL/gl.h>

#include "math/geometry.h"
#include "resources/stream.h"
#include "scene/object_mesh.h"
#include "scene/scene_writer.h"

namespace nt::scene {
namespace {

// Material ids run 10 to 14 and animation ids start at 30, apart from the object ids 1 to 5 that
// MakeStillLife assigns.
constexpr int32_t kCameraId = 6, kLightId = 7, kFirstMaterialId = 10, kTextureId = 20;
constexpr int32_t kFirstAnimationId = 30;
constexpr int32_t kFrameStep = 160;  // time units between keys

TQuat4f TurnAboutZ(float degrees) { return TQuaternion::FromAxisAngle({degrees, 0, 0, 1}); }
TVec4f Xyzw(const TQuat4f& q) { return {q.x, q.y, q.z, q.w}; }

TMatrix4f WithPosition(TMatrix4f m, const TVec3f& p) {
  // In these matrices, elements 12 to 14 hold the translation.
  m[12] = p.x, m[13] = p.y, m[14] = p.z;
  return m;
}

// What the loader makes of a mesh chunk's own translation and rotation.
TMatrix4f ChunkMatrix(const TStillLifeObject& o) {
  return TMatrix::Multiply(WithPosition(TMatrix::Identity(), o.chunkShift),
                           TQuaternion::ToMatrix(TurnAboutZ(o.chunkTurn)));
}

// The placement the demo applies when it takes the object out of the file.
TMatrix4f NodeMatrix(const TStillLifeObject& o) {
  switch (o.placement) {
    case TPlacement::Fixed: return WithPosition(TQuaternion::ToMatrix(TurnAboutZ(o.turn)), o.position);
    case TPlacement::Moving: return WithPosition(TMatrix::Identity(), o.position);
    case TPlacement::MovingTurning:
      // The turning placement goes through the xyzw form, the form in which the rotation keys are
      // stored.
      return WithPosition(TQuaternion::ToMatrixXYZW(Xyzw(TurnAboutZ(o.turn))), o.position);
  }
  return TMatrix::Identity();
}

TMeshChunk MeshChunk(const TStillLifeObject& o) {
  TMatrix4f toStored;
  // Vertices are stored through the inverse of the chunk and node matrices combined, so the
  // loader's placement brings them back to the design. If the matrix cannot be inverted this
  // throws, and main then removes the half-written file.
  if (!TMatrix::Invert(TMatrix::Multiply(ChunkMatrix(o), NodeMatrix(o)), toStored)) {
    throw std::runtime_error("placement of " + o.name + " cannot be undone");
  }
  TMeshChunk chunk;
  chunk.Object = {o.id, o.parentId, o.name};
  chunk.Translation = o.chunkShift;
  chunk.Rotation = Xyzw(TurnAboutZ(o.chunkTurn));
  chunk.Format = vfNewMesh | vfPosition3 | vfNormal;
  for (const TSurfacePoint& v : o.mesh.Vertices()) {
    // Only positions are mapped back; normals are stored as designed.
    const TVec3f p = TMatrix::TransformPoint(v.position, toStored);
    chunk.Vertices.insert(chunk.Vertices.end(), {p.x, p.y, p.z, v.normal.x, v.normal.y, v.normal.z});
    // Each vertex gets its own index 0, 1, 2, and so on, so the index list is the identity that
    // CheckScene counts.
    chunk.Indices.push_back(int32_t(chunk.Indices.size()));
  }
  // One triangle group covers every index, drawn with the object's material index.
  chunk.Groups.push_back({GL_TRIANGLES, o.material, 0, int32_t(chunk.Indices.size())});
  return chunk;
}

// Keys of an animated transform: the placement first, then a slow sway.
TAnimationChunk Animation(const TStillLifeObject& o, int32_t id) {
  TAnimationChunk a;
  a.Id = id;
  a.OwnerId = o.id;
  a.FrameStep = kFrameStep;
  const bool turning = o.placement == TPlacement::MovingTurning;
  // Kind 4 keys hold 7 floats (position then xyzw); kind 2 keys hold the 3 position floats.
  a.TrackKind = turning ? 4 : 2;
  a.FloatsPerKey = turning ? 7 : 3;
  for (int k = 0; k < 4; ++k) {
    // Key 0 is the placement itself; keys 1 to 3 sway by sin(1.7k). For k = 1, sin 1.7 ≈ 0.99,
    // which lifts z by about 0.40 and adds about 14.9 degrees of turn. For k = 3, sin 5.1 ≈ -0.93.
    const float sway = k == 0 ? 0.0f : std::sin(float(k) * 1.7f);
    a.Keys.insert(a.Keys.end(), {o.position.x, o.position.y, o.position.z + 0.4f * sway});
    if (turning) {
      // Stored with alternating signs: the reader brings them into one hemisphere.
      const TVec4f q = Xyzw(TurnAboutZ(o.turn + 15 * sway));
      // q and -q are the same rotation, so flipping the sign changes no pose.
      const float sign = k % 2 == 0 ? 1.0f : -1.0f;
      a.Keys.insert(a.Keys.end(), {q.x * sign, q.y * sign, q.z * sign, q.w * sign});
    }
  }
  return a;
}

TMaterialChunk Material(int32_t index, const char* name, const TVec4f& diffuse) {
  TMaterialChunk m;
  m.Object = {kFirstMaterialId + index, 0, name};
  m.TwoSided = true;
  m.Diffuse = diffuse;
  m.Specular = {1, 1, 1, 1};
  m.Shininess = 1;
  return m;
}

// A small glow for the screen's material: bright in the middle, clear at the rim.
TTextureChunk ScreenGlow() {
  TTextureChunk t;
  t.Object = {kTextureId, 0, "screen glow"};
  t.Width = t.Height = 64;
  t.BytesPerPixel = 4;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // d is the distance from the centre in units of 32 pixels: 0.02 at the middle pixels, 0.98
      // at the edge midpoints and about 1.4 at the corners.
      const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f) / 32;
      // a = 1 - d² clamped at zero: about 1 in the middle, 0.03 at the edge midpoints, 0 in the
      // corners.
      const float a = std::max(0.0f, 1 - d * d);
      t.Pixels.insert(t.Pixels.end(), {uint8_t(120 + 135 * a), uint8_t(200 + 55 * a), 255, uint8_t(255 * a)});
    }
  }
  return t;
}

}  // namespace

void WriteScene(const std::string& path, const std::vector<TStillLifeObject>& objects) {
  TFileStream file(path, TFileMode::Create);
  TSceneWriter writer(file);

  TTextureChunk glow = ScreenGlow();
  writer.Write(glow);
  const char* names[] = {"Cabinet", "Screen", "Tank", "Speaker", "Chrome"};
  // Entries line up with names; an object's `material` index picks among them, 0 for Cabinet
  // through 4 for Chrome.
  const TVec4f colours[] = {{1, 0, 1, 1}, {0, 0, 1, 0.7f}, {0, 1, 1, 1}, {1, 0.5f, 0.2f, 1}, {1, 1, 1, 1}};
  for (int32_t k = 0; k < 5; ++k) {
    TMaterialChunk m = Material(k, names[k], colours[k]);
    // Only the Screen material (index 1) carries a map.
    if (k == 1) {
      m.HasMap = true;
      m.Map = {1, 0, {0, 0}, {1, 1}};
    }
    writer.Write(m);
  }

  TCameraChunk camera;
  camera.Object = {kCameraId, 0, "Camera01"};
  camera.Angle = 60 * 4.5f / 3.5f;  // a 60 degree view
  camera.FarPlane = 500;
  writer.Write(camera);
  TLightChunk light;
  light.Object = {kLightId, 0, "Omni01"};
  light.Color = {1, 0.95f, 0.9f};
  light.Attenuation = true;
  light.Range = 200;
  writer.Write(light);

  int32_t animationId = kFirstAnimationId;
  for (const TStillLifeObject& o : objects) {
    writer.Write(MeshChunk(o));
    if (o.placement == TPlacement::Fixed) {
      writer.Write(TTransformChunk{o.id, o.position, Xyzw(TurnAboutZ(o.turn))});
      continue;
    }
    // A static transform the animated one overrides.
    writer.Write(TTransformChunk{o.id, {0, 0, 100}, {0, 0, 0, 1}});
    // Ids advance only for moving objects, so in MakeStillLife's list the tank gets 30 and the
    // ball 31.
    writer.Write(Animation(o, animationId++));
  }
}

void CheckScene(const std::string& path, const std::vector<TStillLifeObject>& objects) {
  for (const TStillLifeObject& o : objects) {
    const TgrObjectMesh baked = LoadObjectMesh(path, o.name);
    const auto& design = o.mesh.Vertices();
    // Both the vertex count and the identity index count must equal the designed vertex count.
    if (baked.Mesh->VertexCount() != int32_t(design.size()) || baked.IdentityIndexCount != int32_t(design.size())) {
      throw std::runtime_error(o.name + ": wrong vertex or index count");
    }
    for (int32_t i = 0; i < baked.Mesh->VertexCount(); ++i) {
      const TVec3f p = baked.Mesh->PositionOf(i), n = baked.Mesh->NormalOf(i);
      const TSurfacePoint& v = design[size_t(i)];
      const float dp = std::hypot(p.x - v.position.x, p.y - v.position.y, p.z - v.position.z);
      const float dn = std::hypot(n.x - v.normal.x, n.y - v.normal.y, n.z - v.normal.z);
      // Positions may drift by 1e-3 through the inverted placement; normals must match within
      // 1e-6.
      if (dp > 1e-3f || dn > 1e-6f) throw std::runtime_error(o.name + ": vertex out of place");
    }
  }
}

}  // namespace nt::scene
