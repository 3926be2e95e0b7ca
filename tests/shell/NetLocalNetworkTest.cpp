// The Internet Game dialog with the real router mapper and the real local-network search, on a
// machine where neither finds anything: the router is looked for on loopback ports where
// nothing answers, and the system bus does not exist. The real daemons are the lab's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/shell/PrivateNetwork.h"
#include "net/NetTexts.h"
#include "net/shell/InternetDialog.h"
#include "net/shell/LocalNetwork.h"
#include "net/shell/RouterPort.h"
#include "support/FakeInternet.h"
#include "tests/shell/InternetDialogDriver.h"
#include "tests/shell/ShellFixture.h"

namespace kw::test {
namespace {

// Long enough for any machine; the attempt itself gives up much sooner.
constexpr int kPatienceMs = 20'000;

// The view carries its own length and need not end in a zero byte, so the size is passed on
// instead of being left for Qt to find.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the name from Qt's accessibility interface, which is what a screen reader gets, so the
// tests can compare it with the text on screen.
QString AccessibleName(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A loopback port that was free a moment ago: nothing answers there.
quint16 ClosedLoopbackPort() {
  // Listening on port 0 makes the system pick an unused port. Once the probe is closed, a connect
  // to that number is refused at once instead of waiting for a timeout.
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

// Both ways of finding a router are pointed at this machine, so the mapper's outcome does not
// depend on the router of the network the test runs in.
RouterPortMapper::Options Nowhere() {
  RouterPortMapper::Options options;
  options.igdUrl = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/rootDesc.xml";
  options.natpmpGateway = "127.0.0.1";
  return options;
}

// Joins a core to the real dialog and the real router mapper, with only the transport, clock,
// sounds and other windows faked. The constructor's flag chooses whether the core searches the
// network through the Avahi class or through the harness's fake.
class LocalNetworkWindow : public ::testing::Test {
 protected:
  // The two arms of the conditional are different classes, so each is cast to the shared interface
  // to give the expression one type.
  explicit LocalNetworkWindow(bool realLocalGames = true)
      : router(Nowhere()),
        game(Ports{
            &h.ui, &h.chat, &h.sounds, &h.clock, &h.net, &dialog, &router,
            realLocalGames ? static_cast<LocalGames*>(&lan) : static_cast<LocalGames*>(&h.lan)}) {
    // The adapters and the core need each other: the core takes their addresses when it is built,
    // and they can be given its internet and reach parts only afterwards. Events must not flow
    // before these three calls.
    dialog.Attach(game.internet());
    router.Attach(game.reach());
    lan.Attach(game.reach());
  }
  template <typename W>
  W* Child(const char* name) {
    return ChildOf<W>(dialog, name);
  }
  void StartWith(std::function<void()> whileUp) {
    StartInternetGameWith(h, game, dialog, std::move(whileUp));
  }

  // The order of these members matters. The core is declared last, so it is built after everything
  // its Ports point to and destroyed before any of it.
  NetHarness h;
  InternetDialog dialog;
  RouterPortMapper router;
  AvahiLocalGames lan;
  Game game;
};

// The real search object is still built and attached, but the core is given the harness's fake, so
// the list holds just what a test reports.
class LocalNetworkWindowWithFakeSearch : public LocalNetworkWindow {
 protected:
  LocalNetworkWindowWithFakeSearch() : LocalNetworkWindow(false) {}
};

TEST_F(LocalNetworkWindow, TheNewLinesSitBelowThePanelsWithTheirTexts) {
  KW_NEEDS_PRIVATE_NETWORK();
  EXPECT_EQ(Child<QLabel>("lblRouter")->text(),
            "Your router did not open ports 7543 and 7544. Forward TCP ports 7543 and 7544 to "
            "this computer by hand.");
  EXPECT_EQ(Child<QLabel>("lblGames")->text(), "Games on your network:");
  EXPECT_EQ(Child<QLabel>("lblLocalSearch")->text(), "Local network search is not available.");
  // The allowed band starts at y 214 and stops 19 pixels above the bottom edge. In a dialog 300
  // high it would be 67 high, covering rows 214 to 280.
  const QRect below(0, 214, dialog.width(), dialog.height() - 214 - 19);
  for (const char* name : {"lblRouter", "lblGames", "lstGames", "lblLocalSearch"})
    EXPECT_TRUE(below.contains(Child<QWidget>(name)->geometry())) << name;
  for (const char* label : {"lblRouter", "lblGames", "lblLocalSearch"}) {
    QLabel* l = Child<QLabel>(label);
    EXPECT_EQ(AccessibleName(l), l->text()) << label;
  }
  EXPECT_EQ(AccessibleName(Child<QWidget>("lstGames")), "Games on your network:");
}

TEST_F(LocalNetworkWindow, WithoutARouterTheHostKeepsListeningAndIsToldToForwardByHand) {
  KW_NEEDS_PRIVATE_NETWORK();
  bool lineShown = false;
  // The values are copied out while the dialog is up, because Back and close at the end of the
  // body change what it shows.
  QString status, yourAddress, lineName;
  StartWith([&] {
    QTest::mouseClick(Child<QPushButton>("btnNew"), Qt::LeftButton);
    // The panel must not announce a failure before the attempt has ended, so the line is still
    // hidden when the click returns. The wait after it spins the event loop and ends as soon as
    // the line appears.
    EXPECT_FALSE(Child<QLabel>("lblRouter")->isVisible());
    lineShown =
        QTest::qWaitFor([&] { return Child<QLabel>("lblRouter")->isVisible(); }, kPatienceMs);
    status = dialog.statusText();
    yourAddress = Child<QLabel>("lblYourIP")->text();
    lineName = AccessibleName(Child<QLabel>("lblRouter"));
    QTest::mouseClick(Child<QPushButton>("btnBack"), Qt::LeftButton);
    dialog.close();
  });
  EXPECT_TRUE(lineShown);
  EXPECT_EQ(status, "Listening...");
  EXPECT_EQ(yourAddress, QString::fromStdString(dialog.MachineAddresses()));
  EXPECT_EQ(lineName, Text(net::RouterRefusedText()));
  // A missing router costs the player nothing but the line of text: the host listens once, is not
  // restarted, and no box interrupts.
  EXPECT_EQ(h.net.listens, 1);
  EXPECT_TRUE(h.ui.boxes.empty());
}

TEST_F(LocalNetworkWindow, WithoutADaemonTheJoinPanelSaysTheSearchIsNotAvailable) {
  KW_NEEDS_PRIVATE_NETWORK();
  QTemporaryDir nowhere;
  ASSERT_TRUE(nowhere.isValid());
  // The directory is newly made and empty, so no socket can exist at this path. It must be set
  // before the Join click, which starts the search.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + nowhere.path() + "/socket").toUtf8());
  bool lineShown = false, listShown = false;
  // Starts at -1, which no list can count, so the 0 expected below proves that the body ran and
  // read the list.
  int entries = -1;
  QString status;
  h.ui.inputAnswers.push_back(std::string("Ben"));
  StartWith([&] {
    QTest::mouseClick(Child<QPushButton>("btnJoin"), Qt::LeftButton);
    lineShown =
        QTest::qWaitFor([&] { return Child<QLabel>("lblLocalSearch")->isVisible(); }, kPatienceMs);
    listShown =
        Child<QListWidget>("lstGames")->isVisible() && Child<QLabel>("lblGames")->isVisible();
    entries = Child<QListWidget>("lstGames")->count();
    status = dialog.statusText();
    QTest::mouseClick(Child<QPushButton>("btnConnect"), Qt::LeftButton);
    dialog.close();
  });
  EXPECT_TRUE(lineShown);
  EXPECT_TRUE(listShown);
  EXPECT_EQ(entries, 0);
  EXPECT_EQ(status, "Enter friends IP to join.");
  EXPECT_EQ(h.net.connects, (std::vector<std::string>{"127.0.0.1"}));
}

TEST_F(LocalNetworkWindowWithFakeSearch, AGameIsChosenByMouseOrKeyboardAndJoined) {
  KW_NEEDS_PRIVATE_NETWORK();
  h.ui.inputAnswers.push_back(std::string("Ben"));
  QStringList texts, spoken;
  QString byClick, byEnter, bySpace;
  StartWith([&] {
    QTest::mouseClick(Child<QPushButton>("btnJoin"), Qt::LeftButton);
    game.gate().Run([&] {
      game.reach().OnLocalGamesChanged({{"Anna", "192.168.7.5"},
                                        {"Ben", "2001:db8::2"},
                                        {"Ben", "10.1.1.2"},
                                        {"Anna", "fe80::5"}});
    });
    auto* list = Child<QListWidget>("lstGames");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < list->count(); ++i) {
      texts << list->item(i)->text();
      spoken << reader->child(i)->text(QAccessible::Name);
    }
    auto* friendAddress = Child<QLineEdit>("txtHostIP");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    byClick = friendAddress->text();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    byEnter = friendAddress->text();
    QTest::keyClick(list, Qt::Key_Down);
    friendAddress->setText("127.0.0.1");
    QTest::keyClick(list, Qt::Key_Space);
    bySpace = friendAddress->text();
    // The list is kept up to date; the game chosen stays chosen.
    game.gate().Run([&] {
      // Ben moves from row 1 to row 0 and Carl takes row 1. A selection kept by row number would
      // now be on Carl.
      game.reach().OnLocalGamesChanged({{"Ben", "10.1.1.2"}, {"Carl", "10.1.1.3"}});
    });
    EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(), "Ben");
    QTest::mouseClick(Child<QPushButton>("btnConnect"), Qt::LeftButton);
    // The fake transport never connects by itself, so the test marks it open and reports the
    // connection, which closes the dialog and ends the search.
    h.net.open = true;
    game.gate().Run([&] { game.internet().TCPClientConnect(); });
  });
  EXPECT_EQ(texts, (QStringList{"Anna", "Ben"}));
  EXPECT_EQ(spoken, texts);
  EXPECT_EQ(byClick, "10.1.1.2");
  EXPECT_EQ(byEnter, "192.168.7.5");
  EXPECT_EQ(bySpace, "10.1.1.2");
  EXPECT_EQ(h.net.connects, (std::vector<std::string>{"10.1.1.2"}));
  EXPECT_FALSE(h.lan.browsing);
  EXPECT_FALSE(dialog.isVisible());
}

// Start-up loads none of the router's or the network search's libraries; the first request
// does.
class LibrariesOnFirstUse : public ShellFixture {};

TEST_F(LibrariesOnFirstUse, StartUpLoadsNoneAndTheFirstRequestLoadsThem) {
  KW_NEEDS_PRIVATE_NETWORK();
  // Loaded libraries stay with the process, so after another test has used them this one could
  // prove nothing.
  if (RouterPortMapper::LibrariesLoaded() || AvahiLocalGames::LibrariesLoaded())
    GTEST_SKIP() << "an earlier test in this process loaded them; run this one alone";
  program_->Start();
  // Spins the event loop for a moment, so that loading which start-up had merely postponed would
  // show too.
  QTest::qWait(50);
  EXPECT_FALSE(RouterPortMapper::LibrariesLoaded());
  EXPECT_FALSE(AvahiLocalGames::LibrariesLoaded());
  program_->router().Open();
  program_->localGames().Browse();
  EXPECT_TRUE(QTest::qWaitFor([] { return RouterPortMapper::LibrariesLoaded(); }, kPatienceMs));
  EXPECT_TRUE(QTest::qWaitFor([] { return AvahiLocalGames::LibrariesLoaded(); }, kPatienceMs));
  program_->router().Close();
  program_->localGames().StopBrowsing();
}

}  // namespace
}  // namespace kw::test
