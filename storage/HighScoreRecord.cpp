#include "storage/HighScoreRecord.h"

#include <filesystem>
#include <system_error>

#include "storage/FileReplace.h"
#include "storage/FolderLock.h"
#include "storage/RegularFile.h"

namespace kw {
namespace {

// A write takes a few milliseconds; a holder that keeps the lock longer is not waited for.
constexpr std::chrono::milliseconds kLockPatience{2000};

// Reads the file into the table; the error text of the first failure. readable tells whether
// the file itself could be read, whatever its lines hold.
std::optional<std::string> ReadFile(const std::string& path, HighScoreTable& table,
                                    bool& readable) {
  readable = false;
  RegularFile file;
  if (std::optional<std::string> error = file.Open(path)) return error;
  std::string text;
  if (std::optional<std::string> error = file.Read(kMaxHighScoreRead, text)) return error;
  readable = true;
  return ReadHighScores(text, table);
}

// The folder the file is written in: that of the file a link names, as the write follows it.
std::string FolderOf(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  return target.has_parent_path() ? target.parent_path().string() : ".";
}

}  // namespace

HighScoreRecord::HighScoreRecord(std::string path) : path_(std::move(path)) {}

std::optional<std::string> HighScoreRecord::Load() {
  known_ = {};
  bool readable = false;
  std::optional<std::string> error = ReadFile(path_, known_, readable);
  Show();
  return error;
}

bool HighScoreRecord::Enter(const Thighscore& win) {
  HighScoreTable table = shown_;
  if (!EnterScore(table, win)) return false;
  unsaved_.push_back(win);
  shown_ = table;
  return true;
}

std::optional<std::string> HighScoreRecord::Save() {
  FolderLock lock(FolderOf(path_), kLockPatience);
  HighScoreTable file;
  // A bad score line costs only that entry, as at start-up; a file that cannot be read at all
  // (gone, or no file) leaves the entries last known.
  bool readable = false;
  ReadFile(path_, file, readable);
  if (!readable) file = known_;
  HighScoreTable joined = file;
  for (const Thighscore& win : unsaved_) EnterScore(joined, win);
  std::optional<std::string> error = ReplaceFile(path_, WriteHighScores(joined));
  if (error) {
    known_ = file;
  } else {
    known_ = joined;
    unsaved_.clear();
  }
  Show();
  return error;
}

void HighScoreRecord::Refresh() {
  HighScoreTable file;
  bool readable = false;
  ReadFile(path_, file, readable);
  if (readable) known_ = file;
  Show();
}

void HighScoreRecord::Show() {
  shown_ = known_;
  for (const Thighscore& win : unsaved_) EnterScore(shown_, win);
}

}  // namespace kw
