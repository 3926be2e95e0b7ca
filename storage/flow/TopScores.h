// The high scores of a run: read at start-up, a win entered and written at once, the table
// written again at close, and Top Scores shown.
#pragma once

#include <cstdint>
#include <string>

#include "storage/HighScoreRecord.h"
#include "ui/flow/Ports.h"

namespace kw {

class TopScores {
 public:
  explicit TopScores(const Ports& ports) : p_(ports) {}

  HighScoreRecord& record() { return record_; }  // tests give it a file in a temporary folder
  const HighScoreRecord& record() const { return record_; }

  void Load();   // the error box on failure
  void Write();  // the error box on failure, unless a win's write has told it already
  // The win goes into the table and reaches the file as soon as it is shown. The first such
  // write that fails says which file and that the win lasts only as long as the program; the
  // write at close tries again.
  void EnterWin(const std::string& name, std::int32_t score);
  void Show();

 private:
  Ports p_;
  HighScoreRecord record_;
  bool toldNotWritten_ = false;  // the player knows the file takes no win: said once a run
};

// The error box of a file operation: the text and a period.
void ShowIoError(const Ports& ports, std::string_view text);

}  // namespace kw
