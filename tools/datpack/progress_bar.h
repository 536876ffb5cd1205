// A one-line progress bar on standard error, drawn only when it is a terminal.
#pragma once

#include <string>

namespace nt::datpack {

class TProgressBar {
 public:
  TProgressBar();
  ~TProgressBar();
  TProgressBar(const TProgressBar&) = delete;
  TProgressBar& operator=(const TProgressBar&) = delete;

  void Show(const std::string& status, int percent);

 private:
  bool enabled_;
  bool drawn_ = false;
  int lastPercent_ = -1;
  std::string lastStatus_;
};

}  // namespace nt::datpack
