// The joiner of a real internet game (two cores joined in memory) receives bytes as the transport
// would give them: the frame reader cuts them into messages and each goes to the internet
// session. Between the bytes the input also plays the joiner's own moves (Place for me, Done
// Placing, Play, clicks, chat), so every phase of a game is reached.
//
// The input is a list of records: a command byte, a length byte, then that many bytes.
//   'F' bytes from the peer   'P' Place for me   'D' Done Placing   'Y' Play
//   'C' a click: grid (0 Board1, else Board2), column, row   'M' a chat line
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/Framing.h"
#include "support/FakeInternet.h"

namespace kw::test {

// Plays one input; with a crypto port, both programs play a fair game over a private channel.
inline int PlayWireInput(const std::uint8_t* data, std::size_t size, FairCrypto* crypto) {
  MemoryPair pair(crypto);
  pair.Connect("Anna", "Bea");
  Game& g = pair.joiner.game;
  FrameReader reader;

  std::size_t at = 0;
  while (at + 2 <= size) {
    const char command = static_cast<char>(data[at]);
    const std::size_t length = data[at + 1];
    at += 2;
    const std::string_view payload(reinterpret_cast<const char*>(data + at),
                                   length < size - at ? length : size - at);
    at += payload.size();
    switch (command) {
      case 'F': {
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
      default: break;
    }
    pair.link.PumpAll();  // the host answers what the joiner sent
  }
  return 0;
}

}  // namespace kw::test
