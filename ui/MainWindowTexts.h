// The fixed texts of the main window: its title, status line, boxes and name prompts, wherever
// the game is played (at one machine or on the internet).
#pragma once

#include <string>
#include <string_view>

#include "game/Translate.h"

namespace kw {

inline constexpr std::string_view kAppTitle = "Keel War";

// Start-up, About and New Game.
inline std::string CannotLoadPictureText(std::string_view file) {
  return TrFill(KW_TR("Cannot load the picture \"%1\"."), {file});
}
inline constexpr std::string_view kAboutText = "Quillfen KeelWar";
inline constexpr std::string_view kInformationCaption = KW_TR("Information");
inline constexpr std::string_view kStartNewGameStatus =
    KW_TR("Click on File or press F8 to start new game.");
inline constexpr std::string_view kEndGameQuestion =
    KW_TR("Are you sure.  This will end your current game?");
inline constexpr std::string_view kNoticeCaption = KW_TR("Notice");
inline constexpr std::string_view kSinglePlayerStatus = KW_TR("Single Player Game");
inline constexpr std::string_view kSharpSinglePlayerStatus =
    KW_TR("Single Player Game against the sharper Battle Bob");
inline constexpr std::string_view kMultiPlayerStatus = KW_TR("Multi Player Game");
// Also restored once a connection is made after a failed try.
inline constexpr std::string_view kInternetGameStatus = KW_TR("Internet Game");
inline constexpr std::string_view kYourNamePrompt = KW_TR("Please enter your name: ");
inline constexpr std::string_view kPlayerOneNamePrompt = KW_TR("Please enter player ones name: ");
inline constexpr std::string_view kPlayerTwoNamePrompt = KW_TR("Please enter player twos name: ");
inline constexpr std::string_view kPlayer1Name = "Player1";
inline constexpr std::string_view kPlayer2Name = "Player2";
inline constexpr std::string_view kBattleBobName = "Battle Bob";

// The Options menu and its two items, which are ticked while on.
inline constexpr std::string_view kOptionsMenu = KW_TR("&Options");
inline constexpr std::string_view kSoundEffectsItem = KW_TR("Sound &Effects");
inline constexpr std::string_view kMusicItem = KW_TR("&Music");
// The language: the desktop's, or one chosen here, from the next start.
inline constexpr std::string_view kLanguageMenu = KW_TR("&Language");
inline constexpr std::string_view kDesktopLanguageItem = KW_TR("As the Desktop");
inline constexpr std::string_view kLanguageNextStartText =
    KW_TR("Keel War speaks the language chosen from its next start.");
inline constexpr std::string_view kLanguageNotKeptText =
    KW_TR("The settings file cannot be written, so Keel War keeps its language.");
// Ticked: the next single-player game is against the sharper Battle Bob.
inline constexpr std::string_view kSharperBobItem = KW_TR("Sharper &Battle Bob");

// Placement.
inline std::string PlaceYourShipsText(std::string_view name) {
  return TrFill(KW_TR("%1 place your ships."), {name});
}
inline std::string SelectEndPointText(std::string_view name, std::string_view ship) {
  return TrFill(KW_TR("%1 select the end point for your %2."), {name, Tr(ship)});
}
inline std::string SelectShipFirstText(std::string_view name) {
  return TrFill(KW_TR("%1 you must select a ship first!"), {name});
}
inline constexpr std::string_view kPlacedText =
    KW_TR("Click on the menu to place your ship(s).  Select Done when finished.");
inline constexpr std::string_view kPlaceAllText = KW_TR("You must place ALL your ships.");
inline constexpr std::string_view kAllPlacedText =
    KW_TR("All your ships are placed.  Press Done Placing.");
inline constexpr std::string_view kPressPlayText = KW_TR("Press Play to start the game.");
inline std::string WaitingToPlaceText(std::string_view name) {
  return TrFill(KW_TR("Waiting for %1 to finish placing"), {name});
}

// Play.
inline constexpr std::string_view kLetUsPlayText = KW_TR("Let us Play");
inline constexpr std::string_view kAlreadyShotText = KW_TR("You have already shot there!");
inline constexpr std::string_view kHitText = KW_TR("Hit!");
inline constexpr std::string_view kMissedText = KW_TR("Missed.");
inline std::string SunkText(std::string_view shooter, std::string_view owner,
                            std::string_view ship) {
  return TrFill(KW_TR("%1 you sunk %2s %3!"), {shooter, owner, Tr(ship)});
}
inline std::string AreYouReadyText(std::string_view name) {
  return TrFill(KW_TR("%1 are you ready?"), {name});
}
inline constexpr std::string_view kEndTurnCaption = KW_TR("End Turn");
inline std::string WaitingToFireText(std::string_view name) {
  return TrFill(KW_TR("Waiting for %1 to fire."), {name});
}

// The end of a game.
inline std::string WinnerText(std::string_view name) {
  return TrFill(KW_TR("%1 you are the winner!"), {name});
}
inline constexpr std::string_view kCongratulationsCaption = KW_TR("Congratulations");
inline std::string DefeatedText(std::string_view name) {
  return TrFill(KW_TR("%1 you have been defeated!"), {name});
}
inline constexpr std::string_view kMessageCaption = KW_TR("Message");

// What the screen reader says of a grid's cell: "C5, hit", "F2, your Carrier".
inline constexpr std::string_view kCellHit = KW_TR("hit");
inline constexpr std::string_view kCellMiss = KW_TR("miss");
inline constexpr std::string_view kCellEndPoint = KW_TR("end point");
inline constexpr std::string_view kCellWater = KW_TR("water");
inline constexpr std::string_view kCellUnknown = KW_TR("unknown");
inline constexpr std::string_view kCellSeparator = ", ";
inline std::string YourShipText(std::string_view ship) {
  return TrFill(KW_TR("your %1"), {Tr(ship)});
}
// Of the other player's fleet, once the end shows it; written as the sinking texts write it.
inline std::string TheirShipText(std::string_view owner, std::string_view ship) {
  return TrFill(KW_TR("%1s %2"), {owner, Tr(ship)});
}

}  // namespace kw
