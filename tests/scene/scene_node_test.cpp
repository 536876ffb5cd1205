/*
 * Tests for the scene graph nodes. Each test drives a node's Action and Undo while TGLRecorder
 * captures the GL calls, then checks their names and arguments. Nodes come from MakeNode and are
 * held by TRef, whose reference count the first test reads. Add attaches a child and returns that
 * child, so chained Add calls build a chain rather than siblings. The tests cover how shared
 * children stay alive, how SkipCount and AutoUndo decide which restores run and when, and the
 * defaults of the blend, texture environment, texture, viewport and light nodes.
 */
#include "scene/scene_node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/blend.h"
#include "scene/light.h"
#include "scene/material.h"
#include "scene/tex_env.h"
#include "scene/texture.h"
#include "scene/viewport.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

// Counts how many of its kind are alive.
class TCountedNode : public TgrTree {
 public:
  // The counter is held by reference, so the test's local int tracks constructions minus
  // destructions of every instance made with it.
  explicit TCountedNode(int& alive) : alive_(alive) { ++alive_; }
  ~TCountedNode() override { --alive_; }

 private:
  int& alive_;
};

TEST(TgrTree, NodeLivesUntilItsLastHolderLetsGo) {
  int alive = 0;
  TRef<TgrTree> first = MakeNode<TgrTree>(), second = MakeNode<TgrTree>();
  {
    const TRef<TCountedNode> shared = MakeNode<TCountedNode>(alive);
    EXPECT_EQ(first->Add(shared), shared.get());
    second->Add(shared);
    // Three holders: the local TRef and the two trees that each added the node.
    EXPECT_EQ(shared->RefCount(), 3);
  }
  EXPECT_EQ(alive, 1);
  first.reset();
  EXPECT_EQ(alive, 1);
  second.reset();
  EXPECT_EQ(alive, 0);
}

TEST(TgrTree, SkipCountStopsTheTraversalButNotTheNodesOwnState) {
  test::TGLRecorder rec;
  const TRef<TgrTree> plain = MakeNode<TgrTree>();
  const TRef<TgrBlend> child = MakeNode<TgrBlend>();
  plain->Add(child);
  plain->SkipCount = 1;
  // With SkipCount set, the plain tree's traversal is skipped, so its blend child records nothing
  // at all.
  plain->Action();
  EXPECT_TRUE(rec.Calls().empty());

  const TRef<TgrBlend> blend = MakeNode<TgrBlend>();
  blend->Add(MakeNode<TgrBlend>());
  blend->SkipCount = 1;
  blend->Action();
  // The blend still applies its own state, but neither its child's calls nor its own glPopAttrib
  // appear.
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"glPushAttrib", "glEnable", "glBlendFunc"}));
}

TEST(TgrBlend, AutoUndoRestoresAtOnceOtherwiseTheParentDoes) {
  test::TGLRecorder rec;
  const TRef<TgrBlend> blend = MakeNode<TgrBlend>();
  blend->SourceFactor = GL_SRC_ALPHA;
  blend->Action();
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"glPushAttrib", "glEnable", "glBlendFunc", "glPopAttrib"}));
  // The destination factor was left at its default, which is recorded here as GL_ONE.
  EXPECT_EQ(rec.Named("glBlendFunc")[0].args, (std::vector<double>{GL_SRC_ALPHA, GL_ONE}));

  rec.Clear();
  const TRef<TgrTree> parent = MakeNode<TgrTree>();
  parent->AutoUndo = false;
  parent->Add(blend);
  // With AutoUndo off on both nodes, neither restores during the action, and the parent's Undo is
  // what reaches the blend's pop.
  blend->AutoUndo = false;
  parent->Action();
  EXPECT_EQ(rec.Count("glPopAttrib"), 0u);
  parent->Undo();
  EXPECT_EQ(rec.Count("glPopAttrib"), 1u);
  parent->Undo();  // nothing left to restore
  EXPECT_EQ(rec.Count("glPopAttrib"), 1u);
}

TEST(TgrTexEnvSimple, ModesBeyondTheTableSetOnlyTheColour) {
  test::TGLRecorder rec;
  const TRef<TgrTexEnvSimple> env = MakeNode<TgrTexEnvSimple>();
  // One past emAdd lies outside the table of modes, so no glTexEnvi is issued and only the
  // environment colour is set.
  env->Mode = TEnvMode(emAdd + 1);
  env->Action();
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"glPushAttrib", "glTexEnvfv", "glPopAttrib"}));
  rec.Clear();
  env->Mode = emModulate;
  env->Action();
  EXPECT_EQ(rec.Named("glTexEnvi")[0].args[2], GL_MODULATE);
}

// The material tree the loader builds for a map with alpha: material, texture, blend.
TEST(TgrMaterial, MaterialTreeKeepsTheAttributeStackBalanced) {
  test::TGLRecorder rec;
  const TRef<TgrMaterial> material = MakeNode<TgrMaterial>();
  material->AutoUndo = false;
  const TRef<TgrTexture> texture = MakeNode<TgrTexture>();
  texture->AutoUndo = false;
  texture->SimpleEnvironment().Mode = emModulate;
  texture->TextureMap();
  const TRef<TgrBlend> blend = MakeNode<TgrBlend>();
  blend->AutoUndo = false;
  // Add returns its argument, so the blend becomes a child of the texture, not of the material.
  material->Add(texture)->Add(blend);

  // Undo without an action restores nothing.
  material->Undo();
  EXPECT_EQ(rec.Count("glPopAttrib"), 0u);

  material->Action();
  material->Undo();
  EXPECT_EQ(rec.Count("glPushAttrib"), rec.Count("glPopAttrib"));

  // Driven as a whole: the texture's environment, map and blend all restore.
  rec.Clear();
  texture->Action();
  texture->Undo();
  EXPECT_EQ(rec.Count("glPushAttrib"), 4u);
  EXPECT_EQ(rec.Count("glPopAttrib"), 4u);
}

TEST(TgrTexture, PartsMadeOnDemandTakeTheTagAndLeaveUndoToTheTexture) {
  // The constructor argument is the tag that parts made later on demand inherit.
  const TRef<TgrTexture> texture = MakeNode<TgrTexture>(77);
  EXPECT_EQ(texture->SimpleEnvironment().Tag, 77);
  EXPECT_FALSE(texture->SimpleEnvironment().AutoUndo);
  EXPECT_EQ(texture->TextureMap().Tag, 77);
  EXPECT_FALSE(texture->TextureMap().AutoUndo);
  EXPECT_EQ(&texture->TextureMap(), texture->GetTextureMap());
}

TEST(TgrViewPort, EmptyRectangleStillLoadsTheProjection) {
  test::TGLRecorder rec;
  const TRef<TgrViewPort> camera = MakeNode<TgrViewPort>(1);
  camera->Action();
  // With Width and Height both zero no viewport is set, yet Aspect falls back to 4/3 and the
  // projection is still loaded.
  EXPECT_EQ(rec.Count("glViewport"), 0u);
  EXPECT_FLOAT_EQ(camera->Aspect, 4.0f / 3);
  const auto perspective = rec.Named("gluPerspective");
  ASSERT_EQ(perspective.size(), 1u);
  EXPECT_NEAR(perspective[0].args[0], 60, 1e-6);

  rec.Clear();
  camera->Width = 200;
  camera->Height = 100;
  camera->Action();
  EXPECT_EQ(rec.Named("glViewport")[0].args, (std::vector<double>{0, 0, 200, 100}));
  // Aspect follows Width / Height: 200 / 100 = 2.
  EXPECT_FLOAT_EQ(camera->Aspect, 2);
}

TEST(TgrLight, MatrixResetIsPoppedByItsUndo) {
  test::TGLRecorder rec;
  const TRef<TgrLight> light = MakeNode<TgrLight>();
  light->MatrixReset = true;
  light->AutoUndo = false;
  light->Action();
  light->Undo();
  // MatrixReset wraps the light in a matrix push and identity load; with AutoUndo off, the pop
  // waits for Undo.
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"glPushMatrix", "glLoadIdentity", "glPopMatrix"}));
}

}  // namespace
}  // namespace nt
