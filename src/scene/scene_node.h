// The scene graph's node: a list of child nodes that changes some OpenGL state,
// lets its children act under that state and can restore it afterwards.
//
// Nodes are shared: every holder (a parent's child list, a loader list, a
// TRef held by a caller) counts itself in RefCount(), and the node is freed
// when the last holder lets go.
//
// Action applies the node's state, then traverses: nothing while SkipCount > 0,
// otherwise every child's Action and, with AutoUndo set, the node's own Undo.
// Undo first undoes the children whose AutoUndo is off (the others have undone
// themselves), then restores the node's own state. A node restores only what
// one of its actions applied, so an Undo without a matching Action leaves the
// OpenGL stacks alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_reader.h"
#include "render/ref_counted.h"
#include "resources/stream.h"

namespace nt {

class TgrTree {
 public:
  TgrTree() = default;
  // Tag: a caller-chosen value handed on to sub-nodes created on demand.
  explicit TgrTree(int32_t tag) : Tag(tag) {}
  virtual ~TgrTree() = default;
  TgrTree(const TgrTree&) = delete;
  TgrTree& operator=(const TgrTree&) = delete;

  int32_t AddRef() { return ++refCount_; }
  int32_t Release();
  int32_t RefCount() const { return refCount_; }

  // Appends the child (counting the reference) and returns it, so adding to
  // the result builds a chain.
  template <class T>
  T* Add(const TRef<T>& child) {
    children_.emplace_back(child);
    return child.get();
  }
  TgrTree* Add(TgrTree* child) { return Add(TRef<TgrTree>(child)); }
  int32_t Count() const { return int32_t(children_.size()); }
  // Null for an index outside 0..Count()-1.
  TgrTree* Child(int32_t i) const;
  std::span<const TRef<TgrTree>> Children() const { return children_; }
  // True when `node` is this node or lies somewhere below it.
  bool Reaches(const TgrTree* node) const;

  // Reads this node's chunk body. With readHeader the chunk header comes first
  // and bounds the body; otherwise the body ends where the stream ends. The
  // stream is left just after what the body took.
  void LoadFromStream(TStream& stream, bool readHeader);
  // Writes the node as a chunk (or just its body); false for kinds that have
  // nothing to write.
  virtual bool SaveToStream(TStream& stream, bool writeHeader);

  virtual void Action();
  virtual void Undo();

  std::string Name;
  int32_t Tag = 0;
  uint32_t SkipCount = 0;
  bool AutoUndo = true;
  int32_t Id = 0;
  int32_t Reserved = 0;
  int32_t ParentId = 0;

 protected:
  // The body of this kind's chunk; `body` ends where the chunk ends. A plain
  // node has no body.
  virtual void ReadBody(TByteReader& body);

  // Children and automatic undo, as described above.
  void Traverse();
  void UndoChildren();

  // Bookkeeping of applied state: an action that changed state marks it, and
  // the undo restores only when it can take a mark.
  void MarkApplied() { ++applied_; }
  bool TakeApplied();

 private:
  std::vector<TRef<TgrTree>> children_;
  int32_t refCount_ = 0;
  int32_t applied_ = 0;
};

template <class T, class... Args>
TRef<T> MakeNode(Args&&... args) {
  return TRef<T>(new T(std::forward<Args>(args)...));
}

}  // namespace nt
