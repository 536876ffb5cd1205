/*
 * Turns the shared parser's options into TOptions. TReader takes the options in order and checks
 * each value with a small parser for numbers, sizes, clock times, second lists or debug-log
 * addresses. Once every value has passed, it checks which options may go together. Only the first
 * failure is kept, and handling stops there. DemoProgram gives the parser its option names, forms
 * and help text, and ReadOptions runs one TReader over the parsed arguments.
 */
#include "shell/command_line.h"

#include "shell/frame_span.h"
#include "shell/video_encoder.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace nt {
namespace {

// The whole string must parse, or the result is empty: "30" gives 30, while "30x" and "" give
// nothing. A leading '+' or space also fails, because from_chars accepts neither.
template <class T>
std::optional<T> Number(std::string_view s) {
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// "WxH" with both sides in 1..16384.
bool ParseSize(std::string_view s, int& width, int& height) {
  // Splits at the first 'x'. "800x600" gives 800 and 600. "800x600x2" fails, because "600x2" is
  // not a whole number.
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
bool ParseClock(std::string_view s, TTimeOfDay& t) {
  // The layout is fixed, with colons at 2 and 5 and the dot at 8. "07:05:30.250" becomes {7, 5,
  // 30, 250}.
  if (s.size() != 12 || s[2] != ':' || s[5] != ':' || s[8] != '.') return false;
  const auto h = Number<int>(s.substr(0, 2)), m = Number<int>(s.substr(3, 2));
  const auto sec = Number<int>(s.substr(6, 2)), ms = Number<int>(s.substr(9, 3));
  if (!h || !m || !sec || !ms || *h > 23 || *m > 59 || *sec > 59) return false;
  t = {*h, *m, *sec, *ms};
  return true;
}

// A day of show time is far past the soundtrack's end, and keeps every frame
// number and the seeking before it within reach.
constexpr double kMaxShowSeconds = 24 * 60 * 60;

bool ParseSeconds(std::string_view s, double& out) {
  const auto v = Number<double>(s);
  // The range test is written negated so that a NaN, which from_chars can read, fails both
  // comparisons and is rejected. "inf" fails as well, being above the limit.
  if (!v || !(*v >= 0 && *v <= kMaxShowSeconds)) return false;
  out = *v;
  return true;
}

// "12,20" gives {12, 20}. A trailing comma ("12,") fails on the empty remainder, a leading one
// fails on the empty first item, and an empty string fails because nothing was added.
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

// "HOST", "HOST:PORT", "[IPV6]" or "[IPV6]:PORT"; an IPv6 address with no port
// may also stand bare. The viewer also takes PORT + 1 and PORT + 2.
bool ParseDebugLog(std::string_view s, TDebugLogAddress& address) {
  // "[::1]:4000" gives host ::1 and port 4000, and "box:4000" gives host box and port 4000. "::1"
  // has more than one colon, so all of it is the host. With no port, the address keeps its default
  // port. The port stops at 65533 so that PORT + 2 still fits in 16 bits.
  std::string_view host = s;
  std::optional<std::string_view> port;
  if (s.starts_with('[')) {
    const size_t close = s.find(']');
    if (close == std::string_view::npos) return false;
    host = s.substr(1, close - 1);
    const std::string_view rest = s.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return false;
      port = rest.substr(1);
    }
  } else if (std::count(s.begin(), s.end(), ':') == 1) {
    const size_t colon = s.find(':');
    host = s.substr(0, colon);
    port = s.substr(colon + 1);
  }
  if (host.empty()) return false;
  if (port) {
    const auto n = Number<int>(*port);
    if (!n || *n < 1 || *n > 65533) return false;
    address.port = uint16_t(*n);
  }
  address.host = std::string(host);
  return true;
}

bool ParseFps(std::string_view s, int& fps) {
  const auto n = Number<int>(s);
  if (!n || *n < 1 || *n > 1000) return false;
  fps = *n;
  return true;
}

// Option scans this list first, so a mode option never reaches the other branches.
constexpr struct {
  std::string_view option;
  TRunMode mode;
} kModes[] = {
    {"capture", TRunMode::Capture},
    {"video", TRunMode::Video},
    {"sheet", TRunMode::Sheet},
    {"bench", TRunMode::Bench},
};

class TReader {
 public:
  explicit TReader(const cli::TArguments& arguments) : arguments_(arguments) {}

  // Options are handled in the order the arguments hold them. Once one fails, the rest are skipped
  // and CheckCombination does not run.
  TParsedCommandLine Run() {
    for (const auto& [name, value] : arguments_.options) {
      if (result_.ok) Option(name, value);
    }
    if (result_.ok) CheckCombination();
    return result_;
  }

 private:
  // Only the first message survives, so the error names the first bad option.
  void Fail(std::string message) {
    if (!result_.ok) return;
    result_.ok = false;
    result_.error = std::move(message);
  }

  void Option(const std::string& name, const std::string& value) {
    TOptions& o = result_.options;
    const auto check = [&](bool valid) {
      if (!valid) Fail("invalid value for --" + name + ": " + value);
    };
    for (const auto& m : kModes) {
      if (name != m.option) continue;
      // A second, different mode fails. Repeating the same mode passes, and the later path wins:
      // "--video a.mp4 --video b.mp4" writes b.mp4.
      if (o.mode != TRunMode::Show && o.mode != m.mode) return Fail("--" + name + " cannot be combined with another mode");
      o.mode = m.mode;
      // --bench takes no value, so there is no path to check.
      if (m.mode != TRunMode::Bench) {
        // "--capture --fps 60" took "--fps" for the folder.
        check(!value.empty() && !value.starts_with("--"));
        o.outputPath = value;
      }
      return;
    }
    // A name matching none of the branches below leaves the options unchanged.
    if (name == "window") {
      check(ParseSize(value, o.windowWidth, o.windowHeight));
      o.windowed = true;
    } else if (name == "fps") {
      check(ParseFps(value, o.fps));
    } else if (name == "from") {
      check(ParseSeconds(value, o.from));
    } else if (name == "to") {
      check(ParseSeconds(value, o.to));
    } else if (name == "size") {
      check(ParseSize(value, o.width, o.height));
    } else if (name == "clock") {
      check(ParseClock(value, o.clock));
    } else if (name == "at") {
      check(ParseTimes(value, o.sheetTimes));
    } else if (name == "fullscreen") {
      o.fullscreen = true;
    } else if (name == "display") {
      const auto n = Number<int>(value);
      check(n && *n >= 0 && *n < 64);
      if (n) o.display = *n;
    } else if (name == "vsync") {
      // 2 marks a word other than on, off or adaptive, and the check below rejects it.
      const int interval = value == "on" ? 1 : value == "off" ? 0 : value == "adaptive" ? -1 : 2;
      check(interval != 2);
      o.swapInterval = interval;
    } else if (name == "start") {
      check(ParseSeconds(value, o.start));
    } else if (name == "loop") {
      o.loop = true;
    } else if (name == "debug-log") {
      check(ParseDebugLog(value, o.debugLog));
    } else if (name == "overwrite") {
      o.overwrite = true;
    } else if (name == "json") {
      o.json = true;
    }
  }

  // Options that only make sense with a mode that reads them.
  void CheckCombination() {
    const TRunMode mode = result_.options.mode;
    // Goes by whether an option was given, not by its value. Each given option fails unless the
    // chosen mode is one of those listed.
    const auto needs = [&](std::initializer_list<std::string_view> options, std::initializer_list<TRunMode> modes,
                           std::string_view modeNames) {
      for (std::string_view option : options) {
        if (!arguments_.Has(option)) continue;
        bool allowed = false;
        for (TRunMode m : modes) allowed |= m == mode;
        if (!allowed) Fail("--" + std::string(option) + " needs " + std::string(modeNames));
      }
    };
    needs({"fps", "size", "clock"}, {TRunMode::Capture, TRunMode::Video, TRunMode::Sheet}, "--capture, --video or --sheet");
    needs({"from", "to", "overwrite"}, {TRunMode::Capture, TRunMode::Video}, "--capture or --video");
    needs({"at"}, {TRunMode::Sheet}, "--sheet");
    needs({"json"}, {TRunMode::Bench}, "--bench");
    // Any offline mode rejects all of these, and only the first one found is reported.
    for (std::string_view option : {"window", "fullscreen", "display", "vsync", "start", "loop"})
      if (arguments_.Has(option) && mode != TRunMode::Show)
        return Fail("--" + std::string(option) + " is for the live show, not for offline rendering");
    if (arguments_.Has("window") && arguments_.Has("fullscreen")) return Fail("--window and --fullscreen exclude each other");
    if (arguments_.Has("display") && !arguments_.Has("window") && !arguments_.Has("fullscreen"))
      return Fail("--display needs --window or --fullscreen");
    const TOptions& o = result_.options;
    // The frame-count check covers only capture and video. --sheet places its frames with --at
    // instead.
    if (o.from > o.to) return Fail("--from must not be later than --to");
    if ((mode == TRunMode::Capture || mode == TRunMode::Video) && FrameSpan(o.from, o.to, o.fps).Count() == 0)
      return Fail("--from and --to hold no frame at " + std::to_string(o.fps) + " fps");
    if (mode == TRunMode::Video && !TVideoEncoder::ContainerOf(o.outputPath))
      return Fail("--video wants a file ending in .mp4, .mkv or .mov: " + o.outputPath);
    // H.264 in 4:2:0 halves the colour planes.
    if (mode == TRunMode::Video && (o.width % 2 != 0 || o.height % 2 != 0))
      return Fail("--size for --video needs an even width and height");
  }

  // Only a reference is held, so the arguments must outlive the reader. ReadOptions keeps the
  // reader as a temporary for this reason.
  const cli::TArguments& arguments_;
  TParsedCommandLine result_;
};

}  // namespace

// Each usage line shows one mode with the options it accepts, matching the combinations
// CheckCombination enforces.
cli::TProgram DemoProgram() {
  return {"novatundra",
          {"[--window WxH | --fullscreen] [--display N] [--vsync on|off|adaptive] [--start S] [--loop]",
           "--video FILE [--fps N] [--from S] [--to S] [--size WxH] [--clock HH:MM:SS.mmm] [--overwrite]",
           "--capture DIR [--fps N] [--from S] [--to S] [--size WxH] [--clock HH:MM:SS.mmm] [--overwrite]",
           "--sheet FILE.png [--at S1,S2,...] [--size WxH] [--clock HH:MM:SS.mmm]",
           "--bench [--json]"},
          "With no options the show runs full screen until Escape. The offline modes render\n"
          "with a fixed frame step, so the same command gives the same frames.",
          {
              {"window", "WxH", "a normal window of that client size, no display-mode switch"},
              {"fullscreen", "", "the whole display at its own resolution, the picture 4:3 between black bars"},
              {"display", "N", "the display the window or full screen opens on (0 the first)"},
              {"vsync", "on|off|adaptive", "wait for the display's refresh between frames (default: the driver's)"},
              {"start", "S", "begin the live show at show second S"},
              {"loop", "", "start the show over from 0 when the soundtrack ends"},
              {"debug-log", "HOST[:PORT]", "where the debug log looks for its viewer (default localhost:4343)"},
              {"video", "FILE", "render offline into an H.264 + AAC video (.mp4, .mkv or .mov) with ffmpeg"},
              {"capture", "DIR", "render offline and write DIR/frame_NNNNN.png and DIR/soundtrack.wav"},
              {"sheet", "FILE", "render offline and write one contact sheet of the frames at --at"},
              {"bench", "", "render 0..150 s offline at 60 fps and print each timeline segment's frame cost"},
              {"fps", "N", "frames per show second (default 30)"},
              {"from", "S", "first show second written (default 0)"},
              {"to", "S", "last show second written (default 160)"},
              {"size", "WxH", "picture size (default 800x600)"},
              {"clock", "HH:MM:SS.mmm", "time of day the show's random reseed sees (default 00:00:00.000)"},
              {"overwrite", "", "replace the frames, soundtrack or video an earlier run left there"},
              {"at", "S1,S2,...", "contact-sheet moments (default 12,20,45,60,75,85,92,100,130,145)"},
              {"json", "", "print the benchmark's figures as JSON"},
          },
          0,
          0};
}

// Builds a reader over the arguments, runs it once and returns its result by value.
TParsedCommandLine ReadOptions(const cli::TArguments& arguments) { return TReader(arguments).Run(); }

}  // namespace nt
