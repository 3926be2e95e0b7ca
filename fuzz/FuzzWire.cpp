// The peer is outside input: the joiner of an internet game on the documented protocol takes
// any bytes from it (fuzz/WireInput.h).
#include "WireInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kw::test::PlayWireInput(data, size, nullptr);
}
