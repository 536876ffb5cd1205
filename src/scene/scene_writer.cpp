/*
 * Writes scene-file chunks from plain descriptions of meshes, materials, maps, textures,
 * transforms, cameras, animations and lights. Each Write method fills a chunk body through Chunk.
 * Chunk frames that body with a header, writes it, then runs an optional nested writer inside the
 * same chunk. Material uses that nesting to place its map chunk inside itself. The mesh and
 * texture writers first check their data against its declared size and throw before anything is
 * written.
 */
#include "scene/scene_writer.h"

#include <bit>

#include "base/exception.h"
#include "scene/chunk_format.h"
#include "scene/object_prefix.h"

namespace nt {

namespace {

// The components are written in order, as 32-bit floats.
void Put(TByteWriter& body, const TVec2f& v) { body.F32(v.x).F32(v.y); }
void Put(TByteWriter& body, const TVec3f& v) { body.F32(v.x).F32(v.y).F32(v.z); }
void Put(TByteWriter& body, const TVec4f& v) { body.F32(v.x).F32(v.y).F32(v.z).F32(v.w); }

void Prefix(TByteWriter& body, const TSceneObject& object) {
  WriteObjectPrefix(body, object.Id, object.ParentId, object.Name);
}

}  // namespace

void TSceneWriter::Chunk(uint32_t kind, const std::function<void(TByteWriter& body)>& body,
                         const std::function<void()>& nested) {
  // Frames the chunk; every byte written before EndChunk lies inside it.
  TMasterChuncer chunk(out_);
  chunk.BeginChunk(kChunkFamily, kind, 0);
  TByteWriter bytes;
  body(bytes);
  out_.WriteBuffer(bytes.Bytes());
  // Nested chunks follow the body bytes within the same parent chunk.
  if (nested) nested();
  chunk.EndChunk();
}

void TSceneWriter::Write(const TMeshChunk& mesh) {
  // A temporary mesh only supplies the stride for this format. For example, three-float positions
  // plus normals give a stride of 6, so 36 floats make 6 vertices and 37 floats throw.
  TgrPrimitive layout;
  layout.SetFormat(mesh.Format);
  const size_t stride = size_t(layout.Stride());
  if (stride == 0 || mesh.Vertices.size() % stride != 0) {
    throw Exception("Mesh vertices do not match their format");
  }
  Chunk(kChunkMesh, [&](TByteWriter& body) {
    Prefix(body, mesh.Object);
    // The translation and the rotation quaternion x y z w form the seven placement floats that
    // TgrPrimitive::ReadBody reads.
    Put(body, mesh.Translation);
    Put(body, mesh.Rotation);
    body.U32(mesh.Format);
    body.I32(int32_t(mesh.Vertices.size() / stride));
    body.I32(int32_t(mesh.Indices.size()));
    body.I32(int32_t(mesh.Groups.size()));
    body.Write(mesh.Vertices).Write(mesh.Indices);
    for (const TMaterialGroup& group : mesh.Groups) {
      // Each group takes 16 bytes in the order mode, material, first, count, matching the size the
      // reader checks.
      body.I32(group.Mode).I32(group.MaterialIndex).I32(group.First).I32(group.Count);
    }
  });
}

void TSceneWriter::Write(const TMaterialChunk& material) {
  Chunk(
      kChunkMaterial,
      [&](TByteWriter& body) {
        Prefix(body, material.Object);
        body.I32(material.Shading);
        body.I32(int32_t(material.TwoSided));
        body.I32(int32_t(material.Wireframe));
        body.F32(material.Factor);
        Put(body, material.Ambient);
        Put(body, material.Diffuse);
        Put(body, material.Specular);
        Put(body, material.Emission);
        body.F32(material.Shininess);
        body.F32(material.SpecularLevel);
        // The body ends with two zero words.
        body.I32(0).I32(0);
      },
      [&] {
        // When HasMap is set, the map chunk is written inside the material chunk, after the
        // material's body.
        if (material.HasMap) Write(material.Map);
      });
}

void TSceneWriter::Write(const TMapChunk& map) {
  Chunk(kChunkMap, [&](TByteWriter& body) {
    body.I32(map.Mode);
    body.I32(map.TextureMapIndex);
    // The second pair is written before the first.
    Put(body, map.SecondPair);
    Put(body, map.FirstPair);
  });
}

void TSceneWriter::Write(const TTextureChunk& texture) {
  const bool embedded = !texture.Pixels.empty();
  // For example, 64 × 64 pixels at 4 bytes each must be exactly 16384 bytes.
  if (embedded && texture.Pixels.size() != size_t(texture.Width) * size_t(texture.Height) *
                                              size_t(texture.BytesPerPixel)) {
    throw Exception("Texture pixels do not match their size");
  }
  Chunk(kChunkTexture, [&](TByteWriter& body) {
    Prefix(body, texture.Object);
    body.I32(int32_t(embedded));
    // Without pixels, the body ends after the zero flag.
    if (!embedded) return;
    body.I32(texture.Width).I32(texture.Height).I32(texture.BytesPerPixel).I32(texture.BitsPerChannel);
    body.Write(texture.Pixels);
  });
}

void TSceneWriter::Write(const TTransformChunk& transform) {
  Chunk(kChunkTransform, [&](TByteWriter& body) {
    // A transform has no object prefix; it names its owner by id only.
    body.I32(transform.OwnerId);
    Put(body, transform.Position);
    Put(body, transform.Rotation);
    Put(body, TVec3f{});  // three values no reader uses
  });
}

void TSceneWriter::Write(const TCameraChunk& camera) {
  Chunk(kChunkCamera, [&](TByteWriter& body) {
    Prefix(body, camera.Object);
    // The fourth float is always written as 0.
    body.F32(camera.Angle).F32(camera.FarPlane).F32(camera.NearPlane).F32(0);
  });
}

void TSceneWriter::Write(const TAnimationChunk& animation) {
  Chunk(kChunkAnimation, [&](TByteWriter& body) {
    body.I32(animation.Id).I32(animation.OwnerId);
    body.I32(animation.TrackKind).I32(animation.KeyFormat).I32(animation.FloatsPerKey);
    // Only key format 1 carries keys; for any other format the body ends after the five header
    // words.
    if (animation.KeyFormat != 1) return;
    // For example, 40 floats at 4 per key give 10 keys; a FloatsPerKey of 0 or below gives a key
    // count of 0.
    const size_t keys = animation.FloatsPerKey > 0 ? animation.Keys.size() / size_t(animation.FloatsPerKey) : 0;
    body.I32(int32_t(keys));
    body.I32(animation.FrameStep);
    body.Write(animation.Keys);
  });
}

void TSceneWriter::Write(const TLightChunk& light) {
  Chunk(kChunkLight, [&](TByteWriter& body) {
    Prefix(body, light.Object);
    int32_t w[kLightWords] = {};
    // Floats are stored bit for bit in the integer words, so the light body is one fixed block of
    // kLightWords words.
    const auto setFloat = [&](int i, float v) { w[i] = std::bit_cast<int32_t>(v); };
    w[lwSpot] = light.Spot;
    w[lwDirectional] = light.Directional;
    setFloat(lwColor, light.Color.x);
    setFloat(lwColor + 1, light.Color.y);
    setFloat(lwColor + 2, light.Color.z);
    setFloat(lwIntensity, light.Intensity);
    w[lwDiffuse] = light.Diffuse;
    w[lwSpecular] = light.Specular;
    w[lwAttenuation] = light.Attenuation;
    setFloat(lwRange, light.Range);
    setFloat(lwConeAngle, light.ConeAngle);
    // Words that no field sets remain 0.
    body.Write(w);
  });
}

}  // namespace nt
