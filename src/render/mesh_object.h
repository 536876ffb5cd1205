// Drawable mesh objects: a vertex, an index and a face list drawn through a
// context's render interface.
#pragma once

#include "render/interfaces.h"

namespace nt {

class Tv3dBase {
 public:
  virtual ~Tv3dBase() = default;
  // The object to draw through (a context); a counted reference is kept.
  void SetRender(IUnknownBase* render);
  virtual void Draw() {}

 protected:
  IUnknownBase* Render() const { return render_.get(); }

 private:
  TRef<IUnknownBase> render_;
};

class Tv3dObject : public Tv3dBase {
 public:
  // Creates one empty list of each kind.
  Tv3dObject();
  // Sets the vertex and index lists and draws face element 0 (the one batch).
  // Nothing is drawn without a render object or a face.
  void Draw() override;

  I3dFaceList* Faces() const { return faces_.get(); }
  I3dIndexList* Indices() const { return indices_.get(); }
  I3dVertexList* Vertices() const { return vertices_.get(); }

 private:
  TRef<I3dFaceList> faces_;
  TRef<I3dIndexList> indices_;
  TRef<I3dVertexList> vertices_;
};

}  // namespace nt
