// The fixed texts and names of saved games and the high-score table.
#pragma once

#include <string_view>

namespace kw {

// Progress notes in the chat window.
inline constexpr std::string_view kSavingGameNote = "Saving Game...";
inline constexpr std::string_view kGameSavedNote = "Game Saved.";
inline constexpr std::string_view kFileSavedAsNote = "File saved as: ";
inline constexpr std::string_view kFilePosAtOpenNote = "FilePos at open: ";
inline constexpr std::string_view kFilePosAtEndNote = "FilePos at end of read: ";
inline constexpr std::string_view kGameLoadedNote = "Game Loaded.";

// The file dialogs.
inline constexpr std::string_view kSaveDialogTitle = "Save Ship Data As";
inline constexpr std::string_view kOpenDialogTitle = "Open Ship Data";
inline constexpr std::string_view kSavedGameFilter = "KeelWar Files|*.kwr";
inline constexpr std::string_view kSavedGameExtension = ".kwr";

// Shown when a file holds values no saved game can hold.
inline constexpr std::string_view kNotASavedGame = "This file is not a Keel War saved game.";

// The high-score file, in the working directory.
inline constexpr std::string_view kHighScoreFile = "highscore.txt.txt";

}  // namespace kw
