#include "shell/effect_roster.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <typeindex>
#include <vector>

#include "effects/effects.h"
#include "resources/image_decoder.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

// What one initialisation received, and how many effects existed by then.
struct TStart {
  std::type_index effect;
  I3dDevice* device;
  I3dContext* context;
  I3dRender* render;
  int created;
  bool operator==(const TStart&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TStart& s) {
  return out << s.effect.name() << " (" << s.device << ", " << s.context << ", " << s.render << ") after "
             << s.created;
}

// The thirteen effects come one by one, each initialised right after it is
// made: the first four with the device only, the rest with the main context
// as well, and the spirals also with the context's render view.
TEST(CreateEffects, MakesAndInitialisesTheThirteenInStartUpOrderWithTheirArguments) {
  test::TGLRecorder rec;
  const test::TRecordingSetup setup = test::MakeRecordingSetup(800, 600, DataFilePictures());
  TEffectRoster roster;
  const std::vector<std::unique_ptr<TDemoEff>*> slots = {
      &roster.blobBack, &roster.bubbleFront, &roster.strangeBlob, &roster.strangeLine, &roster.blobText,
      &roster.vLines,   &roster.spirals,     &roster.spiralText,  &roster.shade,       &roster.floater,
      &roster.letters,  &roster.bubblor,     &roster.overlay};
  const auto created = [&] {
    int n = 0;
    for (const auto* slot : slots) n += *slot != nullptr;
    return n;
  };
  std::vector<TStart> starts;
  CreateEffects(roster, setup.device.get(), setup.context.get(),
                [&](TDemoEff& effect, I3dDevice* device, I3dContext* context, I3dRender* render) {
                  starts.push_back({typeid(effect), device, context, render, created()});
                });

  I3dDevice* d = setup.device.get();
  I3dContext* c = setup.context.get();
  I3dRender* r = QueryAs<I3dRender>(setup.context).get();
  const std::vector<TStart> expected = {
      {typeid(TblobBack), d, nullptr, nullptr, 1},   {typeid(TBubbleFront), d, nullptr, nullptr, 2},
      {typeid(TStrangeBlob), d, nullptr, nullptr, 3}, {typeid(TStrangeLine), d, nullptr, nullptr, 4},
      {typeid(Tblobtext), d, c, nullptr, 5},          {typeid(TVLines), d, c, nullptr, 6},
      {typeid(TSpirals), d, c, r, 7},                 {typeid(TSpiralText), d, c, nullptr, 8},
      {typeid(TShade), d, c, nullptr, 9},             {typeid(TFloater), d, c, nullptr, 10},
      {typeid(TLetters), d, c, nullptr, 11},          {typeid(TBubblor), d, c, nullptr, 12},
      {typeid(Toverlay), d, c, nullptr, 13},
  };
  EXPECT_EQ(starts, expected);
  // Each slot keeps the effect made for it.
  for (size_t i = 0; i < slots.size(); ++i) {
    ASSERT_TRUE(*slots[i]);
    EXPECT_EQ(std::type_index(typeid(**slots[i])), expected[i].effect) << i;
  }
}

}  // namespace
}  // namespace nt
