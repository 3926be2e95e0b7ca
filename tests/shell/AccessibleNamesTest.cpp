// What a screen reader says of each control that takes the focus: a name that says what it is,
// in the player's language, never the name the code knows it by.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "storage/shell/HighScoreDialog.h"
#include "tests/shell/Languages.h"
#include "tests/shell/ShellFixture.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"

namespace kw::test {
namespace {

// Each control of the window, its own or a dialog's control, that the focus can reach and whose
// accessible name is missing or is only its object name.
std::vector<std::string> Unnamed(const QWidget& window) {
  std::vector<std::string> unnamed;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || w->focusPolicy() == Qt::NoFocus) continue;
    const QString object = w->objectName();
    if (object.isEmpty() || object.startsWith("qt_")) continue;  // a part of Qt's own control
    const QString name = w->accessibleName().trimmed();
    if (name.isEmpty() || name == object)
      unnamed.push_back(window.objectName().toStdString() + " " + object.toStdString() +
                        " is read as \"" + name.toStdString() + "\"");
  }
  return unnamed;
}

class AccessibleNamesTest : public ShellFixture {};

TEST_F(AccessibleNamesTest, EveryControlThatTakesTheFocusSaysWhatItIsInEveryLanguage) {
  for (const char* code : kShippedLanguages) {
    Language language(code);
    if (!language.missing().empty()) {
      if (kTranslationsBuilt) ADD_FAILURE() << language.missing();
      continue;
    }
    ASSERT_EQ(language.failure(), "");
    SCOPED_TRACE(code);
    program_.reset();
    program_ = std::make_unique<shell::Program>(media_.base(), loadNet_);
    std::string error;
    ASSERT_TRUE(program_->Build(error)) << error;
    shell::MainWindow& w = window();
    shell::NewGameDialog newGame(nullptr);
    shell::HighScoreDialog scores(logic().scores().record().Table());
    ChatWindow& chat = program_->chatWindow();
    InternetDialog& internet = program_->internetDialog();

    for (const QWidget* shown :
         {static_cast<const QWidget*>(&w), static_cast<const QWidget*>(&newGame),
          static_cast<const QWidget*>(&scores), static_cast<const QWidget*>(&chat),
          static_cast<const QWidget*>(&internet)})
      EXPECT_EQ(Unnamed(*shown), std::vector<std::string>{});

    // Those with no caption of their own, each by what it is.
    const std::pair<const QWidget*, const char*> named[] = {
        {w.Board1, "Player 1's board"},
        {w.Board2, "Player 2's board"},
        {scores.scoresText, "High scores"},
        {chat.logText(), "Chat log"},
        {chat.messageText(), "Your message"},
        {internet.findChild<QWidget*>("txtHostIP"), "Friend's IP address"},
    };
    for (const auto& [widget, source] : named) {
      ASSERT_NE(widget, nullptr) << source;
      EXPECT_EQ(widget->accessibleName(), Translated(source)) << source;
    }
    program_.reset();
  }
}

}  // namespace
}  // namespace kw::test
