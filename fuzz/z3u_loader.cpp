// Loads arbitrary bytes as a ".z3u" scene file, then takes its objects out of
// it the way the closing scene does and plays its tracks.
#include <cstddef>
#include <cstdint>

#include "base/exception.h"
#include "resources/flexible_stream.h"
#include "resources/stream.h"
#include "scene/loader.h"
#include "scene/object_mesh.h"

namespace {

void TakeObjectsOut(nt::TgrLoader& loader) {
  constexpr size_t kMostObjects = 8;
  for (size_t i = 0; i < loader.Meshes().size() && i < kMostObjects; ++i) {
    const nt::TgrObjectMesh baked = nt::FindObjectMesh(loader, loader.Meshes()[i]->Name);
    if (!baked.Mesh) continue;
    baked.Mesh->FlatNormalsIndexed();
    baked.Mesh->SmoothNormals();
  }
  for (const auto& track : loader.Tracks()) {
    for (const double time : {-1.0, 0.0, 0.5, 17.0, 1e9}) track->Evaluate(time);
  }
}

}  // namespace

// Picture files named by the scene are looked up in an archive that is not
// there, so nothing outside the input is read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nt::TFlexibleStream::SetLoadMode(nt::TLoadMode::Package);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nt::TMemoryStream stream;
  stream.WriteBuffer(data, size);
  stream.SetPosition(0);
  nt::TgrLoader loader;
  loader.RegisterStandardClasses();
  try {
    loader.LoadFromStream(stream);
    TakeObjectsOut(loader);
  } catch (const nt::Exception&) {
    // A clear refusal is the expected end of a damaged file.
  }
  return 0;
}
