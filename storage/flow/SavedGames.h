// Save Game and Load Game: the record of the match and of the internet game's placing, written
// to and read from the file the player names; a fair internet game under way has a file of its
// own (net/SavedInternetGame.h).
#pragma once

#include <string>

#include "storage/RegularFile.h"
#include "storage/SavedGame.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class SavedGames {
 public:
  SavedGames(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  void SaveToFile();
  void LoadFromFile();
  // The record of the game as it stands; the chat log notes that saving begins.
  TSavedGame Save();
  // The record's game goes on at this machine; a record no game could have left is refused.
  void Load(const TSavedGame& record);

 private:
  void ResumePlacement();
  void SaveInternetGame();
  // The file's first bytes are read; the rest follows.
  void LoadInternetGame(RegularFile& file, std::string bytes);

  Game& game_;
  Ports p_;
};

}  // namespace kw
