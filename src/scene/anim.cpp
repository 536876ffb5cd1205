/*
 * Stores keyframed animation tracks and evaluates them at a given time. Each TAnim owns a key list
 * and a vector of current values, which Evaluate fills by interpolating between the two keys
 * around that time. A key may hold fewer components than its track, and any missing component
 * reads as 0. BuildCtrlTracks turns a flat float array into a position track and, for one kind, a
 * rotation track whose quaternions stay in one hemisphere.
 */
#include "scene/anim.h"

#include <algorithm>

#include "math/geometry.h"

namespace nt {

TAnimKey::TAnimKey(int32_t components) { SetComponents(components); }

TAnimKey::TAnimKey(std::span<const float> values, float time) : Time(time) {
  Values.resize(values.size());
  for (size_t j = 0; j < values.size(); ++j) Values[j].Value = values[j];
}

// Negative counts become 0, here and in the list and track setters below.
void TAnimKey::SetComponents(int32_t n) { Values.resize(size_t(std::max(n, 0))); }

TAnimKey* TAnimKeyList::Get(int32_t i) const {
  return i >= 0 && i < Count() ? keys_[size_t(i)].get() : nullptr;
}

TAnimKey& TAnimKeyList::Add() { return Append(TAnimKey(components_)); }

TAnimKey& TAnimKeyList::Append(TAnimKey key) {
  // Keys are held by unique_ptr, so a reference returned by Add or Append stays valid as the list
  // grows.
  keys_.push_back(std::make_unique<TAnimKey>(std::move(key)));
  return *keys_.back();
}

void TAnimKeyList::SetComponents(int32_t n) {
  // Only takes effect on an empty list; after that, Add keeps using the earlier count.
  if (keys_.empty()) components_ = std::max(n, 0);
}

void TAnim::SetComponents(int32_t n) {
  // current_ is resized even when the key list keeps its old count, so the two counts can differ.
  current_.resize(size_t(std::max(n, 0)));
  keys_.SetComponents(n);
}

double TAnim::Value(int32_t component) const {
  return component >= 0 && component < GetComponents() ? current_[size_t(component)].Value : 0;
}

void TAnim::Scale(int32_t component, double timeFactor, double valueFactor) {
  for (int32_t i = 0; i < keys_.Count(); ++i) {
    TAnimKey& key = *keys_.Get(i);
    key.Time = float(key.Time * timeFactor);
    for (int32_t j = 0; j < key.GetComponents(); ++j)
      if (component == -1 || component == j) key.Values[size_t(j)].Value *= valueFactor;
  }
}

namespace {

double ValueOf(const TAnimKey& key, int32_t j) {
  return j < key.GetComponents() ? key.Values[size_t(j)].Value : 0;
}

// Cubic Hermite between u and v with the tangents t0 (leaving u) and t1 (arriving at v).
double Hermite(double s, double u, double v, double t0, double t1) {
  // The result is u at s = 0 and v at s = 1; the tangent terms vanish at both ends and only shape
  // the curve in between.
  const double s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * u + (3 * s2 - 2 * s3) * v + (s3 - 2 * s2 + s) * t0 +
         (s3 - s2) * t1;
}

// The segment's share of the span reaching over a neighbour; keys out of
// order give no positive span, and then the neighbour carries no weight.
double SpanWeight(double segment, double span) { return span > 0 ? segment / span : 1; }

// The four keys around a segment: kp, k0 | k1, kn.
struct TSegment {
  TAnimKey& previous;
  TAnimKey& from;
  TAnimKey& to;
  TAnimKey& next;
  double s;  // 0 at `from`, 1 at `to`
};

double Tcb(const TSegment& g, int32_t j) {
  const double p = ValueOf(g.previous, j), u = ValueOf(g.from, j);
  const double v = ValueOf(g.to, j), n = ValueOf(g.next, j);
  const double span = double(g.to.Time) - g.from.Time;
  // c is this segment's share of the span from the previous key to `to`: keys at 0, 2 and 4 give a
  // segment of 2 over a span of 4, so c = 0.5.
  const double c = SpanWeight(span, double(g.to.Time) - g.previous.Time);
  const double b = SpanWeight(span, double(g.next.Time) - g.from.Time);
  const TAnimKey& k0 = g.from;
  const TAnimKey& k1 = g.to;
  // With tension, continuity and bias all 0, every factor is 1. With evenly spaced keys, c = 0.5,
  // so the leaving tangent becomes (v - p) / 2, the Catmull-Rom tangent.
  const double a0 = (1.0 - k0.Tension) * (1.0 + k0.Continuity) * (1.0 + k0.Bias);
  const double r0 = (1.0 - k0.Tension) * (1.0 - k0.Continuity) * (1.0 - k0.Bias);
  const double g1 = (1.0 - k1.Tension) * (1.0 + k1.Continuity) * (1.0 - k1.Bias);
  const double h1 = (1.0 - k1.Tension) * (1.0 - k1.Continuity) * (1.0 + k1.Bias);
  const double leaving = c * (a0 * (u - p) + r0 * (v - u));
  const double arriving = b * (h1 * (v - u) + g1 * (n - v));
  return Hermite(g.s, u, v, leaving, arriving);
}

double CatmullRom(const TSegment& g, int32_t j, bool recompute) {
  const double u = ValueOf(g.from, j), v = ValueOf(g.to, j);
  const bool fromHas = j < g.from.GetComponents(), toHas = j < g.to.GetComponents();
  if (recompute) {
    // The recomputed tangents are stored in the keys themselves, where later evaluations without
    // recompute reuse them. With p = 0, u = 2, v = 4 and n = 6, both tangents become 2.
    if (fromHas) g.from.Values[size_t(j)].OutTangent = float((v - ValueOf(g.previous, j)) / 2);
    if (toHas) g.to.Values[size_t(j)].InTangent = float((ValueOf(g.next, j) - u) / 2);
  }
  const double leaving = fromHas ? g.from.Values[size_t(j)].OutTangent : 0;
  const double arriving = toHas ? g.to.Values[size_t(j)].InTangent : 0;
  return Hermite(g.s, u, v, leaving, arriving);
}

// Components x, y, z, w of a key as a quaternion.
TQuat4f QuaternionOf(const TAnimKey& key) {
  return TQuaternion::Make(float(ValueOf(key, 3)), float(ValueOf(key, 0)), float(ValueOf(key, 1)),
                           float(ValueOf(key, 2)));
}

}  // namespace

bool TAnim::Evaluate(double time) {
  if (Mode > amSlerp || keys_.Count() == 0) return false;
  const int32_t last = keys_.Count() - 1;
  // i stops at the first key later than time, or at the last key: keys at 0, 10 and 20 with time
  // 12 give i = 2.
  int32_t i = 0;
  while (i < last && keys_.Get(i)->Time <= time) ++i;

  const int32_t n = GetComponents();
  const TAnimKey& lastKey = *keys_.Get(last);
  // i is 0 when the first key is already later than time or there is only one key. In either case,
  // as with a time at or past the last key, every component takes the last key's values.
  if (i == 0 || time >= lastKey.Time) {
    for (int32_t j = 0; j < n; ++j) current_[size_t(j)].Value = ValueOf(lastKey, j);
    return true;
  }

  TAnimKey& from = *keys_.Get(i - 1);
  TAnimKey& to = *keys_.Get(i);
  const float span = to.Time - from.Time;  // positive: from.Time <= time < to.Time
  // The neighbours fall back to the segment's own ends: previous is from for the first segment,
  // and next is to unless i < Count() - 2. As for s, from at 10, to at 20 and time 12.5 give s =
  // 0.25.
  const TSegment segment{i >= 2 ? *keys_.Get(i - 2) : from, from, to,
                         i < keys_.Count() - 2 ? *keys_.Get(i + 1) : to, (time - from.Time) / span};

  if (Mode == amSlerp) {
    // Rotations take their span in double precision and the other modes in
    // single: each keeps the frames the show was made with.
    const double s = (time - from.Time) / (double(to.Time) - from.Time);
    const TQuat4f q = TQuaternion::Slerp(QuaternionOf(from), QuaternionOf(to), s);
    const float xyzw[] = {q.x, q.y, q.z, q.w};
    // Only the first four components receive the rotation; when n is below 4, the remaining
    // quaternion parts are dropped.
    for (int32_t j = 0; j < std::min(n, 4); ++j) current_[size_t(j)].Value = xyzw[j];
    return true;
  }
  for (int32_t j = 0; j < n; ++j) {
    double& value = current_[size_t(j)].Value;
    switch (Mode) {
      case amStep:
        value = ValueOf(from, j);
        break;
      case amLinear:
        value = ValueOf(from, j) * (1 - segment.s) + ValueOf(to, j) * segment.s;
        break;
      case amTcb:
        value = Tcb(segment, j);
        break;
      default:
        value = CatmullRom(segment, j, RecomputeTangents);
        break;
    }
  }
  return true;
}

namespace {

constexpr int32_t PositionFloats = 3;
constexpr int32_t RotationFloats = 7;  // position, then quaternion x, y, z, w

std::unique_ptr<TAnim> MakeTrack(int32_t components, TAnimMode mode) {
  auto track = std::make_unique<TAnim>();
  track->SetComponents(components);
  track->Mode = mode;
  track->RecomputeTangents = true;
  return track;
}

// A stored (x, y, z, w) quaternion as the unit rotation it stands for.
TQuat4f UnitRotation(std::span<const float> xyzw) {
  const TQuat4f stored = TQuaternion::Make(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
  return TQuaternion::FromAxisAngle(TQuaternion::ToAxisAngle(stored));
}

}  // namespace

TCtrlTracks BuildCtrlTracks(int32_t trackKind, int32_t floatsPerKey, int32_t frameStep,
                            std::span<const float> keys) {
  TCtrlTracks tracks;
  // Only kinds 2 and 4 are built, and keys too short to hold a position give empty tracks.
  if ((trackKind != 2 && trackKind != 4) || floatsPerKey < PositionFloats) return tracks;
  // Floats left over after the last full key are ignored: 10 floats at 3 per key make 3 keys.
  const size_t keyCount = keys.size() / size_t(floatsPerKey);
  const auto keyFloats = [&](size_t i) {
    return keys.subspan(i * size_t(floatsPerKey), size_t(floatsPerKey));
  };
  // Key i sits at i × frameStep, so with a frameStep of 160 the third key is at 320.
  const auto keyTime = [&](size_t i) { return float(int64_t(i) * frameStep); };

  // Kind 2 gives a linear position track; kind 4 gives a TCB position track, plus a rotation track
  // when keys carry 7 floats.
  tracks.Position = MakeTrack(3, trackKind == 2 ? amLinear : amTcb);
  for (size_t i = 0; i < keyCount; ++i)
    tracks.Position->Keys().Append(TAnimKey(keyFloats(i).first(PositionFloats), keyTime(i)));

  if (trackKind != 4 || floatsPerKey < RotationFloats) return tracks;
  tracks.Rotation = MakeTrack(4, amSlerp);
  float sign = 1;
  TQuat4f previous;
  for (size_t i = 0; i < keyCount; ++i) {
    const TQuat4f q = UnitRotation(keyFloats(i).subspan(PositionFloats, 4));
    // Consecutive keys in one hemisphere, so slerp takes the short way.
    if (i > 0 && TQuaternion::Dot(q, previous) < 0) sign = -sign;
    previous = q;
    const float values[] = {q.x * sign, q.y * sign, q.z * sign, q.w * sign};
    tracks.Rotation->Keys().Append(TAnimKey(values, keyTime(i)));
  }
  return tracks;
}

}  // namespace nt
