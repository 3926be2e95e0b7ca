/*
 * Turns a raw byte stream from a peer into authenticated messages, and messages into frames to
 * send. Receive gathers input in one buffer and works through it strictly in order: greeting,
 * stream header, then frames, with a flag marking each stage passed. The greeting yields the
 * session keys and the comparison code, and the header starts the receiving stream. Seal works
 * only once both streams are up. A failure is remembered, so later input is refused.
 */
#include "net/shell/SecureChannel.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kw::net {

namespace {

constexpr std::size_t kGreetingBytes = SecureChannel::kMagic.size() + crypto_kx_PUBLICKEYBYTES;
constexpr std::size_t kHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr std::size_t kLengthBytes = 4;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Hashed ahead of the keys in Binding, so its result is not simply a longer form of the digest
// behind the code.
constexpr std::string_view kBindingLabel = "KWF1 binding";
constexpr std::size_t kBindingBytes = 32;

using Key = std::array<unsigned char, crypto_kx_PUBLICKEYBYTES>;

// Six digits from both keys, the host's first, so that both sides work out the same.
std::string CodeOf(const Key& hostKey, const Key& joinerKey) {
  unsigned char both[2 * crypto_kx_PUBLICKEYBYTES];
  std::copy(hostKey.begin(), hostKey.end(), both);
  std::copy(joinerKey.begin(), joinerKey.end(), both + crypto_kx_PUBLICKEYBYTES);
  unsigned char digest[8];
  crypto_generichash(digest, sizeof digest, both, sizeof both, nullptr, 0);
  std::uint64_t value = 0;
  // Joins the eight digest bytes, most significant first, so the number does not depend on the
  // machine's byte order.
  for (unsigned char byte : digest) value = value << 8 | byte;
  const unsigned number = static_cast<unsigned>(value % 1000000);
  char text[8];
  // Leading zeros are kept: 42007 gives "042 007", seven characters and the terminator, which just
  // fills the array.
  std::snprintf(text, sizeof text, "%03u %03u", number / 1000, number % 1000);
  return text;
}

}  // namespace

SecureChannel::SecureChannel(Side side) : side_(side) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  crypto_kx_keypair(publicKey_.data(), secretKey_.data());
}

SecureChannel::~SecureChannel() {
  // sodium_memzero is used because a plain memset before the end of an object's life may be
  // optimised away.
  sodium_memzero(secretKey_.data(), secretKey_.size());
  sodium_memzero(rx_.data(), rx_.size());
  sodium_memzero(tx_.data(), tx_.size());
}

std::string SecureChannel::Greeting() const {
  std::string greeting(kMagic);
  greeting.append(reinterpret_cast<const char*>(publicKey_.data()), publicKey_.size());
  return greeting;
}

SecureChannel::Received SecureChannel::Receive(std::string_view bytes) {
  Received received;
  if (failed_) {
    received.failed = true;
    return received;
  }
  // Input may end anywhere, so a partial greeting, header or frame stays here until later calls
  // complete it.
  buffer_.append(bytes);
  if (!keyed_) {
    if (!TakeGreeting()) {
      received.failed = failed_;
      return received;
    }
    unsigned char header[kHeaderBytes];
    // Our sending stream can start as soon as the keys exist, without waiting for the peer's
    // header. This runs once, since keyed_ is now set.
    crypto_secretstream_xchacha20poly1305_init_push(&push_, header, tx_.data());
    pushing_ = true;
    received.reply.assign(reinterpret_cast<const char*>(header), sizeof header);
  }
  if (!pulling_ && !TakeHeader()) return received;
  // Messages opened before a bad frame are still handed over, together with the failed flag.
  failed_ = !TakeFrames(received.messages);
  received.failed = failed_;
  return received;
}

bool SecureChannel::TakeGreeting() {
  // Compares only what has arrived: "KW" waits for more, while "KX" fails at once.
  const std::size_t seen = std::min(buffer_.size(), kMagic.size());
  if (buffer_.compare(0, seen, kMagic, 0, seen) != 0) {
    failed_ = true;  // another protocol
    return false;
  }
  if (buffer_.size() < kGreetingBytes) return false;
  const unsigned char* peerKey = Bytes(buffer_) + kMagic.size();
  // The host takes the server role and the joiner the client role, which makes one side's rx_ the
  // other's tx_.
  const int result = side_ == Side::Host
                         ? crypto_kx_server_session_keys(rx_.data(), tx_.data(), publicKey_.data(),
                                                         secretKey_.data(), peerKey)
                         : crypto_kx_client_session_keys(rx_.data(), tx_.data(), publicKey_.data(),
                                                         secretKey_.data(), peerKey);
  if (result != 0) {
    failed_ = true;  // a key no one could hold
    return false;
  }
  std::copy(peerKey, peerKey + crypto_kx_PUBLICKEYBYTES, peerKey_.begin());
  code_ = side_ == Side::Host ? CodeOf(publicKey_, peerKey_) : CodeOf(peerKey_, publicKey_);
  // Must follow the last use of peerKey, which points into this buffer.
  buffer_.erase(0, kGreetingBytes);
  keyed_ = true;
  return true;
}

std::vector<std::uint8_t> SecureChannel::Binding() const {
  if (!keyed_) return {};
  const Key& hostKey = side_ == Side::Host ? publicKey_ : peerKey_;
  const Key& joinerKey = side_ == Side::Host ? peerKey_ : publicKey_;
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, kBindingBytes);
  crypto_generichash_update(&state, Bytes(kBindingLabel), kBindingLabel.size());
  crypto_generichash_update(&state, hostKey.data(), hostKey.size());
  crypto_generichash_update(&state, joinerKey.data(), joinerKey.size());
  std::vector<std::uint8_t> binding(kBindingBytes);
  crypto_generichash_final(&state, binding.data(), binding.size());
  return binding;
}

bool SecureChannel::TakeHeader() {
  if (buffer_.size() < kHeaderBytes) return false;
  if (crypto_secretstream_xchacha20poly1305_init_pull(&pull_, Bytes(buffer_), rx_.data()) != 0)
    return false;
  buffer_.erase(0, kHeaderBytes);
  pulling_ = true;
  return true;
}

bool SecureChannel::TakeFrames(std::vector<std::string>& messages) {
  while (buffer_.size() >= kLengthBytes) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
      length = length << 8 | static_cast<unsigned char>(buffer_[i]);
    // A sealed message is 17 bytes longer than its text, so a length of 17 is an empty message and
    // anything shorter is malformed. Checking the upper bound here keeps a peer from making us
    // buffer without limit.
    if (length < crypto_secretstream_xchacha20poly1305_ABYTES ||
        length > kMaxMessage + crypto_secretstream_xchacha20poly1305_ABYTES)
      return false;
    // An incomplete frame is no failure; its length is read again on the next call.
    if (buffer_.size() < kLengthBytes + length) return true;
    std::string message(length - crypto_secretstream_xchacha20poly1305_ABYTES, '\0');
    unsigned long long opened = 0;
    unsigned char tag = 0;
    if (crypto_secretstream_xchacha20poly1305_pull(
            &pull_, reinterpret_cast<unsigned char*>(message.data()), &opened, &tag,
            Bytes(buffer_) + kLengthBytes, length, nullptr, 0) != 0)
      return false;
    message.resize(opened);
    messages.push_back(std::move(message));
    buffer_.erase(0, kLengthBytes + length);
  }
  return true;
}

std::string SecureChannel::Seal(std::string_view message) {
  // An empty result can only mean refusal, because even an empty message seals to 21 bytes.
  if (!secured() || message.size() > kMaxMessage) return {};
  const std::size_t length = message.size() + crypto_secretstream_xchacha20poly1305_ABYTES;
  std::string frame(kLengthBytes + length, '\0');
  for (std::size_t i = 0; i < kLengthBytes; ++i)
    frame[i] = static_cast<char>(length >> (8 * (kLengthBytes - 1 - i)) & 0xFF);
  // Each push advances the stream, so frames must be sent once each and in the order they were
  // sealed.
  crypto_secretstream_xchacha20poly1305_push(
      &push_, reinterpret_cast<unsigned char*>(frame.data()) + kLengthBytes, nullptr,
      Bytes(message), message.size(), nullptr, 0,
      crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
  return frame;
}

}  // namespace kw::net
