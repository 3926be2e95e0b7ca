// The private channel of a fair internet game between two Keel War programs: libsodium's key
// exchange (X25519, one fresh key pair per game) and its secret stream (XChaCha20-Poly1305) in
// each direction. No certificate authority vouches for the other side, so both windows show the
// same short code, made from both public keys; a man in the middle gives each side another.
//
// On the wire, each side sends first "KWF1" and its public key (36 bytes), then, once it has the
// other's key, its stream header (24 bytes); after that every message is a frame: its length
// (4 bytes, big-endian) and the sealed message. A frame that was changed, replayed, reordered or
// cut ends the channel.
#pragma once

#include <sodium.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::net {

class SecureChannel {
 public:
  enum class Side : std::uint8_t { Host, Joiner };
  static constexpr std::string_view kMagic = "KWF1";
  static constexpr std::size_t kMaxMessage = 64 * 1024;  // a whole fleet's opening fits

  explicit SecureChannel(Side side);
  SecureChannel(const SecureChannel&) = delete;
  SecureChannel& operator=(const SecureChannel&) = delete;
  ~SecureChannel();

  // The first bytes to send.
  std::string Greeting() const;

  struct Received {
    std::string reply;                  // bytes to send back (the stream header, once)
    std::vector<std::string> messages;  // whole messages, in order
    bool failed = false;                // not our protocol, or a frame that does not open
  };
  // Bytes as they came from the peer, in any pieces.
  Received Receive(std::string_view bytes);

  // Both streams are set up: messages may be sealed and opened.
  bool secured() const { return pushing_ && pulling_; }
  // The code both players compare, "123 456"; empty before the peer's key is known.
  std::string Code() const { return code_; }
  // What ties a proof to this channel: 32 bytes from both public keys, the host's first, alike
  // at both ends and different on each side of a man in the middle. Empty before the peer's
  // key is known.
  std::vector<std::uint8_t> Binding() const;
  // The bytes of one message's frame; empty before the channel is secured or over the bound.
  std::string Seal(std::string_view message);

 private:
  bool TakeGreeting();
  bool TakeHeader();
  bool TakeFrames(std::vector<std::string>& messages);

  Side side_;
  std::array<unsigned char, crypto_kx_PUBLICKEYBYTES> publicKey_{};
  std::array<unsigned char, crypto_kx_SECRETKEYBYTES> secretKey_{};
  std::array<unsigned char, crypto_kx_PUBLICKEYBYTES> peerKey_{};
  std::array<unsigned char, crypto_kx_SESSIONKEYBYTES> rx_{};
  std::array<unsigned char, crypto_kx_SESSIONKEYBYTES> tx_{};
  crypto_secretstream_xchacha20poly1305_state push_{};
  crypto_secretstream_xchacha20poly1305_state pull_{};
  bool keyed_ = false;
  bool pushing_ = false;
  bool pulling_ = false;
  bool failed_ = false;
  std::string code_;
  std::string buffer_;
};

}  // namespace kw::net
