// Keyframe tracks: an ordered list of keys, each a time and a vector of
// values, evaluated into a current value vector by one of five interpolations.
//
// Typical use as a curve:
//   TAnim track;
//   track.SetComponents(3);
//   track.Mode = amLinear;
//   const float a[] = {0, 0, 0}, b[] = {0, 0, 10};
//   track.Keys().Append(TAnimKey(a, 0));   // keys in ascending time order
//   track.Keys().Append(TAnimKey(b, 20));
//   track.Scale(-1, 0.5, 1);
//   if (track.Evaluate(t)) use(track.Value(0), track.Value(1), track.Value(2));
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace nt {

struct TAnimValue {
  double Value = 0;
  float InTangent = 0;   // arriving at the key (Catmull-Rom mode only)
  float OutTangent = 0;  // leaving the key (Catmull-Rom mode only)
};
static_assert(sizeof(TAnimValue) == 16);

using TAnimValueArray = std::vector<TAnimValue>;

class TAnimKey {
 public:
  explicit TAnimKey(int32_t components = 0);
  // One component per value, at the given time.
  TAnimKey(std::span<const float> values, float time);

  // Resizes the values; new ones are zero.
  void SetComponents(int32_t n);
  int32_t GetComponents() const { return int32_t(Values.size()); }

  float Tension = 0;
  float Bias = 0;
  float Continuity = 0;
  float Time = 0;
  TAnimValueArray Values;
};

// Owns its keys. Keys must be appended in ascending time order; nothing sorts them.
class TAnimKeyList {
 public:
  // nullptr when i is out of range.
  TAnimKey* Get(int32_t i) const;
  int32_t Count() const { return int32_t(keys_.size()); }
  // Appends a key with the list's component count.
  TAnimKey& Add();
  TAnimKey& Append(TAnimKey key);

  // Component count of keys made by Add; changes only while the list is empty.
  void SetComponents(int32_t n);
  int32_t GetComponents() const { return components_; }

 private:
  std::vector<std::unique_ptr<TAnimKey>> keys_;
  int32_t components_ = 0;
};

// Interpolation modes (TAnim::Mode).
enum TAnimMode : uint8_t {
  amStep = 0,
  amLinear = 1,
  amTcb = 2,         // Kochanek-Bartels (tension, continuity, bias) Hermite spline
  amCatmullRom = 3,  // Hermite spline with tangents cached in the keys
  amSlerp = 4,       // quaternion components x, y, z, w
};

class TAnim {
 public:
  TAnim() = default;
  TAnim(const TAnim&) = delete;
  TAnim& operator=(const TAnim&) = delete;

  // Sets the current values at `time`; false (values untouched) for an empty
  // track or an unknown mode. Before the first key and from the last key on,
  // the track holds the last key's values. A key lacking a component counts
  // as 0 there.
  bool Evaluate(double time);

  // Sizes the current values; also the key list's count while it is empty.
  void SetComponents(int32_t n);
  int32_t GetComponents() const { return int32_t(current_.size()); }
  // Multiplies every key time by timeFactor and the values of `component`
  // (-1: of all components) by valueFactor.
  void Scale(int32_t component, double timeFactor, double valueFactor);

  TAnimKeyList& Keys() { return keys_; }
  const TAnimKeyList& Keys() const { return keys_; }
  // Current value of a component; 0 when out of range.
  double Value(int32_t component) const;

  uint8_t Mode = amTcb;  // a TAnimMode; other values make Evaluate fail
  // Catmull-Rom mode: recompute the keys' tangents from their neighbours on each Evaluate.
  bool RecomputeTangents = false;

 private:
  TAnimKeyList keys_;
  TAnimValueArray current_;
};

// Tracks of an animated transform (CTRL chunk). Track kind 2 gives a position
// track (linear); kind 4 a position track (TCB spline, parameters 0) and a
// rotation track (slerp, components x, y, z, w); other kinds give none.
// `keys` holds the keys' floats in file order, floatsPerKey each: position at
// 0..2, rotation quaternion (x, y, z, w) at 3..6. Key i is at time i * frameStep.
// Stored quaternions are made unit rotations and flipped into the hemisphere of
// their predecessor. A track whose floats a key cannot hold is not built.
struct TCtrlTracks {
  std::unique_ptr<TAnim> Position;
  std::unique_ptr<TAnim> Rotation;
};
TCtrlTracks BuildCtrlTracks(int32_t trackKind, int32_t floatsPerKey, int32_t frameStep,
                            std::span<const float> keys);

}  // namespace nt
