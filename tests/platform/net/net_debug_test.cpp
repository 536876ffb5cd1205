/*
 * Tests TDebug against TTestViewer, a fake viewer. Text commands travel as CR LF lines on a stream
 * connection, and values go as fixed-layout datagrams whose block changes are announced on a
 * counter channel. The fixture captures every debugger-output line, so each test states exactly
 * what was reported locally. After InitNet fails, nothing is sent or printed, apart from the one
 * init failure line. After a working viewer goes away, the next failing call logs kFallingBack,
 * and from then on text goes to the debugger output and values are dropped.
 */
#include "platform/net/net_debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/net_test_viewer.h"
#include "platform/debugger_output.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_listener.h"

namespace nt {
namespace {

using namespace std::chrono_literals;
using test::TBytes;
using test::TTestViewer;

// Short limits, so tests that run into a failed connect or an unanswered wait finish quickly.
constexpr TNetDebugLimits kQuickLimits{200ms, 200ms};
// These are the exact lines TDebug writes to the debugger output: the first when InitNet fails,
// the second when it switches to the fallback after a send fails.
const std::string kCannotInit = "Can't init Debug Net-mode";
const std::string kFallingBack = "Error in Net, fallback to system";

TBytes Bytes(std::initializer_list<int> values) {
  TBytes bytes;
  for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

TBytes Bytes(std::string_view text) {
  const auto view = std::as_bytes(std::span(text));
  return {view.begin(), view.end()};
}

TBytes Concat(TBytes a, const TBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Reads bytes 4 to 7 of a value datagram as a little-endian int32. That is the field right after
// the leading 32-bit id, and it holds the block number.
int32_t BlockOf(const TBytes& datagram) {
  return std::to_integer<int32_t>(datagram.at(4)) | std::to_integer<int32_t>(datagram.at(5)) << 8 |
         std::to_integer<int32_t>(datagram.at(6)) << 16 | std::to_integer<int32_t>(datagram.at(7)) << 24;
}

// A port on the loopback where nothing listens.
uint16_t DeadPort() {
  // Port 0 lets the system pick a free port. When probe goes out of scope on return, nothing
  // listens there and connects to it are refused.
  platform::TTcpListener probe;
  EXPECT_TRUE(probe.Listen(platform::ResolveHost("127.0.0.1", 0).at(0)));
  return probe.LocalAddress().Port();
}

class NetDebugTest : public ::testing::Test {
 protected:
  // Sends every debugger-output line into debuggerLines_. TearDown installs an empty sink so later
  // code doesn't write into a destroyed fixture.
  void SetUp() override {
    platform::SetDebuggerSink([this](std::string_view line) { debuggerLines_.emplace_back(line); });
  }
  void TearDown() override { platform::SetDebuggerSink({}); }

  std::vector<std::string> debuggerLines_;
};

TEST_F(NetDebugTest, StartUpSequenceReachesTheViewerAsCommandLines) {
  TTestViewer viewer(5);
  TDebug log(kQuickLimits);
  log.InitNet("localhost", viewer.BasePort());
  log.Clear();
  log.SetAppName("nova tundra demo");
  log.Print("Init Blobback");
  log.Print("two\r\nlines");  // a line break inside must not pose as a command

  // The CR LF inside "two\r\nlines" reaches the viewer as two spaces, as the command reader tests
  // also require.
  const std::string expected =
      "id\r\nclear\r\nname\r\nnova tundra demo\r\nprint\r\nInit Blobback\r\nprint\r\ntwo  lines\r\n";
  EXPECT_EQ(viewer.CommandTextWhen(expected.size()), expected);
  EXPECT_TRUE(debuggerLines_.empty());
}

TEST_F(NetDebugTest, ValueDatagramMatchesTheWireLayout) {
  TTestViewer viewer(5);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  log.SetFrame(100);
  // The frame set beforehand is stamped into each later datagram. 100 appears as 100,0,0,0, and -2
  // appears below as FE FF FF FF in two's complement.
  log.SendInt("Blobs", 7, 1);
  log.SetFrame(-2);
  log.SendFloat("speed", 2, 1.5f);

  const auto datagrams = viewer.DatagramsWhen(2);
  ASSERT_EQ(datagrams.size(), 2u);
  // The layout is a 16-byte header followed by the name and the value. The header holds the id as
  // int32 (5, the number this viewer was built with), the block, the frame, a kind byte, an
  // encoding byte, the name length 5 and the value size 4. Then come "Blobs" and 7 as a
  // little-endian int32.
  EXPECT_EQ(datagrams[0], Concat(Concat(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 1, 1, 5, 4}), Bytes("Blobs")),
                                 Bytes({7, 0, 0, 0})));
  // 1.5f is 0x3FC00000.
  EXPECT_EQ(datagrams[1], Concat(Concat(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 2, 3, 5, 4}),
                                        Bytes("speed")),
                                 Bytes({0x00, 0x00, 0xC0, 0x3F})));
}

TEST_F(NetDebugTest, NamesLongerThan255BytesAreCut) {
  TTestViewer viewer(1);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  // This name is 263 bytes, but the length field is one byte, so the name is cut to 255. The
  // datagram is then 16 + 255 + 4 = 275 bytes.
  const std::string name = std::string(255, 'a') + "overflow";
  log.SendInt(name, 1, 0);

  const auto datagrams = viewer.DatagramsWhen(1);
  ASSERT_EQ(datagrams.size(), 1u);
  ASSERT_EQ(datagrams[0].size(), 16u + 255u + 4u);
  EXPECT_EQ(datagrams[0][14], std::byte{255});
  EXPECT_EQ(TBytes(datagrams[0].begin() + 16, datagrams[0].begin() + 16 + 255), Bytes(std::string(255, 'a')));
}

TEST_F(NetDebugTest, EveryThirtyFirstDatagramStartsABlockAnnouncedOnTheCounter) {
  TTestViewer viewer(1);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  // Values that are not finite are dropped before they count.
  log.SendFloat("nan", 0, std::numeric_limits<float>::quiet_NaN());
  log.SendFloat("inf", 0, std::numeric_limits<float>::infinity());
  log.SendFloat("-inf", 0, -std::numeric_limits<float>::infinity());
  constexpr int kSent = 62;
  for (int i = 0; i < kSent; ++i) log.SendFloat("v", 0, static_cast<float>(i));

  const auto datagrams = viewer.DatagramsWhen(kSent);
  ASSERT_EQ(datagrams.size(), static_cast<std::size_t>(kSent));
  for (int i = 0; i < kSent; ++i) {
    // Worked numbers: datagrams 1 to 30 carry block 0, datagrams 31 to 61 carry block 1, and
    // datagram 62 opens block 2. So block 1 starts at the 31st datagram, and each later block
    // starts 31 datagrams after the one before.
    const int32_t expectedBlock = i < 30 ? 0 : i < 61 ? 1 : 2;
    EXPECT_EQ(BlockOf(datagrams[i]), expectedBlock) << "datagram " << i + 1;
    EXPECT_EQ(datagrams[i][16], std::byte{'v'}) << "datagram " << i + 1;
  }
  // There are two little-endian announcements, 1 then 2, one for each block opened. Block 0 is
  // never announced, and the three non-finite values shifted no boundary.
  EXPECT_EQ(viewer.CounterBytesWhen(8), Bytes({1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_TRUE(debuggerLines_.empty());
}

TEST_F(NetDebugTest, WithoutAViewerTheRunLogsOnlyOneInitFailure) {
  TDebug log(kQuickLimits);
  // Nothing listens on this port, so the connect fails. Unlike the fallback after a disconnect,
  // even Print and SetAppName then produce no debugger output, and only the one init failure line
  // appears.
  log.InitNet("localhost", DeadPort());
  log.Clear();
  log.SetAppName("nova tundra demo");
  log.SetFrame(3);
  log.Print("Init Blobback");
  log.SendInt("Blobs", 7, 1);
  log.SendFloat("speed", 0, 2.0f);

  EXPECT_EQ(debuggerLines_, std::vector<std::string>{kCannotInit});
}

TEST_F(NetDebugTest, UnresolvableHostIsAnInitFailure) {
  TDebug log(kQuickLimits);
  // The .invalid top-level domain is reserved and never resolves, so InitNet fails before any
  // connect.
  log.InitNet("no-such-host.invalid", 4343);
  log.Print("dropped");
  EXPECT_EQ(debuggerLines_, std::vector<std::string>{kCannotInit});
}

TEST_F(NetDebugTest, ViewerThatNeverAnswersIdLeavesTheLogSilent) {
  // This viewer accepts the connection and reads "id" but never answers. InitNet gives up after
  // the answer wait, closes the command connection and stays silent.
  TTestViewer viewer(1, TTestViewer::vbNeverAnswerId);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());  // returns once the answer wait runs out
  log.Print("dropped");
  log.SendInt("dropped", 1, 0);

  EXPECT_EQ(debuggerLines_, std::vector<std::string>{kCannotInit});
  EXPECT_TRUE(viewer.CommandConnectionClosed());
  EXPECT_EQ(viewer.CommandTextWhen(0), "id\r\n");
}

TEST_F(NetDebugTest, ViewerThatStopsReadingCausesFallbackInsteadOfBlocking) {
  TTestViewer viewer(1, TTestViewer::vbStopReadingAfterId);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  ASSERT_TRUE(debuggerLines_.empty());

  // Far more than any socket buffer holds: sends that would block must fail instead.
  const std::string chunk(64 * 1024, 'x');
  // Each Print queues 64 KiB. Sends that would block are treated as failures, so once the viewer
  // stops reading, some Print must fail and log the fallback. The cap of 4096 chunks (256 MiB)
  // keeps the test finite if that never happens.
  for (int i = 0; i < 4096 && debuggerLines_.empty(); ++i) log.Print(chunk);

  ASSERT_EQ(debuggerLines_.size(), 2u);
  EXPECT_EQ(debuggerLines_[0], kFallingBack);
  // The Print that failed is not lost: after the fallback line, its text goes to the debugger
  // output.
  EXPECT_EQ(debuggerLines_[1], chunk);
}

// label names the test instance, failingCall is the first use of the log after the viewer
// disconnects, and expectedLines is the debugger output it must produce.
struct TFallbackCase {
  const char* label;
  std::function<void(TDebug&)> failingCall;
  std::vector<std::string> expectedLines;
};

class NetDebugFallbackTest : public NetDebugTest, public ::testing::WithParamInterface<TFallbackCase> {};

TEST_P(NetDebugFallbackTest, ViewerLeavingSwitchesToTheDebuggerOutputForGood) {
  TTestViewer viewer(1);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  log.Print("before");
  // Waiting until "before" has reached the viewer proves the link worked before the disconnect. So
  // any fallback must come from the disconnect.
  viewer.CommandTextWhen(std::string("id\r\nprint\r\nbefore\r\n").size());
  viewer.Disconnect();

  GetParam().failingCall(log);
  EXPECT_EQ(debuggerLines_, GetParam().expectedLines);

  // From now on text goes to the debugger output and values nowhere.
  debuggerLines_.clear();
  log.Print("after");
  log.SetAppName("app");
  log.Clear();
  for (int i = 0; i < 40; ++i) log.SendInt("value", i, 0);
  // Print and SetAppName now go to the debugger output, SetAppName in the form "ApplicationName :
  // name". Clear and all 40 SendInt calls leave nothing behind.
  EXPECT_EQ(debuggerLines_, (std::vector<std::string>{"after", "ApplicationName : app"}));
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, NetDebugFallbackTest,
    ::testing::Values(
        TFallbackCase{"Print", [](TDebug& log) { log.Print("lost text"); }, {kFallingBack, "lost text"}},
        TFallbackCase{"Clear", [](TDebug& log) { log.Clear(); }, {kFallingBack}},
        TFallbackCase{"SetAppName", [](TDebug& log) { log.SetAppName("demo"); },
                      {kFallingBack, "ApplicationName : demo"}},
        // Datagrams are connectionless; the loss shows when a block is announced.
        TFallbackCase{"SendInt", [](TDebug& log) { for (int i = 0; i < 31; ++i) log.SendInt("v", i, 0); },
                      {kFallingBack}},
        TFallbackCase{"SendFloat", [](TDebug& log) { for (int i = 0; i < 31; ++i) log.SendFloat("v", 0, 1.0f); },
                      {kFallingBack}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NetDebugTest, FailedReconnectKeepsTheWorkingViewer) {
  TTestViewer viewer(1);
  TDebug log(kQuickLimits);
  log.InitNet("127.0.0.1", viewer.BasePort());
  // The second InitNet fails, but the first connection stays in use. Only kCannotInit is logged,
  // and later text still reaches the first viewer.
  log.InitNet("127.0.0.1", DeadPort());
  log.Print("still here");

  EXPECT_EQ(debuggerLines_, std::vector<std::string>{kCannotInit});
  const std::string expected = "id\r\nprint\r\nstill here\r\n";
  EXPECT_EQ(viewer.CommandTextWhen(expected.size()), expected);
}

TEST_F(NetDebugTest, ProcessWideLogStartsSilent) {
  // Debug() is the process-wide log. Before any InitNet, it sends nothing and prints nothing to
  // the debugger output.
  Debug().Print("nobody listens");
  Debug().SetAppName("nova tundra demo");
  Debug().SendInt("Blobs", 7, 1);
  EXPECT_TRUE(debuggerLines_.empty());
}

}  // namespace
}  // namespace nt
