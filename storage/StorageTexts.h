// The fixed texts and names of saved games and the high-score table.
#pragma once

#include <string>
#include <string_view>

#include "game/Translate.h"

namespace kw {

// Progress notes in the chat window.
inline constexpr std::string_view kSavingGameNote = KW_TR("Saving Game...");
inline constexpr std::string_view kGameSavedNote = KW_TR("Game Saved.");
inline constexpr std::string_view kFileSavedAsNote = KW_TR("File saved as: ");
inline constexpr std::string_view kFilePosAtOpenNote = KW_TR("FilePos at open: ");
inline constexpr std::string_view kFilePosAtEndNote = KW_TR("FilePos at end of read: ");
inline constexpr std::string_view kGameLoadedNote = KW_TR("Game Loaded.");

// The file dialogs.
inline constexpr std::string_view kSaveDialogTitle = KW_TR("Save Ship Data As");
inline constexpr std::string_view kOpenDialogTitle = KW_TR("Open Ship Data");
inline constexpr std::string_view kSavedGameFilter = "KeelWar Files|*.kwr";
// A filter's description, as a file dialog shows it in the player's language.
inline constexpr std::string_view kSavedGameFilesName = KW_TR("KeelWar Files");
inline constexpr std::string_view kSavedGameExtension = ".kwr";
// Load Game's first filter: both kinds of saved game, the classic and the internet game's.
inline constexpr std::string_view kAnySavedGameFilter = "KeelWar Games|*.kwr;*.kwi";
inline constexpr std::string_view kAnySavedGameFilesName = KW_TR("KeelWar Games");

// Shown when a file holds values no saved game can hold.
inline constexpr std::string_view kNotASavedGame = KW_TR("This file is not a Keel War saved game.");

// The high-score file, in the working directory.
inline constexpr std::string_view kHighScoreFile = "highscore.txt.txt";

// The first write of a win that fails: the file, the error, and what becomes of the win.
inline std::string ScoreFileNotWrittenText(std::string_view file, std::string_view error) {
  return TrFill(
      KW_TR("Cannot write the score file \"%1\" (%2). The win is kept only until Keel War closes."),
      {file, error});
}

}  // namespace kw
