/*
 * Mixes every rendered part into one stereo buffer as long as the song. TDesk renders each part
 * into its own buffer, ducks it with the kick-driven envelope, then adds it to the mix and to the
 * reverb and delay sends. Finish must come last: it turns the delay send into echoes, feeds those
 * into both the mix and the reverb, adds the ducked reverb, and moves the mix out.
 */
#include "mixdown.h"

#include <functional>

#include "instruments.h"
#include "ping_pong_delay.h"
#include "reverb.h"
#include "sidechain.h"
#include "song_form.h"

namespace nt::soundtrack {
namespace {

struct TChannelStrip {
  float gain;
  float pump;    // sidechain depth
  float reverb;  // send levels
  float delay;
};

class TDesk {
 public:
  explicit TDesk(const TScore& score)
      : frames_(ToSample(score.length)),
        pump_(DuckingEnvelope(score.kick, frames_)),
        mix_(frames_),
        reverbSend_(frames_),
        delaySend_(frames_) {}

  void Channel(const std::function<void(TStereoBuffer&)>& render, const TChannelStrip& strip) {
    TStereoBuffer part(frames_);
    render(part);
    // Ducking happens before the sends are taken, so the reverb and delay pump along with the dry
    // signal.
    if (strip.pump > 0.0f) Duck(part, pump_, strip.pump);
    mix_.Mix(part, strip.gain);
    // Send levels are multiplied by the channel gain, so turning a channel down also lowers what
    // it sends.
    if (strip.reverb > 0.0f) reverbSend_.Mix(part, strip.gain * strip.reverb);
    if (strip.delay > 0.0f) delaySend_.Mix(part, strip.gain * strip.delay);
  }

  TStereoBuffer Finish() {
    // Dotted-eighth echoes: they fall between the beats instead of on them.
    const TStereoBuffer echoes = PingPongDelay(delaySend_, {0.75 * kBarSeconds / 4.0, 0.38f});
    mix_.Mix(echoes, 1.0f);
    // Echoes also go to the reverb, so they must be computed before Reverb runs.
    reverbSend_.Mix(echoes, 0.4f);
    TStereoBuffer room = Reverb(reverbSend_, {});
    // The reverb return is ducked a second time, at depth 0.3.
    Duck(room, pump_, 0.3f);
    mix_.Mix(room, 1.0f);
    return std::move(mix_);
  }

 private:
  std::size_t frames_;
  std::vector<float> pump_;
  TStereoBuffer mix_, reverbSend_, delaySend_;
};

}  // namespace

TStereoBuffer Mixdown(const TScore& s) {
  TDesk desk(s);
  // A channel that renders one part of the score (notes or hits) with its instrument.
  const auto play = [](auto render, const auto& part) {
    // The part is held by reference and rendered at once inside Channel, so each part of the score
    // only needs to live through that call.
    return [render, &part](TStereoBuffer& out) { render(part, out); };
  };

  desk.Channel(play(RenderKicks, s.kick), {1.0f, 0.0f, 0.0f, 0.0f});
  desk.Channel(play(RenderSnares, s.snare), {1.0f, 0.0f, 0.25f, 0.0f});
  desk.Channel(play(RenderClaps, s.clap), {1.0f, 0.0f, 0.3f, 0.0f});
  desk.Channel(play(RenderClosedHats, s.closedHat), {1.0f, 0.0f, 0.05f, 0.0f});
  desk.Channel(play(RenderOpenHats, s.openHat), {1.0f, 0.2f, 0.1f, 0.0f});
  desk.Channel(play(RenderShakers, s.shaker), {1.0f, 0.0f, 0.1f, 0.0f});
  desk.Channel(play(RenderCrashes, s.crash), {1.0f, 0.0f, 0.15f, 0.0f});
  desk.Channel(play(RenderToms, s.tom), {1.0f, 0.0f, 0.25f, 0.0f});
  desk.Channel(play(RenderImpacts, s.impact), {1.0f, 0.0f, 0.1f, 0.0f});
  desk.Channel([&s](TStereoBuffer& out) { RenderSweeps(s.sweeps, out); }, {1.0f, 0.0f, 0.3f, 0.0f});

  desk.Channel([&s](TStereoBuffer& out) { RenderPad(s.pad, s.padCutoff, s.padLevel, out); }, {1.0f, 0.6f, 0.3f, 0.0f});
  desk.Channel(play(RenderBass, s.bass), {1.0f, 0.5f, 0.0f, 0.0f});
  desk.Channel(play(RenderPluck, s.pluck), {1.0f, 0.4f, 0.25f, 0.25f});
  desk.Channel(play(RenderKeys, s.keys), {1.0f, 0.3f, 0.35f, 0.15f});
  desk.Channel(play(RenderLead, s.lead), {1.0f, 0.15f, 0.3f, 0.3f});
  // The high lead uses the same voice at 0.35 gain, with heavier reverb and delay sends than the
  // main lead.
  desk.Channel(play(RenderLead, s.leadHigh), {0.35f, 0.15f, 0.4f, 0.4f});
  return desk.Finish();
}

}  // namespace nt::soundtrack
