/*
 * Exercises the internet dialog as a real Qt window: its layout and texts, the addresses it
 * offers, its accessible names, and what clicks and keys do to the game behind it. Input travels
 * from a widget through the dialog to game.internet(), which calls the fake network in h.net; the
 * outcome is read back from the dialog's status and visibility, the calls the fake recorded and
 * the state of the match. Steps that need the dialog on screen go into the callback given to
 * StartWith.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/shell/PrivateNetwork.h"
#include "net/shell/InternetDialog.h"
#include "net/shell/NetModule.h"
#include "support/FakeInternet.h"
#include "tests/shell/InternetDialogDriver.h"

namespace kw::test {
namespace {

// The real dialog wired to a core whose network is the recording fake.
class InternetWindow : public ::testing::Test {
 protected:
  // The two sides need each other: the game takes a pointer to the dialog when it is built, and
  // only then can the dialog be attached to the game's internet part.
  InternetWindow() : game(Ports{&h.ui, &h.chat, &h.sounds, &h.clock, &h.net, &dialog}) {
    dialog.Attach(game.internet());
  }
  template <typename W>
  W* Child(const char* name) {
    return ChildOf<W>(dialog, name);
  }
  // Starts an internet game; `whileUp` runs once the dialog is shown.
  void StartWith(std::function<void()> whileUp) {
    StartInternetGameWith(h, game, dialog, std::move(whileUp));
  }

  NetHarness h;
  // The address lookup is the real one, which lets a test hold the dialog's list against what
  // QNetworkInterface reports. The game is declared after h and the dialog because it points into
  // both: it is built last and destroyed first.
  InternetDialog dialog{nullptr, LinkedNetModule().machineAddresses};
  Game game;
};

TEST_F(InternetWindow, HasItsCaptionSizeControlsAndHints) {
  EXPECT_EQ(dialog.windowTitle(), "it ");
  EXPECT_EQ(dialog.size(), QSize(230, 338));  // grown below the panels for the network lines
  EXPECT_EQ(dialog.pos(), QPoint(424, 126));
  struct Expected {
    const char* name;
    QRect geometry;
    QString caption;
  };
  // Each rectangle is x, y, width, height. The right edges line up: 24 + 177, 117 + 84 and 120 +
  // 81 all give 201, so a change to one button's place or width shows against the others.
  const Expected buttons[] = {{"btnNew", {24, 80, 177, 25}, "Start a &New Game"},
                              {"btnJoin", {24, 112, 177, 25}, "&Join a Friends Game"},
                              {"btnCancel", {117, 160, 84, 25}, "Cancel"},
                              {"btnConnect", {24, 184, 81, 25}, "&Connect"},
                              {"btnBack", {120, 184, 81, 25}, "C&ancel"}};
  for (const Expected& e : buttons) {
    auto* b = Child<QPushButton>(e.name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), e.geometry) << e.name;
    EXPECT_EQ(b->text(), e.caption) << e.name;
  }
  EXPECT_EQ(Child<QGroupBox>("GroupBox1")->title(), "Options");
  EXPECT_EQ(Child<QLabel>("Label2")->text(),
            "Keelwar is now waiting for your opponent to connect.   ");
  EXPECT_EQ(Child<QLabel>("lblYourIP")->text(), "     ");
  EXPECT_EQ(Child<QLineEdit>("txtHostIP")->text(), "127.0.0.1");
  for (const char* hinted : {"Label1", "lblYourIP", "Label4"})
    EXPECT_EQ(Child<QLabel>(hinted)->toolTip(),
              "Give this to your friend so they can join your game!");
  EXPECT_EQ(dialog.statusText(), "Ready.");
}

// "Your IP" offers every address a friend could reach this machine at: IPv4 first, then IPv6.
TEST_F(InternetWindow, YourIpListsTheAddressesOfBothKindsIPv4First) {
  // split keeps empty parts, so a stray blank in the list yields an empty entry, which parses to a
  // null address and fails below.
  const QStringList addresses = QString::fromStdString(dialog.MachineAddresses()).split(' ');
  ASSERT_FALSE(addresses.isEmpty());
  bool seenIPv6 = false;
  for (const QString& a : addresses) {
    const QHostAddress address(a);
    ASSERT_FALSE(address.isNull()) << a.toStdString();
    // The flag is set before the check and never cleared, so the first IPv6 address passes and
    // each one after it must be IPv6 too: IPv4, IPv6, IPv4 fails at the third.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) seenIPv6 = true;
    if (seenIPv6) {
      EXPECT_EQ(address.protocol(), QAbstractSocket::IPv6Protocol)
          << a.toStdString() << " comes after an IPv6 address";
    }
  }
  for (const QHostAddress& own : QNetworkInterface::allAddresses()) {
    // An IPv6 link-local address needs the friend's own interface name: no use to give out.
    const bool reachable = !own.isLoopback() &&
                           !(own.protocol() == QAbstractSocket::IPv6Protocol && own.isLinkLocal());
    if (reachable) {
      EXPECT_TRUE(addresses.contains(own.toString())) << own.toString().toStdString();
    } else if (own.protocol() == QAbstractSocket::IPv6Protocol) {
      EXPECT_FALSE(addresses.contains(own.toString())) << own.toString().toStdString();
    }
  }
}

TEST_F(InternetWindow, ControlsHaveAccessibleNames) {
  // The & that marks a shortcut key in a button's caption must not be read out: "Start a &New
  // Game" becomes "Start a New Game". The edit field has a name of its own, not its content.
  const std::pair<const char*, const char*> expected[] = {{"btnNew", "Start a New Game"},
                                                          {"btnJoin", "Join a Friends Game"},
                                                          {"btnConnect", "Connect"},
                                                          {"lblYourIP", "     "},
                                                          {"txtHostIP", "Friend's IP address"},
                                                          {"Label4", "Friend's IP :"}};
  for (const auto& [name, accessible] : expected) {
    const QWidget* w = dialog.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    // What a screen reader reads: a label, which has no fixed name, reads as its text.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))->text(QAccessible::Name),
        accessible)
        << name;
  }
  dialog.SetStatus("Listening...");
  EXPECT_EQ(dialog.findChild<QWidget*>("StatusBar1")->accessibleName(), "Listening...");
}

TEST_F(InternetWindow, ButtonsDriveTheFlowAndAConnectionClosesTheDialog) {
  KW_NEEDS_PRIVATE_NETWORK();
  h.ui.inputAnswers.push_back(std::string("Bea"));
  // Filled in while the dialog is up, since the widgets are hidden again once it closes. Starting
  // from false, it also fails the test if the callback never ran.
  bool joinShown = false;
  StartWith([&] {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Child<QPushButton>("btnJoin")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("btnBack")->isVisible());
    Child<QLineEdit>("txtHostIP")->setText(" 127.0.0.1 ");
    QTest::mouseClick(Child<QPushButton>("btnJoin"), Qt::LeftButton);
    joinShown =
        Child<QLineEdit>("txtHostIP")->isVisible() && !Child<QPushButton>("btnCancel")->isVisible();
    QTest::mouseClick(Child<QPushButton>("btnConnect"), Qt::LeftButton);
    EXPECT_EQ(dialog.statusText(), "Connecting...");
    // The test plays the network's part here: it marks the fake as open, then reports the
    // connection to the core through the gate.
    h.net.open = true;
    game.gate().Run([&] { game.internet().TCPClientConnect(); });
  });
  EXPECT_TRUE(joinShown);
  EXPECT_EQ(h.net.connects, (std::vector<std::string>{"127.0.0.1"}));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(game.match().name(2), "Bea");
  EXPECT_EQ(game.internet().seat(), 2) << "the joiner's seat";
}

TEST_F(InternetWindow, TheCloseBoxAndEscapeCountAsCancel) {
  StartWith([&] {
    QTest::mouseClick(Child<QPushButton>("btnNew"), Qt::LeftButton);
    EXPECT_EQ(h.net.listens, 1);
    // Closed after listening has begun, so that cancelling has something to stop.
    dialog.close();
  });
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(game.internet().cancelled());
  EXPECT_EQ(game.match().kind(), GameKind::None);
  EXPECT_GE(h.net.closes, 1) << "listening stops";

  // The second start uses the same dialog and game, so a cancelled attempt must leave both fit for
  // another; this time Escape comes before any button is pressed.
  StartWith([&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(game.internet().cancelled());
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
}

}  // namespace
}  // namespace kw::test
