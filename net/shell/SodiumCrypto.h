// libsodium's SHA-256 and random bytes for the commitments of a fair game. It lives in the
// network module, so that start-up loads libsodium no earlier than the first internet game.
#pragma once

#include "ui/flow/Ports.h"

namespace kw {

class SodiumCrypto final : public FairCrypto {
 public:
  // Stops the program where libsodium cannot start: a fair game without fresh salts would give
  // its fleet away.
  SodiumCrypto();

  fair::Digest Sha256(std::span<const std::uint8_t> bytes) override;
  fair::Salt NewSalt() override;
};

}  // namespace kw
