/*
 * Tests the socket wrappers over loopback: address formatting and resolution, TCP listen, connect
 * and exchange, and UDP send and receive. Accept and UDP Receive are polled in loops until
 * kPatience runs out, because they give back an empty optional when nothing is ready. ReceiveExact
 * takes its own timeout and fails when the full count does not arrive in time. The tests also
 * cover how a stream reports a peer that has closed, and a stream that was never opened.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "support/loopback.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tcp_stream.h"
#include "platform/net/udp_receiver.h"
#include "platform/net/udp_sender.h"

namespace nt::platform {
namespace {

using namespace std::chrono_literals;

// Generous: these waits end as soon as the loopback delivers.
constexpr auto kPatience = 5s;

using test::Ipv4Loopback;

// Views the characters as bytes without copying, so the string must outlive the span.
std::span<const std::byte> AsBytes(std::string_view text) { return std::as_bytes(std::span(text)); }

struct TConnectedPair {
  TTcpListener listener;
  TTcpStream client;
  TTcpStream server;
};

// Connect builds a connected pair. The listener takes a free port, the client connects, and Accept
// is polled until it yields the server end or kPatience passes. The listener is returned too, so
// it stays open for the life of the pair.
TConnectedPair Connect() {
  TConnectedPair pair;
  EXPECT_TRUE(pair.listener.Listen(Ipv4Loopback(0)));
  EXPECT_TRUE(pair.client.Connect(pair.listener.LocalAddress(), kPatience));
  // Accept gives an empty optional while no connection is pending, so it is retried rather than
  // awaited.
  for (auto deadline = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < deadline;) {
    if (auto accepted = pair.listener.Accept()) {
      pair.server = std::move(*accepted);
      break;
    }
  }
  EXPECT_TRUE(pair.server.IsOpen());
  return pair;
}

TEST(SocketAddressTest, KeepsHostWhenChangingPort) {
  const TSocketAddress address = Ipv4Loopback(4343);
  EXPECT_EQ(address.ToString(), "127.0.0.1:4343");
  EXPECT_EQ(address.WithPort(4345).ToString(), "127.0.0.1:4345");
  // An IPv6 host is written in brackets so that its colons stay apart from the port.
  EXPECT_EQ(ResolveHost("::1", 7).at(0).ToString(), "[::1]:7");
  EXPECT_TRUE(ResolveHost("no-such-host.invalid", 1).empty());
}

TEST(TcpStreamTest, ConnectToAnyPassesOverAddressesThatRefuse) {
  TTcpListener refusing;
  ASSERT_TRUE(refusing.Listen(Ipv4Loopback(0)));
  const TSocketAddress deadAddress = refusing.LocalAddress();
  // Assigning an empty listener drops the first one, so deadAddress now refuses connections.
  refusing = {};
  TTcpListener listening;
  ASSERT_TRUE(listening.Listen(Ipv4Loopback(0)));

  const std::vector<TSocketAddress> candidates{deadAddress, listening.LocalAddress()};
  TSocketAddress connectedTo;
  // The candidates are tried in order. The first refuses, the second accepts, and connectedTo
  // reports the one that worked. With only the dead address, the result is empty.
  const auto stream = ConnectToAny(candidates, kPatience, &connectedTo);
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->IsOpen());
  EXPECT_EQ(connectedTo.Port(), listening.LocalAddress().Port());
  EXPECT_FALSE(ConnectToAny(std::span(candidates).first(1), kPatience));
}

TEST(TcpStreamTest, ReceiveExactJoinsPiecesAndGivesUpWhenTooLittleComes) {
  auto pair = Connect();
  ASSERT_TRUE(pair.server.SendNow(AsBytes("ab")));
  ASSERT_TRUE(pair.server.SendNow(AsBytes("cd")));
  std::array<std::byte, 4> whole;
  // "ab" and "cd" may arrive as separate reads, and ReceiveExact keeps reading until all four
  // bytes are in.
  ASSERT_TRUE(pair.client.ReceiveExact(whole, kPatience));
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(whole.data()), whole.size()), "abcd");

  ASSERT_TRUE(pair.server.SendNow(AsBytes("x")));
  std::array<std::byte, 2> more;
  // Only one of the two requested bytes arrives, so the 50 ms wait runs out and ReceiveExact
  // fails.
  EXPECT_FALSE(pair.client.ReceiveExact(more, 50ms));
}

TEST(TcpStreamTest, NoticesThePeerLeaving) {
  auto pair = Connect();
  ASSERT_TRUE(pair.server.SendNow(AsBytes("unsolicited")));
  std::array<std::byte, 16> first;
  ASSERT_TRUE(pair.client.ReceiveExact(std::span(first).first(1), kPatience));
  EXPECT_FALSE(pair.client.PeerGone());  // the rest is discarded, the stream stays usable

  pair.server.Close();
  std::array<std::byte, 16> buffer;
  // After the server closes, reads fail and PeerGone turns true.
  EXPECT_FALSE(pair.client.ReceiveExact(buffer, kPatience));
  EXPECT_FALSE(pair.client.ReceiveAvailable(buffer));
  EXPECT_TRUE(pair.client.PeerGone());
}

TEST(TcpStreamTest, ClosedStreamRefusesEverything) {
  // A default-constructed stream is not open. Sends and receives fail, and PeerGone already counts
  // it as gone.
  TTcpStream stream;
  std::array<std::byte, 4> buffer;
  EXPECT_FALSE(stream.SendNow(AsBytes("x")));
  EXPECT_FALSE(stream.ReceiveAvailable(buffer));
  EXPECT_TRUE(stream.PeerGone());
}

TEST(UdpTest, DatagramArrivesWhole) {
  TUdpReceiver receiver;
  // TCP and UDP port numbers are separate spaces, so a port the system gave the TCP listener can
  // be bound for UDP while the listener holds it.
  TTcpListener portFinder;  // a free port number for the receiver
  ASSERT_TRUE(portFinder.Listen(Ipv4Loopback(0)));
  const uint16_t port = portFinder.LocalAddress().Port();
  ASSERT_TRUE(receiver.Bind(Ipv4Loopback(port)));

  TUdpSender sender;
  ASSERT_TRUE(sender.Open(Ipv4Loopback(port)));
  ASSERT_TRUE(sender.SendNow(AsBytes("value datagram")));

  std::array<std::byte, 64> buffer;
  std::optional<std::size_t> size;
  // Polls until the datagram arrives or the deadline passes.
  for (auto deadline = std::chrono::steady_clock::now() + kPatience;
       !size && std::chrono::steady_clock::now() < deadline;) {
    size = receiver.Receive(buffer);
  }
  ASSERT_TRUE(size);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(buffer.data()), *size), "value datagram");
  // Only one datagram was sent and it arrived whole in a single Receive, so nothing is left to
  // read.
  EXPECT_FALSE(receiver.Receive(buffer));
}

}  // namespace
}  // namespace nt::platform
