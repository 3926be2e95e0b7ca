// How the program connects its windows, its transport and its logic: the logic talks to the real
// windows from the moment it exists, every window hands its events to that logic, and a window
// or transport that was never given a logic stops the program rather than lose an event.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <functional>

#include "net/NetTexts.h"
#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "net/shell/TcpTransport.h"
#include "tests/shell/ShellFixture.h"
#include "ui/flow/MainLogic.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/SdlSound.h"

namespace kw::test {
namespace {

using Wiring = ShellFixture;

TEST_F(Wiring, TheLogicIsBuiltOnTheRealWindowsAndTransport) {
  // Checked before Start: nothing may stand between the logic and the main window at any time.
  const Ports& ports = logic().ports();
  EXPECT_EQ(ports.ui, static_cast<GameUi*>(&window()));
  // The sound goes through the player's switch, and from there straight to the speakers.
  EXPECT_EQ(ports.sounds, static_cast<Sounds*>(&program_->soundSwitch()));
  EXPECT_EQ(&program_->soundSwitch().speakers(), static_cast<Sounds*>(&program_->sounds()));
  EXPECT_EQ(ports.clock, static_cast<Clock*>(&program_->clock()));
  EXPECT_EQ(ports.net, static_cast<Network*>(&program_->transport()));
  ASSERT_NE(ports.chat, nullptr);
  ASSERT_NE(ports.internet, nullptr);
}

TEST_F(Wiring, TheHiddenWindowsAreBuiltWhenTheLogicFirstNeedsThem) {
  program_->Start();
  QTest::qWait(50);
  EXPECT_FALSE(program_->InternetDialogBuilt());
  EXPECT_FALSE(program_->ChatBuilt());
  EXPECT_FALSE(program_->HighScoreDialogBuilt());
  EXPECT_FALSE(program_->TransportMade());

  const Ports& ports = logic().ports();
  EXPECT_FALSE(ports.net->IsOpen());
  ports.net->Close();
  EXPECT_FALSE(program_->TransportMade());  // nothing to close loads nothing
  EXPECT_FALSE(ports.chat->IsVisible());
  EXPECT_FALSE(program_->ChatBuilt());  // asking whether it shows builds nothing

  ports.internet->SetStatus("Over the port");
  ASSERT_TRUE(program_->InternetDialogBuilt());
  EXPECT_EQ(program_->internetDialog().statusText(), "Over the port");
  EXPECT_EQ(program_->internetDialog().parentWidget(), &window());

  ports.chat->SetStatus("Online");
  ASSERT_TRUE(program_->ChatBuilt());
  EXPECT_EQ(program_->chatWindow().statusText(), "Online");
  EXPECT_FALSE(program_->HighScoreDialogBuilt());
}

TEST_F(Wiring, EveryWindowHandsItsEventsToTheProgramsLogic) {
  program_->Start();
  ChatWindow& chat = program_->chatWindow();
  InternetDialog& dialog = program_->internetDialog();

  // Main window to logic to chat window.
  ASSERT_FALSE(chat.isVisible());
  window().btnChat->click();
  EXPECT_TRUE(chat.isVisible());

  // Chat window to logic to chat window.
  chat.memoMsg()->setPlainText("ahoy");
  chat.sendButton()->click();
  EXPECT_TRUE(chat.memoWindow()->toPlainText().contains("ahoy"));

  // Internet Game dialog to logic to dialog; the name box is closed, so the default name stays.
  ASSERT_NE(dialog.statusText().toStdString(), net::kStatusEnterIp);
  dialog.findChild<QPushButton*>("btnJoin")->click();
  EXPECT_EQ(dialog.statusText().toStdString(), net::kStatusEnterIp);
  EXPECT_EQ(logic().s.Role, InternetRole::Joiner);
}

TEST_F(Wiring, TheAudioStartsOnceTheMainWindowIsDrawnAndTheTuneThenPlays) {
  shell::SdlSound& sounds = program_->sounds();
  EXPECT_FALSE(sounds.AudioStartAsked());
  program_->Start();
  EXPECT_FALSE(sounds.AudioStartAsked());  // the window is not drawn yet
  EXPECT_FALSE(sounds.TunePlaying());
  QTRY_VERIFY(sounds.AudioStartAsked());
  QTRY_VERIFY(sounds.TunePlaying());
}

class WiringWithoutNetwork : public ShellFixture {
 protected:
  void SetUp() override {
    loadNet_ = [this]() -> const NetModule* {
      ++loads_;
      return nullptr;
    };
    ShellFixture::SetUp();
  }
  int loads_ = 0;
};

TEST_F(WiringWithoutNetwork, HostingAndJoiningFailAsUnsupportedWhenTheModuleIsMissing) {
  std::vector<std::string> boxes;
  window().modalHook = [&](QDialog& dialog) {
    if (auto* box = dynamic_cast<QMessageBox*>(&dialog)) boxes.push_back(box->text().toStdString());
    dialog.close();
  };
  program_->Start();
  boxes.clear();  // what the start-up had to say of the test's media
  EXPECT_EQ(loads_, 0);
  Network& net = *logic().ports().net;
  logic().link = MainLogic::Link::Listening;
  net.Listen();
  QTRY_COMPARE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Cannot wait for your opponent to connect.  10045  -  Operation not supported");
  logic().link = MainLogic::Link::Connecting;
  net.Connect("127.0.0.1");
  QTRY_COMPARE(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "Cannot connect.  Invalid IP, or opponent is not available.");
  EXPECT_FALSE(net.Send("x"));
  EXPECT_EQ(loads_, 1);  // tried once, not at every call
}

// The death tests run in a fresh copy of the test program, so that Qt's threads do not meet a
// fork.
class WiringDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

constexpr const char* kNoLogic = "before the logic was attached";

TEST_F(WiringDeathTest, AnEventBeforeTheLogicIsAttachedStopsTheProgram) {
  struct Case {
    const char* name;
    std::function<void()> event;
  };
  const Case cases[] = {
      {"main window's button",
       [] {
         TestMedia media;
         shell::SdlSound sounds(media.base());
         shell::MainWindow window(sounds, media.base());
         window.btnChat->click();
       }},
      {"chat window's Send",
       [] {
         ChatWindow chat;
         chat.memoMsg()->setPlainText("lost");
         chat.sendButton()->click();
       }},
      {"Internet Game dialog's button",
       [] {
         InternetDialog dialog;
         dialog.findChild<QPushButton*>("btnJoin")->click();
       }},
      {"Internet Game dialog's Escape",
       [] {
         InternetDialog dialog;
         QTest::keyClick(&dialog, Qt::Key_Escape);
       }},
      {"transport's failure to listen",
       [] {
         QTcpServer occupant;
         if (!occupant.listen(QHostAddress::LocalHost, 0)) std::abort();
         TcpTransport transport(occupant.serverPort(), 1000, QHostAddress::LocalHost);
         transport.Listen();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(c.event(), kNoLogic);
  }
}

TEST_F(WiringDeathTest, TopScoresBeforeTheDialogIsAttachedStopsTheProgram) {
  EXPECT_DEATH(
      {
        TestMedia media;
        shell::SdlSound sounds(media.base());
        shell::MainWindow window(sounds, media.base());
        window.ShowHighScoreDialog();
      },
      "before the high-score dialog was attached");
}

}  // namespace
}  // namespace kw::test
