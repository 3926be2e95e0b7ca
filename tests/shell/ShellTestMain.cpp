// Runs the shell tests inside one QApplication with the program's style, offscreen and silent
// unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "ui/shell/AppStyle.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  // Hosting asks the router for the game port and the join panel searches the local network.
  // Neither may reach past this machine: the router is looked for on a loopback port where
  // nothing answers, and the system bus, with any avahi-daemon on it, is one that is not there.
  if (!qEnvironmentVariableIsSet("KW_IGD_URL"))
    qputenv("KW_IGD_URL", "http://127.0.0.1:1/rootDesc.xml");
  if (!qEnvironmentVariableIsSet("KW_NATPMP_GATEWAY")) qputenv("KW_NATPMP_GATEWAY", "127.0.0.1");
  if (!qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"))
    qputenv("DBUS_SYSTEM_BUS_ADDRESS",
            ("unix:path=" + QDir::tempPath() + "/kw-no-system-bus/socket").toUtf8());
  QApplication app(argc, argv);
  app.setStyle(new kw::shell::AppStyle);  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
