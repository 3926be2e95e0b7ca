// The messages a fair game adds to the documented ones, inside the private channel only: the
// commitment to a fleet, the answer to a shot, and the whole fleet opened at the end. Each is a
// text in the documented form, "=", a tag, "=", then fields each followed by "=", with the
// binary parts in lower-case hex. A parser accepts only the exact length of its message.
//
//   =CMT=digests=                  100 cell digests (column by column), then 5 ship digests
//   =ANS=col=row=ship=salt=        a shot's cell; with "ship" 1 a sinking may follow:
//   =ANS=col=row=1=salt=wire=c1=r1=c2=r2=salt=
//   =OPN=cells=ships=              100 times flag and salt; 5 times wire, ends and salt
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/FairFleet.h"

namespace kw::wire {

inline constexpr std::string_view kCommitTag = "CMT";
inline constexpr std::string_view kAnswerTag = "ANS";
inline constexpr std::string_view kOpenTag = "OPN";

struct Answer {
  fair::CellOpening cell;
  std::optional<fair::ShipOpening> sunk;
  friend bool operator==(const Answer&, const Answer&) = default;
};

std::string EncodeCommitment(const fair::Commitment& commitment);
std::string EncodeAnswer(const Answer& answer);
std::string EncodeOpening(const fair::SecretFleet& fleet);

// Each takes a body as SplitTag gives it; nullopt for anything but the exact message.
std::optional<fair::Commitment> ParseCommitment(std::string_view body);
std::optional<Answer> ParseAnswer(std::string_view body);
std::optional<fair::SecretFleet> ParseOpening(std::string_view body);

}  // namespace kw::wire
