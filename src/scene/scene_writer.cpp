#include "scene/scene_writer.h"

#include <bit>

#include "base/exception.h"
#include "scene/chunk_format.h"
#include "scene/object_prefix.h"

namespace nt {

template <class Body>
void TSceneWriter::Chunk(uint32_t kind, Body&& body) {
  TMasterChuncer chunk(out_);
  chunk.BeginChunk(kChunkFamily, kind, 0);
  body();
  chunk.EndChunk();
}

void TSceneWriter::Prefix(const TSceneObject& object) {
  WriteObjectPrefix(out_, object.Id, object.ParentId, object.Name);
}

void TSceneWriter::Write(const TMeshChunk& mesh) {
  TgrPrimitive layout;
  layout.SetFormat(mesh.Format);
  const size_t stride = size_t(layout.Stride());
  if (stride == 0 || mesh.Vertices.size() % stride != 0) {
    throw Exception("Mesh vertices do not match their format");
  }
  Chunk(kChunkMesh, [&] {
    Prefix(mesh.Object);
    Put(mesh.Translation);
    Put(mesh.Rotation);
    Put(mesh.Format);
    Put(int32_t(mesh.Vertices.size() / stride));
    Put(int32_t(mesh.Indices.size()));
    Put(int32_t(mesh.Groups.size()));
    out_.WriteBuffer(mesh.Vertices.data(), mesh.Vertices.size() * sizeof(float));
    out_.WriteBuffer(mesh.Indices.data(), mesh.Indices.size() * sizeof(int32_t));
    out_.WriteBuffer(mesh.Groups.data(), mesh.Groups.size() * sizeof(TMaterialGroup));
  });
}

void TSceneWriter::Write(const TMaterialChunk& material) {
  Chunk(kChunkMaterial, [&] {
    Prefix(material.Object);
    Put(material.Shading);
    Put(int32_t(material.TwoSided));
    Put(int32_t(material.Wireframe));
    Put(material.Factor);
    Put(material.Ambient);
    Put(material.Diffuse);
    Put(material.Specular);
    Put(material.Emission);
    Put(material.Shininess);
    Put(material.SpecularLevel);
    Put(int32_t(0));
    Put(int32_t(0));
    if (material.HasMap) Write(material.Map);
  });
}

void TSceneWriter::Write(const TMapChunk& map) {
  Chunk(kChunkMap, [&] {
    Put(map.Mode);
    Put(map.TextureMapIndex);
    Put(map.SecondPair);
    Put(map.FirstPair);
  });
}

void TSceneWriter::Write(const TTextureChunk& texture) {
  const bool embedded = !texture.Pixels.empty();
  if (embedded && texture.Pixels.size() != size_t(texture.Width) * size_t(texture.Height) *
                                              size_t(texture.BytesPerPixel)) {
    throw Exception("Texture pixels do not match their size");
  }
  Chunk(kChunkTexture, [&] {
    Prefix(texture.Object);
    Put(int32_t(embedded));
    if (!embedded) return;
    Put(texture.Width);
    Put(texture.Height);
    Put(texture.BytesPerPixel);
    Put(texture.BitsPerChannel);
    out_.WriteBuffer(texture.Pixels.data(), texture.Pixels.size());
  });
}

void TSceneWriter::Write(const TTransformChunk& transform) {
  Chunk(kChunkTransform, [&] {
    Put(transform.OwnerId);
    Put(transform.Position);
    Put(transform.Rotation);
    Put(TVec3f{});  // three values no reader uses
  });
}

void TSceneWriter::Write(const TCameraChunk& camera) {
  Chunk(kChunkCamera, [&] {
    Prefix(camera.Object);
    Put(camera.Angle);
    Put(camera.FarPlane);
    Put(camera.NearPlane);
    Put(0.0f);
  });
}

void TSceneWriter::Write(const TAnimationChunk& animation) {
  Chunk(kChunkAnimation, [&] {
    Put(animation.Id);
    Put(animation.OwnerId);
    Put(animation.TrackKind);
    Put(animation.KeyFormat);
    Put(animation.FloatsPerKey);
    if (animation.KeyFormat != 1) return;
    Put(int32_t(animation.FloatsPerKey > 0 ? animation.Keys.size() / size_t(animation.FloatsPerKey) : 0));
    Put(animation.FrameStep);
    out_.WriteBuffer(animation.Keys.data(), animation.Keys.size() * sizeof(float));
  });
}

void TSceneWriter::Write(const TLightChunk& light) {
  Chunk(kChunkLight, [&] {
    Prefix(light.Object);
    uint32_t w[kLightWords] = {};
    const auto setFloat = [&](int i, float v) { w[i] = std::bit_cast<uint32_t>(v); };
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
    out_.WriteBuffer(w, sizeof w);
  });
}

}  // namespace nt
