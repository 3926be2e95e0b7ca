// Keel War: the program entry.
#include <QApplication>
#include <QMessageBox>

#include "ui/MainLogic.h"
#include "ui/shell/Keelwar.h"
#include "ui/shell/Program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QString::fromUtf8(kw::kAppTitle.data(), kw::kAppTitle.size()));
  // The program ends with the main window, whatever else is open.
  app.setQuitOnLastWindowClosed(false);

  kw::shell::Program program(kw::shell::MediaBaseFromEnvironment());
  std::string error;
  if (!program.Build(error)) {
    QMessageBox::critical(nullptr, app.applicationName(), QString::fromStdString(error));
    return 1;
  }
  QObject::connect(&program.FrmKeelWar(), &kw::shell::TFrmKeelWar::formClosed, &app,
                   &QCoreApplication::quit, Qt::QueuedConnection);
  program.Start();
  return app.exec();
}
