/*
 * Produces only the echoes. The input, summed to mono, enters the left line alone. Each line's
 * output, low-passed and scaled by feedback, feeds the other line, so the echoes alternate sides.
 */
#include "ping_pong_delay.h"

#include <vector>

#include "state_variable_filter.h"

namespace nt::soundtrack {

TStereoBuffer PingPongDelay(const TStereoBuffer& input, const TDelaySettings& settings) {
  TStereoBuffer echoes(input.Frames());
  const std::size_t length = ToSample(settings.seconds);
  std::vector<float> lineLeft(length, 0.0f), lineRight(length, 0.0f);
  TStateVariableFilter darkenLeft, darkenRight;
  darkenLeft.Set(settings.dampingHz, 0.7);
  darkenRight.Set(settings.dampingHz, 0.7);
  std::size_t index = 0;
  for (std::size_t i = 0; i < input.Frames(); ++i) {
    // Reading before writing means a sample comes back exactly length frames later.
    const float fromLeft = lineLeft[index], fromRight = lineRight[index];
    const float mono = 0.5f * (input.left[i] + input.right[i]);
    // The first echo appears on the left after one delay, and its copy appears on the right after
    // two.
    lineLeft[index] = mono + darkenRight.LowPass(fromRight) * settings.feedback;
    lineRight[index] = darkenLeft.LowPass(fromLeft) * settings.feedback;
    echoes.left[i] = fromLeft;
    echoes.right[i] = fromRight;
    if (++index == length) index = 0;
  }
  return echoes;
}

}  // namespace nt::soundtrack
