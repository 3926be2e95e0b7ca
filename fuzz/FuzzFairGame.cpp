// The peer is outside input in a fair game too: the joiner of a fair internet game, its messages
// sealed and opened by the private channel, takes any messages from it (fuzz/WireInput.h), the
// commitments, answers and openings included.
#include "WireInput.h"
#include "support/Sodium.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kw::test::SodiumCrypto crypto;
  return kw::test::PlayWireInput(data, size, &crypto);
}
