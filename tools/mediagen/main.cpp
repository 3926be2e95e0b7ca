// kw_mediagen MEDIA_DIR ICON_DIR
// Writes every picture and sound of the game under MEDIA_DIR and the desktop icons under
// ICON_DIR (a hicolor theme tree). The output depends on nothing but this program.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "Icon.h"
#include "Pictures.h"
#include "Sounds.h"

namespace {

using kw::mediagen::Bytes;
namespace fs = std::filesystem;

// Pairs a destination with its complete encoded contents, so everything is generated in memory
// before main writes the first file.
struct Output {
  fs::path path;
  Bytes bytes;
};

void AddPictures(const fs::path& media, std::vector<Output>& outputs) {
  using kw::mediagen::Ship;
  struct Named {
    Ship ship;
    const char* stem;
  };
  // The stems must match the file names in ui/Media.h: "Sub" becomes NS_Pictures/NS_Sub.bmp and
  // WE_Pictures/WE_Sub.bmp, which kPictures lists.
  const Named ships[] = {{Ship::kAircraft, "Aircraft"},
                         {Ship::kCarrier, "Carrier"},
                         {Ship::kDestroyer, "Destroyer"},
                         {Ship::kSub, "Sub"},
                         {Ship::kKeelwar, "Keelwar"}};
  for (const Named& named : ships) {
    // Each ship is drawn once and the WE picture is that image turned clockwise, so the two
    // directions cannot drift apart.
    const kw::mediagen::RgbImage northSouth = kw::mediagen::DrawShip(named.ship);
    // A std::string is needed here because "NS_" plus a const char* would not compile.
    const std::string stem = named.stem;
    outputs.push_back(
        {media / "NS_Pictures" / ("NS_" + stem + ".bmp"), kw::mediagen::EncodeBmp(northSouth)});
    outputs.push_back({media / "WE_Pictures" / ("WE_" + stem + ".bmp"),
                       kw::mediagen::EncodeBmp(kw::mediagen::RotateClockwise(northSouth))});
  }
  outputs.push_back({media / "Hit1.bmp", kw::mediagen::EncodeBmp(kw::mediagen::DrawHitMark())});
  outputs.push_back(
      {media / "Position.bmp", kw::mediagen::EncodeBmp(kw::mediagen::DrawPositionMark())});
  outputs.push_back({media / "Miss1.bmp", kw::mediagen::EncodeBmp(kw::mediagen::DrawMissMark())});
}

void AddSounds(const fs::path& media, std::vector<Output>& outputs) {
  for (const kw::mediagen::Sound& sound : kw::mediagen::SynthesiseAll()) {
    // The sample rate is shared by all sounds, while the bit depth comes from each sound.
    outputs.push_back(
        {media / "sounds" / sound.file,
         kw::mediagen::EncodeWav(sound.samples, kw::mediagen::kSampleRate, sound.bitsPerSample)});
  }
}

void AddIcons(const fs::path& icons, std::vector<Output>& outputs) {
  for (int size : kw::mediagen::kIconSizes) {
    // The folder follows the icon theme's naming, so a size of 48 would give
    // hicolor/48x48/apps/keelwar.png.
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    outputs.push_back({icons / "hicolor" / folder / "apps" / "keelwar.png",
                       kw::mediagen::EncodePng(kw::mediagen::DrawIcon(size))});
  }
  const std::string svg = kw::mediagen::IconSvg();
  // The SVG is already text, so its characters are copied as bytes without an encoder.
  outputs.push_back(
      {icons / "hicolor" / "scalable" / "apps" / "keelwar.svg", Bytes(svg.begin(), svg.end())});
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name too, so 3 means exactly two folders. Wrong usage exits with 2, a
  // failed write with 1.
  if (argc != 3) {
    std::fprintf(stderr, "usage: kw_mediagen MEDIA_DIR ICON_DIR\n");
    return 2;
  }
  std::vector<Output> outputs;
  AddPictures(argv[1], outputs);
  AddSounds(argv[1], outputs);
  AddIcons(argv[2], outputs);
  for (const Output& output : outputs) {
    // The first failure ends the run, and files written before it stay in place.
    if (!kw::mediagen::WriteBytes(output.path, output.bytes)) {
      std::fprintf(stderr, "kw_mediagen: cannot write %s\n", output.path.string().c_str());
      return 1;
    }
  }
  return 0;
}
