/*
 * Drives the real chat window through its own widgets and reads the result back from them. A typed
 * message goes from the message box through the send button to the core, which puts the player's
 * name before it, and comes back as lines in the log. Tests also post straight to the core's chat
 * or set the window's status directly. The window and the core need each other, so the core is
 * built on the window first and the window is attached to its chat afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "net/shell/ChatWindow.h"
#include "support/FakeInternet.h"
#include "tests/shell/Languages.h"

namespace kw::test {
namespace {

// The real chat window wired to a core with no connection.
class ChatWindowTest : public ::testing::Test {
 protected:
  // The core is given the addresses of the fakes and the window, so both are declared before it:
  // they are built first and destroyed last.
  ChatWindowTest() : game(Ports{&h.ui, &window, &h.sounds, &h.clock, &h.net, &h.internet}) {
    window.Attach(game.chat());
    game.match().SetName(1, "Anna");
  }
  // An empty log splits into one empty string, not an empty list, and the first line goes below
  // it, so the expected lists begin with "".
  QStringList Lines() const { return window.logText()->toPlainText().split('\n'); }
  void Type(const QString& text) {
    window.messageText()->setPlainText(text);
    QTest::mouseClick(window.sendButton(), Qt::LeftButton);
  }

  NetHarness h;  // the fakes; its own core is not used
  ChatWindow window;
  Game game;
};

TEST_F(ChatWindowTest, ControlsHaveAccessibleNamesAndTheStatusReadsAsItsText) {
  EXPECT_EQ(window.logText()->accessibleName(), "Chat log");
  EXPECT_EQ(window.messageText()->accessibleName(), "Your message");
  // The button's caption is "&Send"; the shortcut mark must not get into the name that is read
  // out.
  EXPECT_EQ(window.sendButton()->accessibleName(), "Send");
  EXPECT_EQ(window.findChild<QWidget*>("StatusBar1")->accessibleName(), "Online");
  window.SetStatus("Disconnected");
  EXPECT_EQ(window.findChild<QWidget*>("StatusBar1")->accessibleName(), "Disconnected");
}

// The core gives its notes in the player's language; what the window is given, a friend's line
// above all, it shows as it is, whatever it reads like.
TEST_F(ChatWindowTest, ShowsEachLineAsItIsGivenInEveryLanguage) {
  for (const char* code : kShippedLanguages) {
    Language language(code);
    if (!language.missing().empty()) {
      if (kTranslationsBuilt) ADD_FAILURE() << language.missing();
      continue;
    }
    SCOPED_TRACE(code);
    // The window uses the last two itself, as its status and its tool tip.
    for (const char* line : {"Game Saved.", "Online", "Enter message below to post message."}) {
      window.AppendLine(line);
      EXPECT_EQ(Lines().back(), line);
    }
  }
}

TEST_F(ChatWindowTest, HasItsCaptionSizeAndControls) {
  EXPECT_EQ(window.windowTitle(), "KeelChat");
  EXPECT_EQ(window.size(), QSize(336, 263));
  EXPECT_EQ(window.pos(), QPoint(23, 330));
  const auto* to = window.findChild<QLabel*>("LabelTo");
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->text(), "To:");
  EXPECT_TRUE(to->font().bold());
  EXPECT_EQ(window.logText()->geometry(), QRect(8, 40, 321, 129));
  EXPECT_TRUE(window.logText()->isReadOnly());
  EXPECT_EQ(window.logText()->toolTip(), "Enter message below to post message.");
  EXPECT_EQ(window.messageText()->geometry(), QRect(8, 184, 241, 49));
  EXPECT_EQ(window.sendButton()->text(), "&Send");
  EXPECT_EQ(window.sendButton()->geometry(), QRect(264, 188, 57, 41));
  EXPECT_EQ(window.statusText(), "Online");
  EXPECT_EQ(window.logText()->toPlainText(), "") << "one empty line to begin with";
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ChatWindowTest, AnEmptySendPostsTheNameAndTheBreak) {
  game.chat().Post("Saving...");  // brings the window up, as saving does
  Type("");
  // The typed text starts on the line below the name, so an empty message leaves "Anna says: "
  // followed by an empty line.
  EXPECT_EQ(Lines(), (QStringList{"", "Saving...", "Anna says: ", ""}));
  EXPECT_EQ(window.messageText()->toPlainText(), "");
  EXPECT_TRUE(h.Only("send").empty()) << "no connection: nothing is sent";
  EXPECT_FALSE(game.internet().disconnected());
}

TEST_F(ChatWindowTest, SeveralTypedLinesShowAsSeveralLines) {
  Type("one\ntwo\nthree");
  EXPECT_EQ(Lines(), (QStringList{"", "Anna says: ", "one", "two", "three"}));
}

TEST_F(ChatWindowTest, ALongLineShowsInFullAndMarkupStaysText) {
  const QString text = QString("<b>bold?</b> &amp; ").repeated(40);
  Type(text);
  // Wrapping on the screen adds no line breaks to the plain text, so all 40 repeats are still one
  // line, with the trailing space kept.
  EXPECT_EQ(Lines().last(), text);
  // Nothing has shown the window before this: sending brings it up.
  EXPECT_TRUE(window.logText()->isVisible());
  EXPECT_EQ(window.logText()->document()->toPlainText().count("<b>"), 40);
}

TEST_F(ChatWindowTest, ClosingOnlyHidesAndTheLogOnlyGrows) {
  game.chat().Post("first");
  ASSERT_TRUE(window.isVisible());
  window.close();
  EXPECT_FALSE(window.isVisible());
  game.chat().Show();
  EXPECT_TRUE(window.isVisible());
  // "\r\n" counts as one break, leaving neither a blank line nor a stray character.
  game.chat().Post("second\r\nthird");
  EXPECT_EQ(Lines(), (QStringList{"", "first", "second", "third"}));
  window.SetStatus("Disconnected");
  EXPECT_EQ(window.statusText(), "Disconnected");
}

}  // namespace
}  // namespace kw::test
