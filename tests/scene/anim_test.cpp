#include "scene/anim.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "math/geometry.h"

namespace nt {
namespace {

// A one-component track of (time, value) keys.
void Fill(TAnim& track, uint8_t mode, std::initializer_list<std::pair<float, float>> keys) {
  track.SetComponents(1);
  track.Mode = mode;
  for (auto [time, value] : keys) {
    const float v[] = {value};
    track.Keys().Append(TAnimKey(v, time));
  }
}

double At(TAnim& track, double time) {
  EXPECT_TRUE(track.Evaluate(time)) << "t=" << time;
  return track.Value(0);
}

struct TSample {
  double time, value;
};

TEST(Anim, LinearAndStepSamples) {
  const struct {
    const char* what;
    uint8_t mode;
    std::initializer_list<std::pair<float, float>> keys;
    std::initializer_list<TSample> samples;
  } cases[] = {
      {"linear",
       amLinear,
       {{0, 0}, {10, 100}},
       {{2.5, 25}, {0, 0}, {10, 100}, {11, 100}, {-1, 100}}},
      {"linear, three keys", amLinear, {{0, 0}, {10, 100}, {20, 50}}, {{15, 75}, {10, 100}}},
      {"step", amStep, {{0, 1}, {10, 2}}, {{9.9, 1}, {0, 1}, {10, 2}, {-5, 2}}},
      {"single key", amLinear, {{5, 7}}, {{-100, 7}, {5, 7}, {100, 7}}},
      {"single key TCB", amTcb, {{5, 7}}, {{0, 7}, {6, 7}}},
      {"TCB outside its keys", amTcb, {{0, 0}, {1, 1}, {2, 3}}, {{-1, 3}, {2, 3}, {9, 3}}},
      {"Catmull-Rom outside its keys", amCatmullRom, {{0, 0}, {1, 1}, {2, 3}}, {{-1, 3}, {2, 3}, {9, 3}}},
  };
  for (const auto& c : cases) {
    TAnim track;
    Fill(track, c.mode, c.keys);
    for (const TSample& s : c.samples)
      EXPECT_NEAR(At(track, s.time), s.value, 1e-9) << c.what << " t=" << s.time;
  }
}

TEST(Anim, EmptyTrackOrUnknownModeReportsFailure) {
  for (uint8_t mode : {amStep, amLinear, amTcb, amCatmullRom, amSlerp}) {
    TAnim track;
    track.SetComponents(4);
    track.Mode = mode;
    EXPECT_FALSE(track.Evaluate(0)) << int(mode);
  }
  TAnim track;
  Fill(track, amLinear, {{0, 0}, {10, 100}});
  ASSERT_TRUE(track.Evaluate(5));
  track.Mode = 5;
  EXPECT_FALSE(track.Evaluate(2.5));
  EXPECT_EQ(track.Value(0), 50);  // the previous result stays
}

TEST(Anim, CatmullRomWithStoredZeroTangentsEasesInAndOut) {
  TAnim track;
  Fill(track, amCatmullRom, {{0, 0}, {1, 1}});
  EXPECT_NEAR(At(track, 0.5), 0.5, 1e-12);
  EXPECT_NEAR(At(track, 0.25), 0.15625, 1e-12);
}

TEST(Anim, RecomputedCatmullRomUsesTheSegmentsOwnKeysAtTheEnds) {
  TAnim track;
  Fill(track, amCatmullRom, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  track.RecomputeTangents = true;
  // Inside, the neighbours lie on the line and so does the curve.
  for (double t : {1.25, 1.5, 1.75}) EXPECT_NEAR(At(track, t), t, 1e-9) << t;
  EXPECT_FLOAT_EQ(track.Keys().Get(1)->Values[0].OutTangent, 1);
  EXPECT_FLOAT_EQ(track.Keys().Get(2)->Values[0].InTangent, 1);
  // The first segment has no key before it: its leaving tangent is (1 - 0) / 2.
  EXPECT_NEAR(At(track, 0.5), 0.4375, 1e-9);
  // The segment ending at the second-to-last key also counts its end as the next key.
  EXPECT_NEAR(At(track, 2.5), 2.5625, 1e-9);
}

TEST(Anim, TcbWithZeroParametersMatchesCatmullRomOnInteriorSegments) {
  const std::initializer_list<std::pair<float, float>> keys = {{0, 0}, {1, 3}, {2, -1},
                                                               {3, 2}, {4, 5}, {5, 1}};
  TAnim tcb, catmullRom;
  Fill(tcb, amTcb, keys);
  Fill(catmullRom, amCatmullRom, keys);
  catmullRom.RecomputeTangents = true;
  for (double t = 1; t < 3; t += 0.125) EXPECT_NEAR(At(tcb, t), At(catmullRom, t), 1e-6) << t;
  // In the first segment the own-key neighbour gets full weight: leaving tangent
  // 3 - 0 = 3, arriving (1/2) * ((3 - 0) + (-1 - 3)) = -0.5; at s = 0.5 that is
  // 0.5 * 3 + 0.125 * 3 - 0.125 * -0.5.
  EXPECT_NEAR(At(tcb, 0.5), 1.9375, 1e-9);
}

TEST(Anim, TcbParametersShapeTheTangents) {
  // Full tension flattens both tangents: the segment eases like zero tangents.
  TAnim tense;
  Fill(tense, amTcb, {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
  for (int i = 0; i < tense.Keys().Count(); ++i) tense.Keys().Get(i)->Tension = 1;
  EXPECT_NEAR(At(tense, 1.25), 1 - 0.15625, 1e-9);

  // Uneven spacing: the neighbour's wider span weighs the tangent down.
  TAnim uneven;
  Fill(uneven, amTcb, {{0, 0}, {3, 3}, {4, 4}, {7, 7}});
  // Segment 3..4 (its next key is its own end): leaving tangent (1/4)*(3 + 1) = 1,
  // arriving (1/1)*(1 + 0) = 1, so the segment is a straight line.
  EXPECT_NEAR(At(uneven, 3.5), 3.5, 1e-9);
}

// Keys (0, 0), (1, 1), (2, 3), (3, 6), (4, 10), evenly spaced, so the time
// weights of the segment 1..2 are 1/2. With tension, continuity and bias per key,
//   leaving  T0 = 1/2 ((1-T)(1+C)(1+B) (1 - 0) + (1-T)(1-C)(1-B) (3 - 1)) of key 1,
//   arriving T1 = 1/2 ((1-T)(1-C)(1+B) (3 - 1) + (1-T)(1+C)(1-B) (6 - 3)) of key 2,
// and half way the value is (1 + 3) / 2 + (T0 - T1) / 8.
TEST(Anim, TcbTensionContinuityAndBiasOfBothKeysShapeTheSegment) {
  const struct {
    const char* what;
    size_t key;
    float tension, continuity, bias;
    double value;
  } cases[] = {
      {"none", 1, 0, 0, 0, 1.875},                     // T0 = 1.5, T1 = 2.5
      {"tension leaving", 1, 0.5f, 0, 0, 1.78125},     // T0 = 0.75
      {"continuity leaving", 1, 0, 0.5f, 0, 1.84375},  // T0 = (1.5 + 0.5 * 2) / 2
      {"bias leaving", 1, 0, 0, 0.5f, 1.84375},        // T0 = (1.5 + 0.5 * 2) / 2
      {"continuity and bias leaving", 1, 0, 0.5f, -0.5f, 1.828125},  // T0 = (0.75 + 0.75 * 2) / 2
      {"tension arriving", 2, 0.5f, 0, 0, 2.03125},                 // T1 = 1.25
      {"continuity arriving", 2, 0, 0.5f, 0, 1.84375},              // T1 = (0.5 * 2 + 1.5 * 3) / 2
      {"bias arriving", 2, 0, 0, 0.5f, 1.90625},                    // T1 = (1.5 * 2 + 0.5 * 3) / 2
      {"continuity and bias arriving", 2, 0, 0.5f, 0.5f, 1.953125},  // T1 = (0.75 * 2 + 0.75 * 3) / 2
  };
  for (const auto& c : cases) {
    TAnim track;
    Fill(track, amTcb, {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 10}});
    TAnimKey& key = *track.Keys().Get(int32_t(c.key));
    key.Tension = c.tension;
    key.Continuity = c.continuity;
    key.Bias = c.bias;
    EXPECT_NEAR(At(track, 1.5), c.value, 1e-9) << c.what;
  }
}

TEST(Anim, SlerpTrackTurnsHalfWay) {
  TAnim track;
  track.SetComponents(4);
  track.Mode = amSlerp;
  const TQuat4f quarter = TQuaternion::FromAxisAngle({90, 0, 0, 1});
  const float identity[] = {0, 0, 0, 1};
  const float turned[] = {quarter.x, quarter.y, quarter.z, quarter.w};
  track.Keys().Append(TAnimKey(identity, 0));
  track.Keys().Append(TAnimKey(turned, 10));
  ASSERT_TRUE(track.Evaluate(5));
  const TQuat4f half = TQuaternion::FromAxisAngle({45, 0, 0, 1});
  EXPECT_NEAR(track.Value(0), half.x, 1e-6);
  EXPECT_NEAR(track.Value(1), half.y, 1e-6);
  EXPECT_NEAR(track.Value(2), half.z, 1e-6);
  EXPECT_NEAR(track.Value(3), half.w, 1e-6);

  // Before the first key and from the last on, the track holds the last key.
  for (const double outside : {-1.0, 10.0, 30.0}) {
    ASSERT_TRUE(track.Evaluate(outside));
    for (int32_t j = 0; j < 4; ++j) EXPECT_EQ(track.Value(j), turned[j]) << outside;
  }
}

// The slerp parameter is (t - t0) / (t1 - t0) in double precision: keys far
// apart in time whose difference a float cannot hold, and a turn of almost a
// full circle, where the last bit of the parameter shows.
TEST(Anim, SlerpParameterKeepsDoublePrecision) {
  TAnim track;
  track.SetComponents(4);
  track.Mode = amSlerp;
  const TQuat4f identity = TQuaternion::Make(1, 0, 0, 0);
  const TQuat4f turned = TQuaternion::FromAxisAngle({359.8f, 0, 0, 1});
  const float t0 = 1.0f / 3, t1 = 16777216;
  track.Keys().Append(TAnimKey(std::array{identity.x, identity.y, identity.z, identity.w}, t0));
  track.Keys().Append(TAnimKey(std::array{turned.x, turned.y, turned.z, turned.w}, t1));
  const double t = t0 + 0.25 * (double(t1) - t0);
  ASSERT_TRUE(track.Evaluate(t));
  const TQuat4f q = TQuaternion::Slerp(identity, turned, (t - t0) / (double(t1) - t0));
  EXPECT_EQ(float(track.Value(0)), q.x);
  EXPECT_EQ(float(track.Value(1)), q.y);
  EXPECT_EQ(float(track.Value(2)), q.z);
  EXPECT_EQ(float(track.Value(3)), q.w);
}

TEST(Anim, KeysShorterThanTheTrackCountAsZero) {
  const float one[] = {4};
  const float three[] = {8, 2, 6};
  TAnim linear;
  linear.SetComponents(3);
  linear.Mode = amLinear;
  linear.Keys().Append(TAnimKey(one, 0));
  linear.Keys().Append(TAnimKey(three, 2));
  ASSERT_TRUE(linear.Evaluate(1));
  EXPECT_NEAR(linear.Value(0), 6, 1e-9);
  EXPECT_NEAR(linear.Value(1), 1, 1e-9);
  EXPECT_NEAR(linear.Value(2), 3, 1e-9);
  EXPECT_EQ(linear.Value(3), 0);

  // Recomputed tangents go only where the key has the component.
  TAnim spline;
  spline.SetComponents(3);
  spline.Mode = amCatmullRom;
  spline.RecomputeTangents = true;
  spline.Keys().Append(TAnimKey(one, 0));
  spline.Keys().Append(TAnimKey(three, 2));
  ASSERT_TRUE(spline.Evaluate(1));
  EXPECT_EQ(spline.Keys().Get(0)->GetComponents(), 1);
  EXPECT_FLOAT_EQ(spline.Keys().Get(0)->Values[0].OutTangent, 2);
  EXPECT_FLOAT_EQ(spline.Keys().Get(1)->Values[2].InTangent, 3);
}

TEST(Anim, ScaleStretchesTimesAndOneOrAllComponents) {
  TAnim track;
  track.SetComponents(2);
  track.Mode = amLinear;
  const float a[] = {1, 2}, b[] = {3, 4};
  track.Keys().Append(TAnimKey(a, 2));
  track.Keys().Append(TAnimKey(b, 4));
  track.Scale(1, 0.5, 10);
  EXPECT_EQ(track.Keys().Get(0)->Time, 1);
  EXPECT_EQ(track.Keys().Get(1)->Time, 2);
  EXPECT_EQ(track.Keys().Get(1)->Values[0].Value, 3);
  EXPECT_EQ(track.Keys().Get(1)->Values[1].Value, 40);
  track.Scale(-1, 1, 2);
  EXPECT_EQ(track.Keys().Get(0)->Values[0].Value, 2);
  EXPECT_EQ(track.Keys().Get(0)->Values[1].Value, 40);
}

TEST(AnimKeyList, OwnsKeysMadeWithItsComponentCount) {
  TAnimKeyList keys;
  keys.SetComponents(3);
  TAnimKey& first = keys.Add();
  EXPECT_EQ(first.GetComponents(), 3);
  EXPECT_EQ(first.Values[2].Value, 0);
  keys.SetComponents(5);  // not while keys exist
  EXPECT_EQ(keys.GetComponents(), 3);
  EXPECT_EQ(keys.Get(0), &first);
  EXPECT_EQ(keys.Get(1), nullptr);
  EXPECT_EQ(keys.Get(-1), nullptr);

  TAnim track;
  track.SetComponents(2);
  track.Keys().Add();
  track.SetComponents(4);  // the key list keeps its count once filled
  EXPECT_EQ(track.Keys().GetComponents(), 2);
  EXPECT_EQ(track.GetComponents(), 4);
}

TEST(CtrlTracks, PositionOnlyKind) {
  const float keys[] = {1, 2, 3, 4, 5, 6};
  const TCtrlTracks tracks = BuildCtrlTracks(2, 3, 10, keys);
  ASSERT_TRUE(tracks.Position);
  EXPECT_FALSE(tracks.Rotation);
  const TAnim& position = *tracks.Position;
  EXPECT_EQ(position.Mode, amLinear);
  EXPECT_TRUE(position.RecomputeTangents);
  EXPECT_EQ(position.GetComponents(), 3);
  ASSERT_EQ(position.Keys().Count(), 2);
  EXPECT_EQ(position.Keys().Get(0)->Time, 0);
  EXPECT_EQ(position.Keys().Get(1)->Time, 10);
  EXPECT_EQ(position.Keys().Get(1)->Values[2].Value, 6);
  tracks.Position->Evaluate(5);
  EXPECT_NEAR(tracks.Position->Value(0), 2.5, 1e-9);
}

TEST(CtrlTracks, RotationKeysAreUnitAndInOneHemisphere) {
  const float s = std::sqrt(0.5f);
  // Floats per key: position x, y, z; quaternion x, y, z, w; one unread float.
  const float keys[] = {
      0, 0, 0, 0, 0, 0.5f, 0.5f, 99,  // non-unit: 120 degrees about z
      1, 1, 1, 0, 0, -s,   -s,   99,  // 90 degrees about z, stored negated
      2, 2, 2, 0, 0, 0,    -1,   99,  // identity, stored negated
  };
  const TCtrlTracks tracks = BuildCtrlTracks(4, 8, 5, keys);
  ASSERT_TRUE(tracks.Position);
  ASSERT_TRUE(tracks.Rotation);
  EXPECT_EQ(tracks.Position->Mode, amTcb);
  EXPECT_EQ(tracks.Rotation->Mode, amSlerp);
  EXPECT_TRUE(tracks.Rotation->RecomputeTangents);
  ASSERT_EQ(tracks.Rotation->Keys().Count(), 3);

  const struct {
    float x, y, z, w;
  } expected[] = {
      {0, 0, std::sqrt(0.75f), 0.5f},  // unit, same rotation
      {0, 0, s, s},                    // flipped to the first key's side
      {0, 0, 0, 1},                    // opposite the second key's unit form: flipped back
  };
  for (int i = 0; i < 3; ++i) {
    const TAnimKey& key = *tracks.Rotation->Keys().Get(i);
    EXPECT_EQ(key.Time, 5.0f * i);
    EXPECT_NEAR(key.Values[0].Value, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(key.Values[1].Value, expected[i].y, 1e-5) << i;
    EXPECT_NEAR(key.Values[2].Value, expected[i].z, 1e-5) << i;
    EXPECT_NEAR(key.Values[3].Value, expected[i].w, 1e-5) << i;
  }
}

TEST(CtrlTracks, UnknownKindsAndShortKeysBuildNothingUnsafe) {
  const float keys[] = {1, 2, 3, 4, 5, 6};
  const struct {
    int32_t kind, floatsPerKey;
    bool position, rotation;
  } cases[] = {
      {3, 3, false, false}, {1, 3, false, false}, {2, 2, false, false},
      {2, 0, false, false}, {4, 3, true, false},  {4, 6, true, false},
  };
  for (const auto& c : cases) {
    const TCtrlTracks tracks = BuildCtrlTracks(c.kind, c.floatsPerKey, 1, keys);
    EXPECT_EQ(bool(tracks.Position), c.position) << c.kind << "/" << c.floatsPerKey;
    EXPECT_EQ(bool(tracks.Rotation), c.rotation) << c.kind << "/" << c.floatsPerKey;
  }
}

}  // namespace
}  // namespace nt
