// libsodium's SHA-256 and random salts, as the network module gives them to the fair game.
#pragma once

#include <sodium.h>

#include <stdexcept>

#include "net/FairFleet.h"
#include "ui/flow/Ports.h"

namespace kw::test {

inline fair::Digest Sha256(std::span<const std::uint8_t> bytes) {
  fair::Digest digest;
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
  return digest;
}

inline fair::Salt RandomSalt() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  fair::Salt salt;
  randombytes_buf(salt.data(), salt.size());
  return salt;
}

// The crypto port of a fair game, as the network module gives it.
class SodiumCrypto final : public FairCrypto {
 public:
  fair::Digest Sha256(std::span<const std::uint8_t> bytes) override { return test::Sha256(bytes); }
  fair::Salt NewSalt() override { return RandomSalt(); }
};

}  // namespace kw::test
