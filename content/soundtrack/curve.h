// A value that moves over the song: straight lines between breakpoints, held
// flat before the first and after the last.
#pragma once

#include <utility>
#include <vector>

namespace nt::soundtrack {

class TCurve {
 public:
  // Exponential curves move by equal ratios per second, as pitch and cutoff are heard.
  enum class TShape { Linear, Exponential };

  TCurve(TShape shape, std::vector<std::pair<double, double>> secondsAndValues);
  double At(double seconds) const;

 private:
  TShape shape_;
  std::vector<std::pair<double, double>> points_;
};

}  // namespace nt::soundtrack
