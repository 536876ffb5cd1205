/*
 * Implements reference counting, child access, reachability, chunk loading and the action/undo
 * traversal of scene graph nodes. LoadFromStream hands the chunk body to the virtual ReadBody,
 * either bounded by a chunk header or taken as the rest of the stream. Traverse and UndoChildren
 * carry out the AutoUndo rules, and TakeApplied consumes the marks left by MarkApplied.
 */
#include "scene/scene_node.h"

#include <unordered_set>

#include "scene/chunk_format.h"
#include "scene/stream_window.h"

namespace nt {

int32_t TgrTree::Release() {
  const int32_t left = --refCount_;
  // The node deletes itself when the last holder releases it; the count returned then is 0 and
  // must not be followed by any use of the node.
  if (left == 0) delete this;
  return left;
}

TgrTree* TgrTree::Child(int32_t i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return children_[size_t(i)].get();
}

bool TgrTree::Reaches(const TgrTree* node) const {
  std::unordered_set<const TgrTree*> seen;
  std::vector<const TgrTree*> pending{this};
  while (!pending.empty()) {
    const TgrTree* at = pending.back();
    pending.pop_back();
    if (at == node) return true;
    // A node reached twice is expanded once, so shared subtrees are not walked again.
    if (!seen.insert(at).second) continue;
    for (const TRef<TgrTree>& child : at->children_) pending.push_back(child.get());
  }
  return false;
}

void TgrTree::LoadFromStream(TStream& stream, bool readHeader) {
  const auto readBody = [this](TByteReader& body) { ReadBody(body); };
  if (!readHeader) {
    ParseRest(stream, readBody);
    return;
  }
  TChunkHeader header;
  const int64_t start = stream.Position();
  const int64_t end = ReadChunkHeader(stream, header);
  // Checks that the whole chunk is in the stream before reading; the window then stops the body at
  // the chunk end.
  RequireWholeChunk(stream, start, end);
  TStreamWindow body(stream, end);
  ParseRest(body, readBody);
}

bool TgrTree::SaveToStream(TStream&, bool) { return false; }

void TgrTree::ReadBody(TByteReader&) {}

void TgrTree::Action() { Traverse(); }

void TgrTree::Undo() { UndoChildren(); }

void TgrTree::Traverse() {
  if (SkipCount > 0) return;
  for (const TRef<TgrTree>& child : children_) child->Action();
  // Children with AutoUndo off stay applied until this node's Undo reaches them through
  // UndoChildren.
  if (AutoUndo) Undo();
}

void TgrTree::UndoChildren() {
  for (const TRef<TgrTree>& child : children_) {
    if (!child->AutoUndo) child->Undo();
  }
}

// Each true consumes one mark, so two actions allow two restoring undos and a third undo does
// nothing.
bool TgrTree::TakeApplied() {
  if (applied_ == 0) return false;
  --applied_;
  return true;
}

}  // namespace nt
