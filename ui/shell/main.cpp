// Keel War: the program entry.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <thread>

#include "storage/FileReplace.h"
#include "ui/MainWindowTexts.h"
#include "ui/shell/AppStyle.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NetModuleFile.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/shell/Program.h"
#include "ui/shell/QuitSignals.h"
#include "ui/shell/Translated.h"

namespace {

// bench/startup.py times exec until the main window's first frame, here and in a bare Qt
// window alike: with KW_EXIT_WHEN_SHOWN set, the program leaves right after that frame.
class FirstFrameExit : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A save or the high-score file past the file-size limit then fails with its error box.
  kw::IgnoreFileSizeSignal();
  // Fontconfig reads its configuration and font caches, some 5 ms, on a thread of its own while
  // Qt connects to the display; the first font the window measures finds them ready.
  std::thread fontconfig([] { FcInit(); });
  QApplication app(argc, argv);
  fontconfig.join();
  app.setStyle(new kw::shell::AppStyle);
  app.setApplicationName(QString::fromUtf8(kw::kAppTitle.data(), kw::kAppTitle.size()));
  // The program ends with the main window, whatever else is open.
  app.setQuitOnLastWindowClosed(false);
  // Before any window is built: each reads its texts in the player's language.
  kw::shell::InstallTranslation(kw::shell::ReadLanguage());

  kw::shell::Program program(kw::shell::MediaBaseFromEnvironment(),
                             &kw::shell::LoadNetModuleBesideProgram);
  std::string error;
  if (!program.Build(error)) {
    QMessageBox::critical(nullptr, app.applicationName(), QString::fromStdString(error));
    return 1;
  }
  QObject::connect(&program.mainWindow(), &kw::shell::MainWindow::formClosed, &app,
                   &QCoreApplication::quit, Qt::QueuedConnection);
  kw::shell::QuitSignals quitSignals([&program] { program.mainWindow().CloseFromOutside(); });
  FirstFrameExit firstFrameExit;
  if (qEnvironmentVariableIsSet("KW_EXIT_WHEN_SHOWN"))
    program.mainWindow().installEventFilter(&firstFrameExit);
  program.Start();
  return app.exec();
}
