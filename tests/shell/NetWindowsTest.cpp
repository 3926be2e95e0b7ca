#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>

#include "net/Framing.h"
#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "shell/PrivateNetwork.h"
#include "shell/NetLoopback.h"

namespace kw::test {
namespace {

// One machine's network windows as the program builds them: the real dialog, chat window and
// transport around a core; only the main window is the recording fake. Both machines of a test
// share a free fair port.
struct Machine {
  Machine(quint16 port, quint16 fairPort)
      : transport(port, kPatienceMs, QHostAddress::LocalHost, fairPort),
        game(Ports{&h.ui, &chat, &h.sounds, &h.clock, &transport, &dialog}) {
    transport.Attach(game.internet());
    dialog.Attach(game.internet());
    chat.Attach(game.chat());
  }
  QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  QStringList Log() const { return chat.logText()->toPlainText().split('\n'); }

  NetHarness h;  // the main window's fakes
  TcpTransport transport;
  InternetDialog dialog;
  ChatWindow chat;
  Game game;
};

TEST(NetWindows, TwoMachinesConnectThroughTheirDialogsAndChat) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  const quint16 fairPort = FreePortBesides(port);
  Machine host(port, fairPort), joiner(port, fairPort);
  host.h.ui.inputAnswers.push_back(std::string("Anna"));
  joiner.h.ui.inputAnswers.push_back(std::string("Bea"));
  host.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
  joiner.h.ui.newGameAnswers.push_back({GameKind::Internet, false});

  // The host waits in its dialog; meanwhile the joiner opens its own and connects.
  QTimer::singleShot(0, &host.dialog, [&] {
    QTest::mouseClick(host.Button("btnNew"), Qt::LeftButton);
    EXPECT_EQ(host.dialog.statusText(), "Listening...");
    QTimer::singleShot(0, &joiner.dialog, [&] {
      QTest::mouseClick(joiner.Button("btnJoin"), Qt::LeftButton);
      joiner.dialog.findChild<QLineEdit*>("txtHostIP")->setText("127.0.0.1");
      QTest::mouseClick(joiner.Button("btnConnect"), Qt::LeftButton);
    });
    joiner.game.gate().Run([&] { joiner.game.NewGame(); });
  });
  host.game.gate().Run([&] { host.game.NewGame(); });

  ASSERT_TRUE(WaitFor(
      [&] { return host.game.match().name(2) == "Bea" && joiner.game.match().name(1) == "Anna"; }));
  EXPECT_FALSE(host.dialog.isVisible());
  EXPECT_FALSE(joiner.dialog.isVisible());
  EXPECT_EQ(host.chat.statusText(), "Online");
  EXPECT_EQ(joiner.chat.statusText(), "Online");
  EXPECT_EQ(host.h.ui.captions[Control::Player1Name], "Bea");

  joiner.chat.messageText()->setPlainText("hi Anna\n<i>two</i> lines");
  QTest::mouseClick(joiner.chat.sendButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return host.Log().size() == 4; }));
  const QStringList expected = {"", "Bea says: ", "hi Anna", "<i>two</i> lines"};
  EXPECT_EQ(host.Log(), expected);
  EXPECT_EQ(joiner.Log(), expected);
  EXPECT_TRUE(host.chat.isVisible()) << "a line that arrives brings the window up";
}

// The joiner tries first, while nobody listens, and joins once the host waits. Whatever the
// failed try put on the screen is gone once the connection is made.
TEST(NetWindows, AJoinAfterARefusedOneLeavesNothingSayingTheConnectionFailed) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  const quint16 fairPort = FreePortBesides(port);
  Machine host(port, fairPort), joiner(port, fairPort);
  host.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
  joiner.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
  std::string refusal;
  QTimer::singleShot(0, &joiner.dialog, [&] {
    QTest::mouseClick(joiner.Button("btnJoin"), Qt::LeftButton);
    QTest::mouseClick(joiner.Button("btnConnect"), Qt::LeftButton);
    if (!WaitFor([&] { return !joiner.h.ui.boxes.empty(); })) return;
    refusal = joiner.dialog.statusText().toStdString();
    QTimer::singleShot(0, &host.dialog, [&] {
      QTest::mouseClick(host.Button("btnNew"), Qt::LeftButton);
      QTest::mouseClick(joiner.Button("btnConnect"), Qt::LeftButton);
    });
    host.game.gate().Run([&] { host.game.NewGame(); });
  });
  joiner.game.gate().Run([&] { joiner.game.NewGame(); });

  ASSERT_TRUE(WaitFor([&] {
    return host.game.match().name(2) == "Player2" && joiner.game.match().name(1) == "Player1" &&
           host.transport.IsOpen() && joiner.transport.IsOpen();
  }));
  EXPECT_EQ(refusal, "10061  -  Connection refused");
  for (Machine* side : {&host, &joiner}) {
    const char* who = side == &host ? "host" : "joiner";
    EXPECT_FALSE(side->dialog.isVisible()) << who;
    EXPECT_EQ(side->h.ui.status(), "Internet Game") << who;
    EXPECT_EQ(side->chat.statusText(), "Online") << who;
    EXPECT_FALSE(side->game.internet().disconnected()) << who;
    EXPECT_EQ(side->game.internet().seat(), side == &host ? 1 : 2) << who;
  }
}

// A frame over the limit, mid-game: the number goes to the Internet Game dialog's status bar,
// and that dialog is closed by then, so the player reads only the box and the main status.
TEST(NetWindows, AnOversizedFrameInAGameShowsTheBoxWhileItsNumberStaysInTheClosedDialog) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  Machine host(port, FreePortBesides(port));
  host.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
  QTcpSocket peer;
  QTimer::singleShot(0, &host.dialog, [&] {
    QTest::mouseClick(host.Button("btnNew"), Qt::LeftButton);
    peer.connectToHost(QHostAddress::LocalHost, port);
  });
  host.game.gate().Run([&] { host.game.NewGame(); });
  ASSERT_EQ(host.game.internet().seat(), 1);
  ASSERT_FALSE(host.dialog.isVisible());

  const std::string frame = EncodeFrame(std::string(kMaxFrameBytes + 1, '='));
  peer.write(frame.data(), static_cast<qint64>(frame.size()));
  ASSERT_TRUE(WaitFor([&] { return !host.h.ui.boxes.empty(); }));
  EXPECT_EQ(host.h.Only("box"),
            (std::vector<std::string>{
                "Error: Connection problem detected.  You are no longer connected."}));
  EXPECT_EQ(host.h.ui.status(), "Connection Problem : Disconnected!");
  EXPECT_FALSE(host.dialog.isVisible());
  EXPECT_EQ(host.dialog.statusText(), "10040  -  Message too long");
  EXPECT_EQ(host.chat.statusText(), "Disconnected");
}

}  // namespace
}  // namespace kw::test
