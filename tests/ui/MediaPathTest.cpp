#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ui/MediaPath.h"

namespace kw {
namespace {

namespace fs = std::filesystem;

TEST(MediaPath, MapsSeparatorsAndLetterCaseOntoTheRealFiles) {
  const fs::path base = fs::temp_directory_path() / "kw_media_path_test";
  fs::remove_all(base);
  fs::create_directories(base / "Media" / "sounds");
  std::ofstream(base / "Media" / "sounds" / "BackLoop8bit.wav") << "x";

  EXPECT_EQ(ResolveMediaPath("media\\sounds\\BackLoop8bit.wav", base),
            base / "Media" / "sounds" / "BackLoop8bit.wav");
  EXPECT_EQ(ResolveMediaPath("Media\\SOUNDS\\backloop8bit.WAV", base),
            base / "Media" / "sounds" / "BackLoop8bit.wav");
  EXPECT_EQ(ResolveMediaPath("Media/sounds/BackLoop8bit.wav", base),
            base / "Media" / "sounds" / "BackLoop8bit.wav");
  // "." parts and doubled separators name the same folder.
  EXPECT_EQ(ResolveMediaPath(".\\Media\\.\\sounds\\\\BackLoop8bit.wav", base),
            base / "Media" / "sounds" / "BackLoop8bit.wav");
  // A missing file keeps the name, with its separators mapped, so errors can name it; so does
  // everything after a missing folder.
  EXPECT_EQ(ResolveMediaPath("Media\\sounds\\Nope.wav", base),
            base / "Media" / "sounds" / "Nope.wav");
  EXPECT_EQ(ResolveMediaPath("Media\\Nowhere\\SOUNDS\\x.wav", base),
            base / "Media" / "Nowhere" / "SOUNDS" / "x.wav");
  fs::remove_all(base);
}

}  // namespace
}  // namespace kw
