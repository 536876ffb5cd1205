// The paint paths of a mesh and its display list.
//
// A format may set both sizes of a component. The layout reserves the larger
// one, but some paint calls test the flags in their own order: the plain path
// takes RGB colours and two texture coordinates first, the array paths take
// three-float positions and two texture coordinates first (the fake and
// vertex array paths always two).
#include <algorithm>

#include "render/opengl/gl_table.h"
#include "scene/primitive.h"

namespace nt {

void TgrPrimitive::Action() {
  if (visible_) {
    if (displayList_ != 0) {
      gl.glCallList(displayList_);
    } else {
      Paint();
    }
  }
  if (VisitChildren) TgrPositional::Action();
}

void TgrPrimitive::Paint() {
  // Without positions there is nothing to place on the screen.
  if (PositionFloats() == 0 || vertexCount_ == 0) return;
  switch (paintPath_) {
    case TPaintPath::Plain: PaintPlain(); break;
    case TPaintPath::FakeArray: PaintFakeArray(); break;
    case TPaintPath::VertexArray: PaintVertexArray(); break;
    case TPaintPath::Faces: PaintFaces(); break;
    case TPaintPath::MaterialFaces: PaintMaterialFaces(); break;
  }
}

void TgrPrimitive::PaintPlain() {
  const bool colours = flags_ & (vfColor3 | vfColor4);
  gl.glBegin(GL_TRIANGLES);
  if (colours) gl.glEnable(GL_COLOR_MATERIAL);
  for (int32_t i = 0; i < vertexCount_; ++i) {
    const float* v = VertexPosition(i);
    if (flags_ & vfNormal) gl.glNormal3fv(v + offsets_[vpNormal]);
    if (flags_ & vfColor3) {
      gl.glColor3fv(v + offsets_[vpColor]);
    } else if (flags_ & vfColor4) {
      gl.glColor4fv(v + offsets_[vpColor]);
    }
    const float* texture0 = v + offsets_[vpTexture0];
    if (flags_ & TextureFlag(0, 2)) {
      gl.glTexCoord2fv(texture0);
    } else if (flags_ & TextureFlag(0, 3)) {
      gl.glTexCoord3fv(texture0);
    }
    if (flags_ & TextureFlag(1, 2) && gl.glMultiTexCoord2fvARB) {
      gl.glMultiTexCoord2fvARB(GL_TEXTURE1_ARB, texture0);
    }
    switch (PositionFloats()) {
      case 4: gl.glVertex4fv(v); break;
      case 3: gl.glVertex3fv(v); break;
      default: gl.glVertex2fv(v); break;
    }
  }
  gl.glEnd();
}

void TgrPrimitive::SetUpArrays(bool texCoordsByFlags) {
  const GLsizei stride = GLsizei(stride_ * sizeof(float));
  const float* base = vertices_.data();
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  const GLint positionSize = flags_ & vfPosition3 ? 3 : flags_ & vfPosition4 ? 4 : 2;
  gl.glVertexPointer(positionSize, GL_FLOAT, stride, base);
  if (flags_ & (TextureFlag(0, 2) | TextureFlag(0, 3))) {
    gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    const GLint size = texCoordsByFlags && !(flags_ & TextureFlag(0, 2)) ? 3 : 2;
    gl.glTexCoordPointer(size, GL_FLOAT, stride, base + offsets_[vpTexture0]);
  }
  if (flags_ & vfNormal) {
    gl.glEnableClientState(GL_NORMAL_ARRAY);
    gl.glNormalPointer(GL_FLOAT, stride, base + offsets_[vpNormal]);
  }
  if (const GLint colourFloats = PartFloats(flags_, vpColor)) {
    gl.glEnableClientState(GL_COLOR_ARRAY);
    gl.glEnable(GL_COLOR_MATERIAL);
    gl.glColorPointer(colourFloats, GL_FLOAT, stride, base + offsets_[vpColor]);
  }
}

void TgrPrimitive::PaintFakeArray() {
  SetUpArrays(false);
  gl.glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

void TgrPrimitive::PaintVertexArray() {
  SetUpArrays(false);
  gl.glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, indices_.data());
  // Normals overlay: a short white line along every vertex normal.
  gl.glColor3f(1, 1, 1);
  gl.glDisable(GL_TEXTURE_CUBE_MAP_ARB);
  gl.glDisable(GL_LIGHTING);
  gl.glBegin(GL_LINES);
  for (int32_t i = 0; i < vertexCount_; ++i) {
    const TVec3f p = PositionOf(i);
    const TVec3f n = NormalOf(i);
    gl.glVertex3f(p.x, p.y, p.z);
    gl.glVertex3f(p.x + 5 * n.x, p.y + 5 * n.y, p.z + 5 * n.z);
  }
  gl.glEnd();
}

void TgrPrimitive::PaintFaces() {
  SetUpArrays(true);
  DrawGroups(false);
}

void TgrPrimitive::PaintMaterialFaces() {
  SetUpArrays(true);
  DrawGroups(true);
}

void TgrPrimitive::DrawGroups(bool withMaterials) {
  const int32_t none = -1;
  int32_t currentIndex = none;
  TgrTree* current = nullptr;
  for (const TMaterialGroup& group : groups_) {
    if (withMaterials && group.MaterialIndex != currentIndex) {
      if (current) current->Undo();
      currentIndex = group.MaterialIndex;
      current = materialTree_ ? materialTree_->Child(currentIndex) : nullptr;
      if (current) current->Action();
    }
    // A range outside the index list draws only the part inside it.
    const int64_t first = std::clamp<int64_t>(group.First, 0, IndexCount());
    const int64_t count = std::clamp<int64_t>(int64_t(group.Count), 0, IndexCount() - first);
    gl.glDrawElements(GLenum(group.Mode), GLsizei(count), GL_UNSIGNED_INT, indices_.data() + first);
  }
  if (current) current->Undo();
}

void TgrPrimitive::CompileList() {
  ClearList();
  VisitChildren = false;
  const GLuint list = gl.glGenLists(1);
  gl.glNewList(list, GL_COMPILE);
  Action();
  gl.glEndList();
  displayList_ = list;
  VisitChildren = true;
}

void TgrPrimitive::ClearList() {
  if (displayList_ != 0 && gl.glDeleteLists) gl.glDeleteLists(displayList_, 1);
  displayList_ = 0;
}

}  // namespace nt
