// How the program connects its windows, its transport and its logic: the logic talks to the real
// windows from the moment it exists, every window hands its events to that logic, and a window
// or transport that was never given a logic stops the program rather than lose an event.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QInputDialog>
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
#include "storage/HighScoreTable.h"
#include "tests/shell/PrivateNetwork.h"
#include "tests/shell/ShellFixture.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/Program.h"
#include "ui/shell/QtAlarm.h"
#include "ui/shell/SdlSound.h"

namespace kw::test {
namespace {

using Wiring = ShellFixture;

TEST_F(Wiring, TheLogicIsBuiltOnTheRealWindowsAndTransport) {
  // Checked before Start: nothing may stand between the logic and the main window at any time.
  logic().HideGame();
  EXPECT_EQ(window().StatusText().toStdString(), kStartNewGameStatus);
  // The sound goes through the player's switch, and from there straight to the speakers: the
  // tune the logic starts again is heard with the music on, and not with it off.
  shell::SdlSound& speakers = program_->sounds();
  EXPECT_EQ(&program_->soundSwitch().speakers(), static_cast<Sounds*>(&speakers));
  ASSERT_EQ(speakers.output(), shell::SdlSound::Output::Dummy);  // the audio is up
  speakers.PlayTune();
  ASSERT_TRUE(QTest::qWaitFor([&] { return speakers.TunePlaying(); }, 10'000))
      << "the tune is read and can be heard";
  for (bool music : {false, true}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    program_->soundSwitch().SetMusic(music);
    speakers.StopTune();
    logic().OnTuneEnded();
    EXPECT_EQ(speakers.TunePlaying(), music);
  }
  // A win is entered at the time the program's clock tells.
  const std::string before = program_->clock().NowText();
  logic().scores().EnterWin("Ann", 5000);
  const std::string after = program_->clock().NowText();
  const Thighscore& entry = logic().scores().record().Table()[0];
  ASSERT_EQ(entry.Name, "Ann");
  EXPECT_TRUE(entry.TimeText == before || entry.TimeText == after) << entry.TimeText;
  // The logic's connection is the program's transport, made when first used: a send with no
  // connection makes it, fails, and is reported in the chat window too.
  ASSERT_FALSE(program_->TransportMade());
  ASSERT_FALSE(program_->ChatBuilt());
  logic().internet().Send("x");
  EXPECT_TRUE(program_->TransportMade());
  ASSERT_TRUE(program_->ChatBuilt());
  EXPECT_EQ(program_->chatWindow().statusText().toStdString(), net::kChatDisconnected);
}

TEST_F(Wiring, TheHiddenWindowsAreBuiltWhenTheLogicFirstNeedsThem) {
  program_->Start();
  QTest::qWait(50);
  EXPECT_FALSE(program_->InternetDialogBuilt());
  EXPECT_FALSE(program_->ChatBuilt());
  EXPECT_FALSE(program_->HighScoreDialogBuilt());
  EXPECT_FALSE(program_->TransportMade());

  // A game at one machine asks whether a connection is open before it starts; closing the
  // connection that was never made follows. Neither makes the transport or the chat window.
  window().modalHook = [](QDialog& dialog) {
    if (auto* newGame = dynamic_cast<shell::NewGameDialog*>(&dialog)) {
      newGame->gameKinds->button(1)->click();
      newGame->okButton->click();
    } else {
      dialog.close();  // the name boxes: the default names stay
    }
  };
  logic().gate().Run([this] { logic().NewGame(); });
  ASSERT_EQ(logic().match().kind(), GameKind::MultiPlayer);
  logic().internet().Close();
  EXPECT_FALSE(program_->TransportMade());  // nothing to close loads nothing
  EXPECT_FALSE(program_->ChatBuilt());

  logic().internet().OnBack();
  ASSERT_TRUE(program_->InternetDialogBuilt());
  EXPECT_EQ(program_->internetDialog().statusText().toStdString(), net::kStatusCanceled);
  EXPECT_EQ(program_->internetDialog().parentWidget(), &window());
  EXPECT_FALSE(program_->TransportMade());

  logic().chat().Post("Online");
  ASSERT_TRUE(program_->ChatBuilt());
  EXPECT_TRUE(program_->chatWindow().logText()->toPlainText().contains("Online"));
  EXPECT_FALSE(program_->HighScoreDialogBuilt());
}

TEST_F(Wiring, EveryWindowHandsItsEventsToTheProgramsLogic) {
  program_->Start();
  ChatWindow& chat = program_->chatWindow();
  InternetDialog& dialog = program_->internetDialog();

  // Main window to logic to chat window.
  ASSERT_FALSE(chat.isVisible());
  window().chatButton->click();
  EXPECT_TRUE(chat.isVisible());

  // Chat window to logic to chat window.
  chat.messageText()->setPlainText("ahoy");
  chat.sendButton()->click();
  EXPECT_TRUE(chat.logText()->toPlainText().contains("ahoy"));

  // Internet Game dialog to logic to dialog; the name box is closed, so the default name stays.
  ASSERT_NE(dialog.statusText().toStdString(), net::kStatusEnterIp);
  dialog.findChild<QPushButton*>("btnJoin")->click();
  EXPECT_EQ(dialog.statusText().toStdString(), net::kStatusEnterIp);
  EXPECT_EQ(logic().internet().role(), InternetRole::Joiner);

  // The alarm, Try Now and Give Up go to the game's part that waits for a dropped friend, through
  // the game's own gate: while a handler runs, they wait there.
  logic().gate().Run([this] {
    const std::size_t before = logic().gate().pending();
    program_->alarm().Set(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !program_->alarm().pending(); }, 10'000));
    // The event loop ran meanwhile: a repaint may wait there too.
    const std::size_t rung = logic().gate().pending();
    EXPECT_GT(rung, before);
    window().tryNowButton->click();
    window().giveUpButton->click();
    EXPECT_EQ(logic().gate().pending(), rung + 2);
  });
  EXPECT_EQ(logic().gate().pending(), 0u);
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
    if (auto* name = qobject_cast<QInputDialog*>(&dialog))
      name->accept();  // the default name: a cancelled one would not host
    else
      dialog.close();
  };
  program_->Start();
  boxes.clear();  // what the start-up had to say of the test's media
  EXPECT_EQ(loads_, 0);
  // The host panel listens, the join panel connects to the address it shows.
  logic().gate().Run([this] { logic().internet().OnHost(); });
  ASSERT_EQ(logic().internet().link(), InternetSession::Link::Listening);
  QTRY_COMPARE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Cannot wait for your opponent to connect.  10045  -  Operation not supported");
  logic().gate().Run([this] { logic().internet().OnConnect(); });
  ASSERT_EQ(logic().internet().link(), InternetSession::Link::Connecting);
  QTRY_COMPARE(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "Cannot connect.  Invalid IP, or opponent is not available.");
  EXPECT_FALSE(program_->transport().Send("x"));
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
  KW_NEEDS_PRIVATE_NETWORK();  // one of the events is a transport's failure to listen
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
         window.chatButton->click();
       }},
      {"main window's Try Now",
       [] {
         TestMedia media;
         shell::SdlSound sounds(media.base());
         shell::MainWindow window(sounds, media.base());
         window.tryNowButton->click();
       }},
      {"the alarm's ring",
       [] {
         shell::QtAlarm alarm;
         alarm.Set(0);
         QTest::qWait(10'000);
       }},
      {"chat window's Send",
       [] {
         ChatWindow chat;
         chat.messageText()->setPlainText("lost");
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
        window.ShowHighScores();
      },
      "before the high-score dialog was attached");
}

}  // namespace
}  // namespace kw::test
