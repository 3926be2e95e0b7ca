// Runs the shell tests inside one QApplication with the program's style, offscreen and silent
// unless told otherwise, with the user's settings in a folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "shell/PrivateNetwork.h"
#include "ui/shell/AppStyle.h"

int main(int argc, char** argv) {
  // Before any thread: the threads made later share the namespace.
  kw::test::EnterPrivateNetwork();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  // Hosting asks the router for the game port and the join panel searches the local network.
  // Even in the private network neither goes further than needed: the router is looked for on
  // a loopback port where nothing answers, and the system bus, with any avahi-daemon on it, is
  // one that is not there.
  if (!qEnvironmentVariableIsSet("KW_IGD_URL"))
    qputenv("KW_IGD_URL", "http://127.0.0.1:1/rootDesc.xml");
  if (!qEnvironmentVariableIsSet("KW_NATPMP_GATEWAY")) qputenv("KW_NATPMP_GATEWAY", "127.0.0.1");
  if (!qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"))
    qputenv("DBUS_SYSTEM_BUS_ADDRESS",
            ("unix:path=" + QDir::tempPath() + "/kw-no-system-bus/socket").toUtf8());
  // No test reads or changes the settings of the user who runs it.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  app.setStyle(new kw::shell::AppStyle);  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
