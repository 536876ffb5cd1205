#include "shell/command_line.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace nt {
namespace {

template <class T>
std::optional<T> Number(std::string_view s) {
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// "WxH" with both sides in 1..16384.
bool ParseSize(std::string_view s, int& width, int& height) {
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = Number<int>(s.substr(0, x));
  const auto h = Number<int>(s.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return false;
  width = *w;
  height = *h;
  return true;
}

// "HH:MM:SS.mmm"
bool ParseClock(std::string_view s, platform::TTimeOfDay& t) {
  if (s.size() != 12 || s[2] != ':' || s[5] != ':' || s[8] != '.') return false;
  const auto h = Number<int>(s.substr(0, 2)), m = Number<int>(s.substr(3, 2));
  const auto sec = Number<int>(s.substr(6, 2)), ms = Number<int>(s.substr(9, 3));
  if (!h || !m || !sec || !ms || *h > 23 || *m > 59 || *sec > 59) return false;
  t = {*h, *m, *sec, *ms};
  return true;
}

bool ParseSeconds(std::string_view s, double& out) {
  const auto v = Number<double>(s);
  if (!v || !std::isfinite(*v) || *v < 0) return false;
  out = *v;
  return true;
}

bool ParseTimes(std::string_view s, std::vector<double>& out) {
  out.clear();
  while (!s.empty()) {
    const size_t comma = s.find(',');
    double v = 0;
    if (!ParseSeconds(s.substr(0, comma), v)) return false;
    out.push_back(v);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
    if (s.empty()) return false;
  }
  return !out.empty();
}

class TParser {
 public:
  explicit TParser(std::span<const std::string_view> args) : args_(args) {}

  TParsedCommandLine Run() {
    while (at_ < args_.size() && result_.ok) Option(args_[at_++]);
    if (result_.ok) CheckCombination();
    return result_;
  }

 private:
  void Fail(std::string message) {
    if (!result_.ok) return;
    result_.ok = false;
    result_.error = std::move(message);
  }

  std::optional<std::string_view> Value(std::string_view option) {
    if (at_ >= args_.size()) {
      Fail(std::string(option) + " needs a value");
      return std::nullopt;
    }
    return args_[at_++];
  }

  void Mode(TRunMode mode, std::string_view option) {
    if (result_.options.mode != TRunMode::Show && result_.options.mode != mode)
      Fail(std::string(option) + " cannot be combined with another mode");
    result_.options.mode = mode;
    seen_.push_back(option);
  }

  void Option(std::string_view arg) {
    TOptions& o = result_.options;
    const auto bad = [&](std::string_view what) {
      Fail("invalid value for " + std::string(arg) + ": " + std::string(what));
    };
    if (arg == "--help" || arg == "-h") {
      Mode(TRunMode::Help, arg);
    } else if (arg == "--window") {
      if (auto v = Value(arg); v && !ParseSize(*v, o.windowWidth, o.windowHeight)) bad(*v);
      o.windowed = true;
    } else if (arg == "--capture" || arg == "--sheet") {
      Mode(arg == "--capture" ? TRunMode::Capture : TRunMode::Sheet, arg);
      if (auto v = Value(arg)) {
        if (v->empty() || v->starts_with("--")) bad(*v);
        o.outputPath = std::string(*v);
      }
    } else if (arg == "--bench") {
      Mode(TRunMode::Bench, arg);
    } else if (arg == "--json") {
      o.json = true;
      seen_.push_back(arg);
    } else if (arg == "--fps") {
      if (auto v = Value(arg)) {
        const auto n = Number<int>(*v);
        if (!n || *n < 1 || *n > 1000) bad(*v);
        else o.fps = *n;
      }
      seen_.push_back(arg);
    } else if (arg == "--from" || arg == "--to") {
      if (auto v = Value(arg); v && !ParseSeconds(*v, arg == "--from" ? o.from : o.to)) bad(*v);
      seen_.push_back(arg);
    } else if (arg == "--size") {
      if (auto v = Value(arg); v && !ParseSize(*v, o.width, o.height)) bad(*v);
      seen_.push_back(arg);
    } else if (arg == "--clock") {
      if (auto v = Value(arg); v && !ParseClock(*v, o.clock)) bad(*v);
      seen_.push_back(arg);
    } else if (arg == "--at") {
      if (auto v = Value(arg); v && !ParseTimes(*v, o.sheetTimes)) bad(*v);
      seen_.push_back(arg);
    } else {
      Fail("unknown option " + std::string(arg));
    }
  }

  bool Seen(std::string_view option) const {
    for (auto s : seen_)
      if (s == option) return true;
    return false;
  }

  // Options that only make sense with a mode that reads them.
  void CheckCombination() {
    const TRunMode mode = result_.options.mode;
    const bool offline = mode == TRunMode::Capture || mode == TRunMode::Sheet;
    for (std::string_view option : {"--fps", "--size", "--clock"})
      if (Seen(option) && !offline) return Fail(std::string(option) + " needs --capture or --sheet");
    for (std::string_view option : {"--from", "--to"})
      if (Seen(option) && mode != TRunMode::Capture) return Fail(std::string(option) + " needs --capture");
    if (Seen("--at") && mode != TRunMode::Sheet) return Fail("--at needs --sheet");
    if (Seen("--json") && mode != TRunMode::Bench) return Fail("--json needs --bench");
    if (result_.options.windowed && mode != TRunMode::Show) return Fail("--window cannot be combined with offline rendering");
    if (result_.options.from > result_.options.to) Fail("--from must not be later than --to");
  }

  std::span<const std::string_view> args_;
  size_t at_ = 0;
  std::vector<std::string_view> seen_;
  TParsedCommandLine result_;
};

}  // namespace

TParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) { return TParser(args).Run(); }

std::string Usage() {
  return "usage: novatundra [--window WxH]\n"
         "       novatundra --capture DIR [--fps N] [--from S] [--to S] [--size WxH] [--clock HH:MM:SS.mmm]\n"
         "       novatundra --sheet FILE.png [--at S1,S2,...] [--size WxH] [--clock HH:MM:SS.mmm]\n"
         "       novatundra --bench [--json]\n"
         "       novatundra --help\n"
         "\n"
         "With no options the show runs full screen until Escape.\n"
         "  --window WxH   a normal window of that client size, no display-mode switch\n"
         "  --capture DIR  render offline at a fixed frame rate (default 30) and write\n"
         "                 DIR/frame_NNNNN.png for show seconds S..to (default 0..160, 800x600)\n"
         "  --sheet FILE   render offline and write one contact sheet of the frames at the\n"
         "                 given show seconds (default 8,20,45,60,75,85,92,100,130,145)\n"
         "  --bench        render 0..150 s offline at 60 fps and print each timeline segment's\n"
         "                 frame cost (median, 99th percentile, maximum in ms); --json for JSON\n";
}

}  // namespace nt
