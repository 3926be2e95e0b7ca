// The messages a fair game adds to the documented ones, inside the private channel only: the
// commitment to a fleet, the answer to a shot, and the whole fleet opened at the end. Each is a
// text in the documented form, "=", a tag, "=", then fields each followed by "=", with the
// binary parts in lower-case hex. A parser accepts only the exact length of its message.
//
//   =CMT=digests=                  100 cell digests (column by column), then 5 ship digests
//   =ANS=col=row=ship=salt=        a shot's cell; with "ship" 1 a sinking may follow:
//   =ANS=col=row=1=salt=wire=c1=r1=c2=r2=salt=
//   =OPN=cells=ships=              100 times flag and salt; 5 times wire, ends and salt
//
// And those that carry a game over a dropped connection:
//   =GID=id=key=                   the host's, first of a fair game: its identity and key
//   =RSM=id=proof=received=        each side's, first on a new connection of the same game
//   =DIG=digest=                   each side's, once the other's RSM has been checked
//   =BYE=saved=                    the last of a side that quits: 1 when the game was saved
//                                  since its last message, so that it can be loaded again
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/FairFleet.h"
#include "net/GameHistory.h"

namespace kw::wire {

inline constexpr std::string_view kCommitTag = "CMT";
inline constexpr std::string_view kAnswerTag = "ANS";
inline constexpr std::string_view kOpenTag = "OPN";
inline constexpr std::string_view kIdentityTag = "GID";
inline constexpr std::string_view kResumeTag = "RSM";
inline constexpr std::string_view kDigestTag = "DIG";
inline constexpr std::string_view kLeaveTag = "BYE";

// A history longer than any game has is no game's.
inline constexpr int kMaxHistory = 100000;

struct Resume {
  resume::GameId id{};
  fair::Digest proof{};
  int received = 0;  // how many of the other side's messages this side holds
  friend bool operator==(const Resume&, const Resume&) = default;
};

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

std::string EncodeIdentity(const resume::Identity& identity);
std::string EncodeResume(const Resume& resume);
std::string EncodeDigest(const fair::Digest& digest);
std::optional<resume::Identity> ParseIdentity(std::string_view body);
// The count is decimal, with no sign and no leading zero, at most kMaxHistory.
std::optional<Resume> ParseResume(std::string_view body);
std::optional<fair::Digest> ParseDigest(std::string_view body);
std::string EncodeLeave(bool saved);
// The flag is the one digit 0 or 1.
std::optional<bool> ParseLeave(std::string_view body);

}  // namespace kw::wire
