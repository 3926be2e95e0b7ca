// The high-score file is outside input: any text reads into the ten entries without reading
// past them, and what the program writes reads back to the same text (a written file is a
// fixed point: line breaks inside a field are already blanks there).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "storage/HighScoreTable.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  HighScoreTable table;
  if (ReadHighScores(in, table)) return 0;

  const std::string text = WriteHighScores(table);
  HighScoreTable again;
  std::istringstream written(text);
  if (ReadHighScores(written, again) || WriteHighScores(again) != text) std::abort();
  displayScores(table);
  return 0;
}
