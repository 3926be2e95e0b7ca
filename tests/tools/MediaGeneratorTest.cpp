// Runs the real generator into a temporary folder and checks what the game relies on:
// exact names, the transparent corner, orientation, and sound lengths that keep play moving.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tools/MediaReaders.h"

namespace fs = std::filesystem;
using kw::test::ReadAll;

namespace {

// Runs the generator once for the whole suite, then reads its output back with small parsers and
// measures it. The fixture keeps the output folder and the exit status in static members; each of
// its tests stops at SetUp if that run failed, and otherwise only reads the shared tree. Pictures
// are judged by how their pixels compare with the key colour below, sounds by length and sample
// values. One test generates a second tree to compare with the first, and the error test starts
// the program on its own, outside the fixture.
const kw::test::Rgb kKey{255, 0, 255};

// mkdtemp replaces the X's inside the string itself, so the buffer must be writable and the path
// is built from it only after the call. An empty path means no folder was made; callers test for
// that.
fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "kw_mediagen_XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// Exit status of the generator, or -1 when it did not run to an exit.
int RunGenerator(const std::string& arguments) {
  const std::string command =
      std::string("\"") + KW_MEDIAGEN_PATH + "\" " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so it must be unpacked. A shell that
  // cannot find the program still exits, with 127, and that value is returned rather than -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Generate(const fs::path& root) {
  return RunGenerator("\"" + (root / "Media").string() + "\" \"" + (root / "icons").string() +
                      "\"");
}

// Paths are relative to the media folder and use forward slashes, the form FilesUnder returns. A
// file the generator gains or loses must be changed here too, as the sets are compared whole. The
// picture tests treat every entry not ending in .wav as a bitmap.
const std::vector<std::string> kMediaFiles = {"NS_Pictures/NS_Aircraft.bmp",
                                              "NS_Pictures/NS_Carrier.bmp",
                                              "NS_Pictures/NS_Destroyer.bmp",
                                              "NS_Pictures/NS_Sub.bmp",
                                              "NS_Pictures/NS_Keelwar.bmp",
                                              "WE_Pictures/WE_Aircraft.bmp",
                                              "WE_Pictures/WE_Carrier.bmp",
                                              "WE_Pictures/WE_Destroyer.bmp",
                                              "WE_Pictures/WE_Sub.bmp",
                                              "WE_Pictures/WE_Keelwar.bmp",
                                              "Hit1.bmp",
                                              "Position.bmp",
                                              "Miss1.bmp",
                                              "sounds/Missile.wav",
                                              "sounds/Hit.wav",
                                              "sounds/Miss.wav",
                                              "sounds/BoatSunk.wav",
                                              "sounds/KeelWarSunk.wav",
                                              "sounds/GameBoardSet.wav",
                                              "sounds/SubSunk.wav",
                                              "sounds/BackLoop8bit.wav"};

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Only regular files are listed, so an empty folder goes unnoticed. Paths are made relative to the
// root so that trees in different folders can be compared.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  }
  return files;
}

// Share of pixels that are exactly the key colour, from 0 to 1: 265 of the 529 pixels in a 23 by
// 23 picture give about 0.5.
double KeyShare(const kw::test::Bitmap& bitmap) {
  const auto keys = std::count(bitmap.pixels.begin(), bitmap.pixels.end(), kKey);
  return static_cast<double>(keys) / static_cast<double>(bitmap.pixels.size());
}

class MediaGeneratorTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = MakeTempDir();
    // Without this test an empty root would turn the target into a plain "Media" in the working
    // directory.
    status_ = root_.empty() ? -1 : Generate(root_);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads a tree that was
  // not fully written.
  void SetUp() override { ASSERT_EQ(status_, 0) << "the generator failed"; }

  static fs::path Media(const std::string& file) { return root_ / "Media" / file; }

  static kw::test::Bitmap Picture(const std::string& file) {
    // ASSERT cannot be used in a function that returns a value, so a bad file is recorded as a
    // failure and a default bitmap goes back. Tests that index pixels must check the size first.
    const auto bitmap = kw::test::ParseBmp(ReadAll(Media(file)));
    EXPECT_TRUE(bitmap) << file << " is not a 24-bit BMP";
    return bitmap.value_or(kw::test::Bitmap{});
  }

  static kw::test::Wave Sound(const std::string& file) {
    const auto wave = kw::test::ParseWav(ReadAll(Media("sounds/" + file)));
    EXPECT_TRUE(wave) << file << " is not a mono PCM wave";
    return wave.value_or(kw::test::Wave{});
  }

  // Static because GoogleTest builds a new fixture object for each test, while the generated tree
  // has to outlive them all.
  static inline fs::path root_;
  static inline int status_ = -1;
};

TEST_F(MediaGeneratorTest, WritesExactlyTheMediaFilesUnderTheirNames) {
  const std::set<std::string> expected(kMediaFiles.begin(), kMediaFiles.end());
  EXPECT_EQ(FilesUnder(root_ / "Media"), expected);
}

TEST_F(MediaGeneratorTest, EveryPictureIsTransparentAtItsCorners) {
  for (const std::string& file : kMediaFiles) {
    if (file.ends_with(".wav")) continue;
    SCOPED_TRACE(file);
    const kw::test::Bitmap bitmap = Picture(file);
    ASSERT_GT(bitmap.width, 0);
    // The board takes the top-left colour as transparent; the other corners must be
    // clear too or a stretched ship would show a square frame.
    EXPECT_EQ(bitmap.At(0, 0), kKey);
    EXPECT_EQ(bitmap.At(bitmap.width - 1, 0), kKey);
    EXPECT_EQ(bitmap.At(0, bitmap.height - 1), kKey);
    EXPECT_EQ(bitmap.At(bitmap.width - 1, bitmap.height - 1), kKey);
  }
}

TEST_F(MediaGeneratorTest, ShipPicturesFitTheirShipsInBothOrientations) {
  const struct {
    const char* stem;
    int cells;
  } kShips[] = {{"Aircraft", 5}, {"Keelwar", 4}, {"Carrier", 3}, {"Sub", 3}, {"Destroyer", 2}};
  for (const auto& ship : kShips) {
    SCOPED_TRACE(ship.stem);
    const kw::test::Bitmap ns = Picture(std::string("NS_Pictures/NS_") + ship.stem + ".bmp");
    const kw::test::Bitmap we = Picture(std::string("WE_Pictures/WE_") + ship.stem + ".bmp");
    ASSERT_GT(ns.width, 0);
    ASSERT_GT(we.width, 0);
    // Proportioned like the ship's rectangle on the board, so stretching does not distort.
    const double shipAspect = (24.0 * ship.cells - 1) / 23.0;
    EXPECT_GT(ns.height, ns.width);
    // Five cells give 119 / 23, about 5.17, with a tolerance of about 0.16; two cells give 47 /
    // 23, about 2.04, with about 0.06. The tolerance scales with the ratio and leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(ns.height) / ns.width, shipAspect, 0.03 * shipAspect);
    EXPECT_GT(we.width, we.height);
    EXPECT_NEAR(static_cast<double>(we.width) / we.height, shipAspect, 0.03 * shipAspect);
    // The same ship turned a quarter clockwise: bow up becomes bow right.
    ASSERT_EQ(we.width, ns.height);
    ASSERT_EQ(we.height, ns.width);
    bool same = true;
    for (int y = 0; y < ns.height && same; ++y) {
      // Row y of the upright picture becomes column height - 1 - y of the other, so with a height
      // of 119 the top row lands in column 118, the right edge. The size checks above keep these
      // indexes in range.
      for (int x = 0; x < ns.width && same; ++x) same = ns.At(x, y) == we.At(ns.height - 1 - y, x);
    }
    EXPECT_TRUE(same);
    const double drawn = 1.0 - KeyShare(ns);
    EXPECT_GT(drawn, 0.3);
    EXPECT_LT(drawn, 0.95);
  }
}

TEST_F(MediaGeneratorTest, MarksAreCellSizedAndVisible) {
  for (const char* file : {"Hit1.bmp", "Position.bmp", "Miss1.bmp"}) {
    SCOPED_TRACE(file);
    const kw::test::Bitmap bitmap = Picture(file);
    EXPECT_EQ(bitmap.width, 23);
    EXPECT_EQ(bitmap.height, 23);
    const double drawn = 1.0 - KeyShare(bitmap);
    EXPECT_GT(drawn, 0.15);
    EXPECT_LT(drawn, 0.8);
  }
}

// Hit1 lies on ship pictures, so its edge must not fade into the key's magenta either.
TEST_F(MediaGeneratorTest, NoDrawnPixelLeansTowardTheKey) {
  for (const std::string& file : kMediaFiles) {
    if (file.ends_with(".wav")) continue;
    SCOPED_TRACE(file);
    // The loop's reference to the pixels member keeps the whole temporary bitmap alive until the
    // loop ends.
    for (const kw::test::Rgb& p : Picture(file).pixels) {
      if (p == kKey) continue;
      // Red and blue must both exceed green by more than 60. A pixel of 200, 90, 180 fails, while
      // 200, 90, 140 passes because 140 is not above 150.
      const bool magentaTint = p.r > p.g + 60 && p.b > p.g + 60;
      ASSERT_FALSE(magentaTint) << p.r << "," << p.g << "," << p.b;
    }
  }
}

TEST_F(MediaGeneratorTest, SoundEffectsAreShortAudibleAndClickFree) {
  // Missile blocks every shot; GameBoardSet and SubSunk block the game too.
  const struct {
    const char* file;
    double maxSeconds;
    bool inclusive;
  } kEffects[] = {{"Missile.wav", 0.6, true},      {"Hit.wav", 1.5, false},
                  {"Miss.wav", 1.5, false},        {"BoatSunk.wav", 1.5, false},
                  {"KeelWarSunk.wav", 1.5, false}, {"GameBoardSet.wav", 1.5, true},
                  {"SubSunk.wav", 1.5, true}};
  for (const auto& effect : kEffects) {
    SCOPED_TRACE(effect.file);
    const kw::test::Wave wave = Sound(effect.file);
    ASSERT_FALSE(wave.samples.empty());
    // A Missile of exactly 0.6 seconds passes, but a Hit of exactly 1.5 seconds does not.
    if (effect.inclusive) {
      EXPECT_LE(wave.Seconds(), effect.maxSeconds);
    } else {
      EXPECT_LT(wave.Seconds(), effect.maxSeconds);
    }
    EXPECT_GT(wave.Seconds(), 0.1);
    double peak = 0;
    for (double s : wave.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3);
    EXPECT_LE(peak, 1.0);
    // A sound that starts or stops away from zero makes the output jump, which is heard as a
    // click.
    EXPECT_LT(std::abs(wave.samples.front()), 0.01);
    EXPECT_LT(std::abs(wave.samples.back()), 0.01);
  }
}

TEST_F(MediaGeneratorTest, TuneLoopsWithoutAClick) {
  const kw::test::Wave tune = Sound("BackLoop8bit.wav");
  ASSERT_FALSE(tune.samples.empty());
  EXPECT_GE(tune.Seconds(), 15.0);
  EXPECT_LE(tune.Seconds(), 40.0);
  // The end runs into the start: both sit at silence, and the last moments are already
  // quiet, so restarting cuts no note short.
  EXPECT_LT(std::abs(tune.samples.front()), 0.02);
  EXPECT_LT(std::abs(tune.samples.back()), 0.02);
  EXPECT_LT(std::abs(tune.samples.front() - tune.samples.back()), 0.02);
  // A hundredth of a second: 220 samples at a rate of 22050.
  const std::size_t tail = static_cast<std::size_t>(tune.sampleRate / 100);
  double tailPeak = 0;
  for (std::size_t i = tune.samples.size() - tail; i < tune.samples.size(); ++i) {
    tailPeak = std::max(tailPeak, std::abs(tune.samples[i]));
  }
  EXPECT_LT(tailPeak, 0.1);
  // Music all the way through: no second-long gap anywhere.
  const std::size_t second = static_cast<std::size_t>(tune.sampleRate);
  // Steps through whole seconds only; a tune of 20.5 seconds is checked in 20 windows, and the
  // last half second is left out.
  for (std::size_t start = 0; start + second <= tune.samples.size(); start += second) {
    double peak = 0;
    for (std::size_t i = start; i < start + second; ++i) {
      peak = std::max(peak, std::abs(tune.samples[i]));
    }
    EXPECT_GT(peak, 0.2) << "silent from " << start / second << " s";
  }
}

TEST_F(MediaGeneratorTest, WritesIconsAtEverySize) {
  for (int size : kIconSizes) {
    SCOPED_TRACE(size);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const auto png =
        kw::test::ParsePng(ReadAll(root_ / "icons/hicolor" / folder / "apps/keelwar.png"));
    ASSERT_TRUE(png) << "not a valid RGBA PNG";
    EXPECT_EQ(png->width, size);
    EXPECT_EQ(png->height, size);
    // A round emblem: clear corners, solid middle.
    EXPECT_EQ(png->Alpha(0, 0), 0);
    EXPECT_EQ(png->Alpha(size / 2, size / 2), 255);
  }
  const kw::test::Bytes svg = ReadAll(root_ / "icons/hicolor/scalable/apps/keelwar.svg");
  const std::string text(svg.begin(), svg.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_NE(text.find("</svg>"), std::string::npos);
}

TEST_F(MediaGeneratorTest, SecondRunWritesTheSameBytes) {
  // The second tree has a different path, so a folder name or a time written into a file would
  // show up as a difference.
  const fs::path again = MakeTempDir();
  ASSERT_FALSE(again.empty());
  ASSERT_EQ(Generate(again), 0);
  const std::set<std::string> files = FilesUnder(root_);
  EXPECT_EQ(FilesUnder(again), files);
  for (const std::string& file : files) {
    // Compared inside EXPECT_TRUE so that a failure names the file instead of printing its bytes.
    EXPECT_TRUE(ReadAll(root_ / file) == ReadAll(again / file)) << file << " differs";
  }
  std::error_code ignored;
  fs::remove_all(again, ignored);
}

TEST(MediaGeneratorErrors, ReportsUsageAndUnwritableFolders) {
  EXPECT_NE(RunGenerator(""), 0);
  const fs::path root = MakeTempDir();
  ASSERT_FALSE(root.empty());
  // A plain file where the media folder's parent should be.
  const fs::path blocker = root / "blocker";
  { std::ofstream(blocker) << "x"; }
  // No folder can be created beneath a regular file, whatever rights the user has, so this fails
  // even when the tests run as root. The icon path is usable, which leaves the media path as the
  // cause.
  EXPECT_NE(RunGenerator("\"" + (blocker / "Media").string() + "\" \"" + (root / "icons").string() +
                         "\""),
            0);
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
