// The messages of a fair game come from the peer: outside input. Any bytes are read as each of
// them; whatever reads must write back to the same text, and an answer is checked against a
// commitment as the shooter's program checks it, which must not fail in any other way than by
// naming a fault. So are those of meeting again after a drop: the identity, the resume with its
// count, and the digest.
#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/FairWire.h"
#include "net/WireCodec.h"

using namespace kw;

namespace {

fair::Digest Sha256(std::span<const std::uint8_t> bytes) {
  fair::Digest digest;
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
  return digest;
}

// One fixed fleet, concealed with fixed salts, so that a run is repeatable.
const fair::Commitment& FixedCommitment() {
  static const fair::Commitment commitment = [] {
    Boards boards;
    std::uint8_t next = 0;
    const fair::SecretFleet fleet = fair::Conceal(boards, 1, [&next] {
      fair::Salt salt{};
      salt.fill(next++);
      return salt;
    });
    return fair::CommitTo(fleet, Sha256);
  }();
  return commitment;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (sodium_init() < 0) std::abort();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const wire::Split split = wire::SplitTag(text);
  const std::string prefix = "=" + std::string(split.tag);
  if (split.tag == wire::kCommitTag) {
    if (auto commitment = wire::ParseCommitment(split.body))
      if (wire::EncodeCommitment(*commitment) != prefix + std::string(split.body)) std::abort();
  } else if (split.tag == wire::kAnswerTag) {
    if (auto answer = wire::ParseAnswer(split.body)) {
      if (wire::EncodeAnswer(*answer) != prefix + std::string(split.body)) std::abort();
      fair::Ledger ledger(FixedCommitment());
      (void)ledger.Answer(answer->cell, answer->sunk, Sha256);
    }
  } else if (split.tag == wire::kOpenTag) {
    if (auto fleet = wire::ParseOpening(split.body)) {
      if (wire::EncodeOpening(*fleet) != prefix + std::string(split.body)) std::abort();
      fair::Ledger ledger(FixedCommitment());
      (void)ledger.FinalCheck(*fleet, Sha256);
      (void)fair::LegalFleet(*fleet);
    }
  } else if (split.tag == wire::kIdentityTag) {
    if (auto identity = wire::ParseIdentity(split.body))
      if (wire::EncodeIdentity(*identity) != prefix + std::string(split.body)) std::abort();
  } else if (split.tag == wire::kResumeTag) {
    if (auto resume = wire::ParseResume(split.body)) {
      if (wire::EncodeResume(*resume) != prefix + std::string(split.body)) std::abort();
      if (resume->received < 0 || resume->received > wire::kMaxHistory) std::abort();
    }
  } else if (split.tag == wire::kDigestTag) {
    if (auto digest = wire::ParseDigest(split.body))
      if (wire::EncodeDigest(*digest) != prefix + std::string(split.body)) std::abort();
  } else if (split.tag == wire::kLeaveTag) {
    if (auto saved = wire::ParseLeave(split.body))
      if (wire::EncodeLeave(*saved) != prefix + std::string(split.body)) std::abort();
  }
  return 0;
}
