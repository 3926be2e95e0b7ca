// libsodium's SHA-256 and random salts, as the network module gives them to the fair game, and
// the honest owner's answer to a sinking shot.
#pragma once

#include <sodium.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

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

// The ship of the fleet that a shot at the cell finished, given every cell hit so far (the
// cell included): what an honest owner opens with its answer.
inline std::optional<fair::ShipOpening> ShipFinishedBy(const fair::SecretFleet& fleet,
                                                       const std::set<std::pair<int, int>>& hits,
                                                       Coord shot) {
  for (const fair::ShipOpening& ship : fleet.ships) {
    bool on = false, all = true;
    for (int c = ship.first.column; c <= ship.last.column; ++c)
      for (int r = ship.first.row; r <= ship.last.row; ++r) {
        on = on || Coord{c, r} == shot;
        all = all && hits.count({c, r}) > 0;
      }
    if (on && all) return ship;
  }
  return std::nullopt;
}

// The crypto port of a fair game, as the network module gives it.
class SodiumCrypto final : public FairCrypto {
 public:
  fair::Digest Sha256(std::span<const std::uint8_t> bytes) override { return test::Sha256(bytes); }
  fair::Salt NewSalt() override { return RandomSalt(); }
};

}  // namespace kw::test
