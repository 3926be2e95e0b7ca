/*
 * Provides hashing and random salts through libsodium, which the constructor starts before either
 * can be used.
 */
#include "net/shell/SodiumCrypto.h"

#include <sodium.h>

#include <QtGlobal>

namespace kw {

SodiumCrypto::SodiumCrypto() {
  // The static runs this once per process, however many objects are made.
  static const bool started = sodium_init() >= 0;
  if (!started) qFatal("Network: libsodium cannot start");
}

fair::Digest SodiumCrypto::Sha256(std::span<const std::uint8_t> bytes) {
  static_assert(sizeof(fair::Digest) == crypto_hash_sha256_BYTES);
  fair::Digest digest;
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
  return digest;
}

fair::Salt SodiumCrypto::NewSalt() {
  fair::Salt salt;
  randombytes_buf(salt.data(), salt.size());
  return salt;
}

}  // namespace kw
