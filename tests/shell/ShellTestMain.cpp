// Runs the shell tests inside one QApplication with the program's style, offscreen and silent
// unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/shell/AppStyle.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  app.setStyle(new kw::shell::AppStyle);  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
