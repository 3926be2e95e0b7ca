// The fixed texts of the main window: its title, status line, boxes and name prompts, wherever
// the game is played (at one machine or on the internet).
#pragma once

#include <string>
#include <string_view>

namespace kw {

inline constexpr std::string_view kAppTitle = "Keel War";

// Start-up, About and New Game.
inline std::string CannotLoadPictureText(std::string_view file) {
  return "Cannot load the picture \"" + std::string(file) + "\".";
}
inline constexpr std::string_view kAboutText = "Quillfen KeelWar";
inline constexpr std::string_view kInformationCaption = "Information";
inline constexpr std::string_view kStartNewGameStatus =
    "Click on File or press F8 to start new game.";
inline constexpr std::string_view kEndGameQuestion =
    "Are you sure.  This will end your current game?";
inline constexpr std::string_view kNoticeCaption = "Notice";
inline constexpr std::string_view kSinglePlayerStatus = "Single Player Game";
inline constexpr std::string_view kSharpSinglePlayerStatus =
    "Single Player Game against the sharper Battle Bob";
inline constexpr std::string_view kMultiPlayerStatus = "Multi Player Game";
// Also restored once a connection is made after a failed try.
inline constexpr std::string_view kInternetGameStatus = "Internet Game";
inline constexpr std::string_view kYourNamePrompt = "Please enter your name: ";
inline constexpr std::string_view kPlayerOneNamePrompt = "Please enter player ones name: ";
inline constexpr std::string_view kPlayerTwoNamePrompt = "Please enter player twos name: ";
inline constexpr std::string_view kPlayer1Name = "Player1";
inline constexpr std::string_view kPlayer2Name = "Player2";
inline constexpr std::string_view kBattleBobName = "Battle Bob";

// The Options menu and its two items, which are ticked while on.
inline constexpr std::string_view kOptionsMenu = "&Options";
inline constexpr std::string_view kSoundEffectsItem = "Sound &Effects";
inline constexpr std::string_view kMusicItem = "&Music";
// Ticked: the next single-player game is against the sharper Battle Bob.
inline constexpr std::string_view kSharperBobItem = "Sharper &Battle Bob";

// Placement.
inline std::string PlaceYourShipsText(std::string_view name) {
  return std::string(name) + " place your ships.";
}
inline std::string SelectEndPointText(std::string_view name, std::string_view ship) {
  return std::string(name) + " select the end point for your " + std::string(ship) + ".";
}
inline std::string SelectShipFirstText(std::string_view name) {
  return std::string(name) + " you must select a ship first!";
}
inline constexpr std::string_view kPlacedText =
    "Click on the menu to place your ship(s).  Select Done when finished.";
inline constexpr std::string_view kPlaceAllText = "You must place ALL your ships.";
inline constexpr std::string_view kPressPlayText = "Press Play to start the game.";
inline std::string WaitingToPlaceText(std::string_view name) {
  return "Waiting for " + std::string(name) + " to finish placing";
}

// Play.
inline constexpr std::string_view kLetUsPlayText = "Let us Play";
inline constexpr std::string_view kAlreadyShotText = "You have already shot there!";
inline constexpr std::string_view kHitText = "Hit!";
inline constexpr std::string_view kMissedText = "Missed.";
inline std::string SunkText(std::string_view shooter, std::string_view owner,
                            std::string_view ship) {
  return std::string(shooter) + " you sunk " + std::string(owner) + "s " + std::string(ship) + "!";
}
inline std::string AreYouReadyText(std::string_view name) {
  return std::string(name) + " are you ready?";
}
inline constexpr std::string_view kEndTurnCaption = "End Turn";
inline std::string WaitingToFireText(std::string_view name) {
  return "Waiting for " + std::string(name) + " to fire.";
}

// The end of a game.
inline std::string WinnerText(std::string_view name) {
  return std::string(name) + " you are the winner!";
}
inline constexpr std::string_view kCongratulationsCaption = "Congratulations";
inline std::string DefeatedText(std::string_view name) {
  return std::string(name) + " you have been defeated!";
}
inline constexpr std::string_view kMessageCaption = "Message";

// What the screen reader says of a grid's cell: "C5, hit", "F2, your Carrier".
inline constexpr std::string_view kCellHit = "hit";
inline constexpr std::string_view kCellMiss = "miss";
inline constexpr std::string_view kCellEndPoint = "end point";
inline constexpr std::string_view kCellWater = "water";
inline constexpr std::string_view kCellUnknown = "unknown";
inline constexpr std::string_view kCellSeparator = ", ";
inline std::string YourShipText(std::string_view ship) { return "your " + std::string(ship); }
// Of the other player's fleet, once the end shows it; written as the sinking texts write it.
inline std::string TheirShipText(std::string_view owner, std::string_view ship) {
  return std::string(owner) + "s " + std::string(ship);
}

}  // namespace kw
