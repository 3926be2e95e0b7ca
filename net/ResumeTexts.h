// The texts and times of a fair internet game that waits for a dropped friend to come back.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Translate.h"

namespace kw::net {

// How long a dropped game waits, and the pauses between a joiner's tries to reach the host.
inline constexpr int kResumeWindowMs = 10 * 60 * 1000;
inline constexpr std::array<int, 7> kRetryPausesMs = {1000, 2000, 4000, 8000, 15000, 30000, 60000};
// Two programs that have met again show each other who they are within this long, or the
// connection is given up as a dropped one.
inline constexpr int kMeetingMs = 20'000;

inline std::string WaitingForFriendText(std::string_view name) {
  return TrFill(KW_TR("Connection lost. Waiting for %1 to come back."), {name});
}
inline std::string DroppedNote(std::string_view name) {
  return TrFill(
      KW_TR("The connection dropped. The game waits up to 10 minutes for %1 to come back."),
      {name});
}
inline std::string WaitingForLoadText(std::string_view name) {
  return TrFill(KW_TR("Waiting for %1 to load this game too."), {name});
}
inline std::string BackText(std::string_view name) {
  return TrFill(KW_TR("%1 is back. The game goes on."), {name});
}
inline constexpr std::string_view kChatWaiting = KW_TR("Waiting");
inline constexpr std::string_view kStrangerRefused =
    KW_TR("A program that is not in this game tried to connect and was refused.");
inline constexpr std::string_view kOtherGameRefused =
    KW_TR("The other program is in another game, so it was refused.");
inline constexpr std::string_view kRecordsDiffer =
    KW_TR("The other program's record of this game differs from this one. The game is over.");
// The friend quit: with the game saved since their last message it waits to be loaded again,
// otherwise it is over.
inline std::string SavedAndLeftText(std::string_view name) {
  return TrFill(KW_TR("%1 saved the game and left."), {name});
}
inline std::string LeftText(std::string_view name) {
  return TrFill(KW_TR("%1 left the game."), {name});
}
inline constexpr std::string_view kUnsentNote =
    KW_TR("Lines typed while the connection was down were not sent.");

// Saving and loading a fair internet game.
inline constexpr std::string_view kInternetGameFilter = "KeelWar Internet Games|*.kwi";
inline constexpr std::string_view kInternetGameFilesName = KW_TR("KeelWar Internet Games");
inline constexpr std::string_view kInternetGameExtension = ".kwi";
inline constexpr std::string_view kJoinAgainCaption = KW_TR("Join Again");
inline constexpr std::string_view kJoinAgainPrompt = KW_TR("Enter friends IP to join:");
// Which side of the game a loaded file holds, so that the friend's file is seen for what it is.
inline std::string FileSideText(std::string_view owner, std::string_view host,
                                std::string_view joiner) {
  return TrFill(KW_TR("This file holds %1's side of the game: %2 is the host, %3 the joiner."),
                {owner, host, joiner});
}
inline constexpr std::string_view kNotAnInternetGame =
    KW_TR("This file is not an internet game that can go on.");

}  // namespace kw::net
