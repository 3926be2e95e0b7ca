// The joiner of a real internet game (two cores joined in memory) receives bytes as the transport
// would give them: the frame reader cuts them into messages and each goes to the internet
// session. Between the bytes the input also plays the joiner's own moves (Place for me, Done
// Placing, Play, clicks, chat), and drops the connection and brings it back, so every phase of a
// game is reached, waiting for the friend and meeting again included.
//
// The input is a list of records: a command byte, a length byte, then that many bytes.
//   'F' bytes from the peer   'P' Place for me   'D' Done Placing   'Y' Play
//   'C' a click: grid (0 Board1, else Board2), column, row   'M' a chat line
//   'X' the connection drops   'R' both alarms ring, the joiner's first   'T' Try Now
//   'G' Give Up, and the New Game dialog cancelled   'Q' the host quits, with its notice
// Bytes from the peer come only while the joiner has a connection, and each new connection is
// framed afresh. After 'R' and 'T' an odd first byte holds the wire once the joiner has spoken
// on a new connection: what the host answers comes after the next record, so bytes from the peer
// reach the joiner while it meets again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/Framing.h"
#include "support/FakeInternet.h"

namespace kw::test {

namespace wire_input {

// The alarm rings when its time has come, as the shell's timer would ring it.
inline void Ring(NetHarness& h) {
  if (h.alarm.delay < 0) return;
  h.clock.now = (h.clock.now + static_cast<std::uint32_t>(h.alarm.delay)) % 86'400'000u;
  h.alarm.delay = -1;
  h.game.gate().Run([&h] { h.game.reconnection().OnAlarm(); });
}

}  // namespace wire_input

// Plays one input; with a crypto port, both programs play a fair game over a private channel.
inline int PlayWireInput(const std::uint8_t* data, std::size_t size, FairCrypto* crypto) {
  MemoryPair pair(crypto);
  pair.Connect("Anna", "Bea");
  Game& g = pair.joiner.game;
  FrameReader reader;
  int generation = pair.link.b.generation;

  std::size_t at = 0;
  while (at + 2 <= size) {
    const char command = static_cast<char>(data[at]);
    const std::size_t length = data[at + 1];
    at += 2;
    const std::string_view payload(reinterpret_cast<const char*>(data + at),
                                   length < size - at ? length : size - at);
    at += payload.size();
    // A new connection starts with no bytes of the old one.
    if (pair.link.b.generation != generation) {
      generation = pair.link.b.generation;
      reader = FrameReader();
    }
    const bool hold = !payload.empty() && (static_cast<std::uint8_t>(payload[0]) & 1) != 0;
    const std::size_t spoken = pair.link.b.sent.size();
    bool held = false;
    switch (command) {
      case 'F': {
        if (!pair.link.b.connected) break;  // no connection, no bytes
        reader.Append(payload);
        std::string message;
        FrameReader::Result r;
        while ((r = reader.Next(message)) == FrameReader::Result::Frame)
          g.gate().Run([&g, message] { g.internet().TCPClientDataArrival(message); });
        if (r == FrameReader::Result::TooLarge) return 0;  // the transport drops the peer
        break;
      }
      case 'P': g.gate().Run([&g] { g.placement().PlaceForMe(); }); break;
      case 'D': DonePlacing(g); break;
      case 'Y': Play(g); break;
      case 'C':
        if (payload.size() >= 3)
          Click(g, payload[0] == 0 ? Control::Board1 : Control::Board2,
                static_cast<std::uint8_t>(payload[1]) % 12,
                static_cast<std::uint8_t>(payload[2]) % 12);
        break;
      case 'M': Chat(g, std::string(payload)); break;
      case 'X': pair.link.Drop(); break;
      case 'R':
        wire_input::Ring(pair.joiner);
        if (hold) {
          pair.link.PumpUntil([&] { return pair.link.b.sent.size() > spoken; });
          held = true;
          break;
        }
        pair.link.PumpAll();
        wire_input::Ring(pair.host);
        break;
      case 'T':
        g.gate().Run([&g] { g.reconnection().OnTryNow(); });
        if (hold) {
          pair.link.PumpUntil([&] { return pair.link.b.sent.size() > spoken; });
          held = true;
        }
        break;
      case 'G': g.gate().Run([&g] { g.reconnection().OnGiveUp(); }); break;
      case 'Q': {
        Game& host = pair.host.game;
        host.gate().Run([&host] { host.ShutDown(); });
        break;
      }
      default: break;
    }
    if (!held) pair.link.PumpAll();  // the host answers what the joiner sent
  }
  return 0;
}

}  // namespace kw::test
