// The real program on a media folder of its own, in a working directory of its own, ready for
// tests: every picture loaded, every modal dialog closed as soon as it is up unless a test
// answers it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <memory>

#include "net/shell/NetModule.h"
#include "tests/shell/TestMedia.h"
#include "ui/flow/Game.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"

namespace kw::test {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDir_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(media_.base().string()));
    program_ = std::make_unique<shell::Program>(media_.base(), loadNet_);
    std::string error;
    ASSERT_TRUE(program_->Build(error)) << error;
    window().modalHook = [](QDialog& dialog) { dialog.close(); };
  }
  void TearDown() override {
    program_.reset();
    QDir::setCurrent(savedDir_);
  }

  shell::MainWindow& window() { return program_->mainWindow(); }
  Game& logic() { return program_->logic(); }
  void LoadAllPictures() {
    for (int i = 0; i < static_cast<int>(Picture::kCount); ++i)
      ASSERT_TRUE(window().LoadPicture(static_cast<Picture>(i), media::kPictures[i]));
  }

  TestMedia media_;
  shell::Program::NetModuleLoader loadNet_ = [] { return &LinkedNetModule(); };
  std::unique_ptr<shell::Program> program_;

 private:
  QString savedDir_;
};

}  // namespace kw::test
