/*
 * Gives each Tv3dObject fresh face, index and vertex lists, and draws it by querying its render
 * object for I3dRender, setting both lists, then drawing face element 0.
 */
#include "render/mesh_object.h"

#include "render/value_list.h"

namespace nt {

void Tv3dBase::SetRender(IUnknownBase* render) { render_ = TRef<IUnknownBase>(render); }

Tv3dObject::Tv3dObject()
    : faces_(CreateFaceList()), indices_(CreateIndexList()), vertices_(CreateVertexList()) {}

void Tv3dObject::Draw() {
  const TRef<I3dRender> render = QueryAs<I3dRender>(Render());
  if (!render) return;
  render->SetVertexList(vertices_.get());
  render->SetIndexList(indices_.get());
  if (faces_->GetCount() > 0) render->DrawIndexed(static_cast<const T3dFace*>(faces_->GetItem(0)));
}

}  // namespace nt
