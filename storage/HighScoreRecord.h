// The high-score table of this run and its file. Another program in the same folder may win and
// write the file too, so a write never puts this run's table over the file: it joins the wins of
// this run that the file does not hold yet to the entries the file holds at that moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/HighScoreTable.h"

namespace kw {

class HighScoreRecord {
 public:
  explicit HighScoreRecord(std::string path = std::string(kHighScoreFile));

  const std::string& Path() const { return path_; }

  // Reads the file, at start-up. The error text of the first failure; the entries read before it
  // are kept.
  std::optional<std::string> Load();

  // Enters a win into the table; it reaches the file at the next Save. False when the table has
  // no place for it.
  bool Enter(const Thighscore& win);

  // Under the folder's lock: reads the file, enters the wins it does not hold yet and writes it
  // whole. Where the file cannot be read, the entries last read or written stand for it. On
  // failure the error text; the wins are then kept for the next Save.
  std::optional<std::string> Save();

  // Reads the file again, for showing: another program may have written it since. Where it
  // cannot be read, the entries last known stay. Reports nothing.
  void Refresh();

  // What Top Scores shows: the file's entries as last read or written, with the wins not yet
  // written.
  const HighScoreTable& Table() const { return shown_; }

  // Wins entered and not yet written.
  std::size_t Unsaved() const { return unsaved_.size(); }

 private:
  void Show();

  std::string path_;
  HighScoreTable known_;
  std::vector<Thighscore> unsaved_;
  HighScoreTable shown_;
};

}  // namespace kw
