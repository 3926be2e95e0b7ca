#include <string>

#include "ui/MainWindowTexts.h"
#include "ui/Media.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::StartUp() {
  lcg.Seed(p_.clock->MillisecondsOfDayUtc());
  for (int i = 0; i < static_cast<int>(Picture::kCount); ++i) {
    const std::string_view file = media::kPictures[i];
    pictureLoaded[i] = p_.ui->LoadPicture(static_cast<Picture>(i), file);
    // Start-up goes on without the picture; PaintPic never draws one that is not loaded, nor
    // one whose file stopped reading as a picture by its first draw (a mark gets a plain
    // stand-in).
    if (!pictureLoaded[i])
      p_.ui->MessageBox(CannotLoadPictureText(file), kAppTitle, BoxKind::Error, BoxButtons::Ok);
  }
  ResetGame();
  HideGame();
  p_.sounds->PlayTune();
  fillscorearray();
}

void MainLogic::Repaint() { PaintGame(); }

void MainLogic::KeyDown(int key) {
  if (key == kKeyF8) NewGame();
}

void MainLogic::ShowAbout() {
  p_.ui->MessageBox(kAboutText, kInformationCaption, BoxKind::Information, BoxButtons::Ok);
}

void MainLogic::Quit() { p_.ui->CloseMainWindow(); }

void MainLogic::MediaPlayerNotify() {
  p_.sounds->SeekTune(0);
  p_.sounds->PlayTune();
}

void MainLogic::ShutDown() {
  if (formClosed) return;
  formClosed = true;
  // The router's port and the announcement must not outlive the program.
  StopHosting();
  StopBrowsing();
  p_.ui->ReleasePictures();
  for (bool& loaded : pictureLoaded) loaded = false;
  // Reports its own failure; the window closes either way.
  writehighScores();
}

}  // namespace kw
