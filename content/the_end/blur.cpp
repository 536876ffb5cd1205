/*
 * Spreads a mask by running a box blur along every row and then along every column, three times
 * over. Each pass reads one buffer and writes the other, so no pass reads a value it has already
 * changed in that pass.
 */
#include "blur.h"

#include <algorithm>

namespace the_end {
namespace {

// One box blur along rows (step 1) or columns (step width); edges clamp.
void BoxPass(const std::vector<float>& in, std::vector<float>& out, int lines, int length,
             int lineStride, int step, int radius) {
  const float scale = 1.0f / float(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    const float* src = in.data() + size_t(line) * size_t(lineStride);
    float* dst = out.data() + size_t(line) * size_t(lineStride);
    auto sample = [&](int i) { return src[size_t(std::clamp(i, 0, length - 1)) * size_t(step)]; };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += sample(i);
    for (int i = 0; i < length; ++i) {
      dst[size_t(i) * size_t(step)] = sum * scale;
      // This is a running sum: the sample entering the window is added and the one leaving is
      // dropped, so each output costs two reads whatever the radius. With radius 2 and length 5,
      // output 4 averages indices 2..6, which clamp to 2,3,4,4,4.
      sum += sample(i + radius + 1) - sample(i - radius);
    }
  }
}

}  // namespace

TMask Blurred(const TMask& mask, int radius) {
  // BoxPass writes every element of its output, so b only needs the right size. a ends each round
  // holding the column-blurred values.
  TMask a = mask, b = mask;
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(a.values, b.values, a.height, a.width, a.width, 1, radius);
    BoxPass(b.values, a.values, a.width, a.height, 1, a.width, radius);
  }
  return a;
}

}  // namespace the_end
