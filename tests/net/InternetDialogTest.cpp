#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FakeInternet.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
using IC = InternetControl;

constexpr const char* kCannotConnect =
    "Error: Cannot connect.  Invalid IP, or opponent is not available.";
constexpr const char* kNoLongerConnected =
    "Error: Connection problem detected.  You are no longer connected.";
constexpr const char* kCannotListen =
    "Error: Cannot wait for your opponent to connect.  10048  -  Address already in use";

// One core with the Internet Game dialog; `whileUp` is what the player and the network do while
// the dialog is shown, each event through the gate as the shell delivers it.
class InternetDialog : public ::testing::Test {
 protected:
  void Start(std::function<void()> whileUp) { h.StartInternetGame(std::move(whileUp)); }
  void Do(std::function<void()> event) { g.gate.Run(std::move(event)); }
  Strings Visible() const {
    Strings out;
    static const char* const kNames[] = {
        "GroupBox1", "btnNew",    "btnJoin",  "btnCancel", "Label1",        "lblYourIP",
        "Label2",    "Label3",    "Label4",   "txtHostIP", "Label5",        "btnConnect",
        "btnBack",   "lblRouter", "lblGames", "lstGames",  "lblLocalSearch"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(IC::kCount));
    for (int c = 0; c < static_cast<int>(IC::kCount); ++c)
      if (h.internet.isVisible(static_cast<IC>(c))) out.push_back(kNames[c]);
    return out;
  }
  std::vector<Event> From(std::size_t mark) const {
    return std::vector<Event>(h.log.begin() + static_cast<long>(mark), h.log.end());
  }

  NetHarness h;
  MainLogic& g = h.game;
};

TEST_F(InternetDialog, OpensOnTheChoicePanel) {
  Strings shown;
  Start([&] {
    shown = Visible();
    Do([&] { g.OnCancel(); });
  });
  EXPECT_EQ(shown, (Strings{"GroupBox1", "btnNew", "btnJoin", "btnCancel"}));
  EXPECT_EQ(h.internet.label2, "Keelwar is now waiting for your opponent to connect.   ");
  EXPECT_EQ(h.internet.statusHistory, (Strings{"Ready."}));
}

// However the last showing ended, the dialog opens again on the choice panel with its first
// texts, not on the panel it was left on.
TEST_F(InternetDialog, ReopensOnTheChoicePanelWhateverPanelItWasLeftOn) {
  struct Row {
    const char* what;
    std::function<void()> firstShowing;
  };
  const Row rows[] = {
      {"the join panel, left by the close box", [&] { Do([&] { g.OnJoin(); }); }},
      {"the join panel after a refused connect",
       [&] {
         Do([&] { g.OnJoin(); });
         Do([&] { g.OnConnect(); });
         Do([&] { g.TCPClientError(10061, "Connection refused"); });
       }},
      {"the host panel, left by the close box", [&] { Do([&] { g.OnHost(); }); }},
      {"the host panel after a failed listen",
       [&] {
         Do([&] { g.OnHost(); });
         Do([&] { g.TCPServerError(10048, "Address already in use"); });
       }},
      {"the host panel closed by a connection",
       [&] {
         Do([&] { g.OnHost(); });
         h.net.open = true;
         Do([&] { g.TCPServerConnectionRequest(); });
       }},
      {"the join panel closed by a connection",
       [&] {
         Do([&] { g.OnJoin(); });
         Do([&] { g.OnConnect(); });
         h.net.open = true;
         Do([&] { g.TCPClientConnect(); });
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Start(row.firstShowing);
    Strings shown;
    std::string label2;
    std::string status;
    Start([&] {
      shown = Visible();
      label2 = h.internet.label2;
      status = h.internet.status();
      Do([&] { g.OnCancel(); });
    });
    EXPECT_EQ(shown, (Strings{"GroupBox1", "btnNew", "btnJoin", "btnCancel"}));
    EXPECT_EQ(label2, "Keelwar is now waiting for your opponent to connect.   ");
    EXPECT_EQ(status, "Ready.");
  }
}

TEST_F(InternetDialog, TheHostListensAndAnnouncesItselfWhenTheOpponentConnects) {
  h.ui.inputAnswers.push_back(std::string("Anna"));
  Strings hostPanel;
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.OnHost(); });
    hostPanel = Visible();
    EXPECT_EQ(h.net.listens, 1);
    EXPECT_EQ(h.internet.status(), "Listening...");
    mark = h.log.size();
    h.net.open = true;
    Do([&] { g.TCPServerConnectionRequest(); });
  });

  EXPECT_EQ(h.Only("input"), (Strings{"Name|Enter PlayerName:|Player1"}));
  EXPECT_EQ(g.s.Role, InternetRole::Host);
  EXPECT_EQ(g.s.PlayerNames[1], "Anna");
  EXPECT_EQ(hostPanel, (Strings{"Label1", "lblYourIP", "Label2", "Label3", "btnBack"}));
  EXPECT_EQ(h.internet.yourIP, "192.0.2.7");
  EXPECT_EQ(h.internet.label2, "Please wait...");
  EXPECT_FALSE(h.internet.isVisible(IC::HostAdvice));
  const std::vector<Event> afterRequest(h.log.begin() + static_cast<long>(mark),
                                        h.log.begin() + static_cast<long>(mark) + 3);
  EXPECT_EQ(afterRequest,
            (std::vector<Event>{
                {"chat-status", "Online"}, {"send", "=OTH=N=Anna="}, {"dialog-close", ""}}));
  // The game screen: the local fleet on the right, its label the host's own name.
  EXPECT_EQ(g.s.BoardBinding, Binding::Internet);
  EXPECT_EQ(g.s.GameType, GameKind::Internet);
  EXPECT_TRUE(h.ui.isVisible(Control::ChatButton));
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Player2");
  EXPECT_EQ(h.ui.captions[Control::Player2Name], "Anna");
}

TEST_F(InternetDialog, TheJoinerConnectsToTheTypedAddressAndAnnouncesItself) {
  h.ui.inputAnswers.push_back(std::nullopt);  // the name box cancelled: the default stays
  h.internet.hostIP = "127.0.0.1";
  Strings joinPanel;
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.OnJoin(); });
    joinPanel = Visible();
    EXPECT_EQ(h.internet.status(), "Enter friends IP to join.");
    EXPECT_TRUE(h.net.connects.empty()) << "nothing is opened before Connect";
    Do([&] { g.OnConnect(); });
    EXPECT_EQ(h.internet.status(), "Connecting...");
    mark = h.log.size();
    h.net.open = true;
    Do([&] { g.TCPClientConnect(); });
  });

  EXPECT_EQ(h.Only("input"), (Strings{"Name|Enter PlayerName:|Player2"}));
  EXPECT_EQ(g.s.Role, InternetRole::Joiner);
  EXPECT_EQ(g.s.PlayerNames[2], "Player2");
  EXPECT_EQ(joinPanel, (Strings{"Label4", "txtHostIP", "Label5", "btnConnect", "btnBack",
                                "lblGames", "lstGames"}));
  EXPECT_EQ(h.net.connects, (Strings{"127.0.0.1"}));
  EXPECT_EQ(h.net.listens, 0);
  const std::vector<Event> afterConnect(h.log.begin() + static_cast<long>(mark),
                                        h.log.begin() + static_cast<long>(mark) + 3);
  EXPECT_EQ(afterConnect,
            (std::vector<Event>{
                {"dialog-close", ""}, {"chat-status", "Online"}, {"send", "=OTH=N=Player2="}}));
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Player1") << "the host, on the left";
  EXPECT_EQ(h.ui.captions[Control::Player2Name], "Player2");
}

TEST_F(InternetDialog, CancelEndsTheGameChoiceAndALaterShowingStartsAfresh) {
  Start([&] { Do([&] { g.OnCancel(); }); });

  EXPECT_EQ(g.s.GameType, GameKind::None);
  EXPECT_TRUE(g.Cancelled);
  EXPECT_EQ(g.s.Role, InternetRole::None);
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_FALSE(h.ui.isVisible(Control::ChatButton));
  EXPECT_EQ(h.ui.status(), "Internet Game");
  EXPECT_EQ(g.s.BoardBinding, Binding::Local);

  Start([&] {
    EXPECT_FALSE(g.Cancelled);
    Do([&] { g.OnHost(); });
    h.net.open = true;
    Do([&] { g.TCPServerConnectionRequest(); });
  });
  EXPECT_EQ(h.internet.runs, 2);
  EXPECT_EQ(g.s.GameType, GameKind::Internet);
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
}

TEST_F(InternetDialog, TheCloseBoxCountsAsCancelAndStopsTheListening) {
  Start([&] { Do([&] { g.OnHost(); }); });  // then the close box

  EXPECT_TRUE(g.Cancelled);
  EXPECT_EQ(g.s.GameType, GameKind::None);
  EXPECT_EQ(g.s.Role, InternetRole::None);
  EXPECT_GE(h.net.closes, 1) << "no listener is left behind";
  EXPECT_FALSE(h.ui.isVisible(Control::Board2)) << "no game screen without a connection";
  EXPECT_TRUE(h.Only("box").empty());
}

TEST_F(InternetDialog, ADialogThatEndsWithoutAConnectionCountsAsCancel) {
  h.internet.onCloseBox = nullptr;  // the window went away without a word to the flow
  Start([&] { Do([&] { g.OnJoin(); }); });
  EXPECT_TRUE(g.Cancelled);
  EXPECT_EQ(g.s.GameType, GameKind::None);
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(g.s.BoardBinding, Binding::Local);
}

TEST_F(InternetDialog, BackStopsListeningAndKeepsRoleAndName) {
  h.ui.inputAnswers.push_back(std::string("Anna"));
  Strings afterBack;
  int closesBefore = 0;
  Start([&] {
    Do([&] { g.OnHost(); });
    closesBefore = h.net.closes;
    Do([&] { g.OnBack(); });
    afterBack = Visible();
    // A connection that was on its way when the player went back is not taken.
    Do([&] { g.TCPServerConnectionRequest(); });
    EXPECT_TRUE(h.internet.open);
    Do([&] { g.OnCancel(); });
  });
  EXPECT_EQ(h.net.closes, closesBefore + 2);
  EXPECT_EQ(afterBack, (Strings{"GroupBox1", "btnNew", "btnJoin", "btnCancel"}));
  EXPECT_EQ(h.internet.statusHistory[h.internet.statusHistory.size() - 1], "Canceled.");
  EXPECT_TRUE(h.Only("send").empty());
  EXPECT_EQ(g.s.PlayerNames[1], "Anna");
}

TEST_F(InternetDialog, ARefusedJoinReportsAndTheJoinerMayTryAgain) {
  std::size_t mark = 0;
  Strings panelAfterRefusal;
  Start([&] {
    Do([&] { g.OnJoin(); });
    Do([&] { g.OnConnect(); });
    mark = h.log.size();
    Do([&] { g.TCPClientError(10061, "Connection refused"); });
    panelAfterRefusal = Visible();
    EXPECT_TRUE(g.s.Disconnected);
    EXPECT_TRUE(h.internet.open);
    Do([&] { g.OnConnect(); });
    h.net.open = true;
    Do([&] { g.TCPClientConnect(); });
  });

  ASSERT_GE(From(mark).size(), 5u);
  EXPECT_EQ(std::vector<Event>(h.log.begin() + static_cast<long>(mark),
                               h.log.begin() + static_cast<long>(mark) + 5),
            (std::vector<Event>{{"dialog-status", "10061  -  Connection refused"},
                                {"beep", ""},
                                {"box", kCannotConnect},
                                {"chat-status", "Disconnected"},
                                {"status", "Connection Problem : Cannot connect!"}}));
  EXPECT_EQ(panelAfterRefusal, (Strings{"Label4", "txtHostIP", "Label5", "btnConnect", "btnBack",
                                        "lblGames", "lstGames"}));
  EXPECT_EQ(h.net.connects.size(), 2u);
  EXPECT_FALSE(g.s.Disconnected) << "the connection made clears the earlier failure";
  EXPECT_EQ(h.Only("send"), (Strings{"=OTH=N=Player2="}));
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
}

// The text goes to the transport as typed, a name or an address of either kind; a name that
// cannot be looked up is named in the box, as it was typed for that attempt.
TEST_F(InternetDialog, TheTypedTextIsJoinedAsItIsAndANameNotFoundIsNamedInTheBox) {
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.OnJoin(); });
    for (const char* typed : {"::1", "localhost", "nosuchhost.invalid"}) {
      h.internet.hostIP = typed;
      Do([&] { g.OnConnect(); });
    }
    h.internet.hostIP = "edited meanwhile";
    mark = h.log.size();
    Do([&] { g.TCPClientError(11001, "Host not found"); });
    EXPECT_TRUE(h.internet.open) << "the joiner may correct the name and try again";
    Do([&] { g.OnCancel(); });
  });

  EXPECT_EQ(h.net.connects, (Strings{"::1", "localhost", "nosuchhost.invalid"}));
  ASSERT_GE(From(mark).size(), 5u);
  EXPECT_EQ(std::vector<Event>(h.log.begin() + static_cast<long>(mark),
                               h.log.begin() + static_cast<long>(mark) + 5),
            (std::vector<Event>{{"dialog-status", "11001  -  Host not found"},
                                {"beep", ""},
                                {"box", "Error: Cannot find nosuchhost.invalid."},
                                {"chat-status", "Disconnected"},
                                {"status", "Connection Problem : Cannot connect!"}}));
  EXPECT_TRUE(g.s.Disconnected);
}

// While the dialog is up the game screen is not there yet: a placement that arrives then is
// refused, whichever board it names and on either side, and the game starts with empty boards.
TEST_F(InternetDialog, APlacementThatArrivesWhileTheDialogIsUpIsRefused) {
  struct Row {
    bool joining;
    const char* text;
  };
  const Row rows[] = {{false, "=PLC=1=1=0=0=4=0="},
                      {false, "=PLC=2=1=0=0=4=0="},
                      {true, "=PLC=1=1=0=0=4=0="},
                      {true, "=PLC=2=1=0=0=4=0="}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.joining ? "joiner " : "host ") << row.text);
    NetHarness k;
    MainLogic& game = k.game;
    k.ui.newGameAnswers.push_back({GameKind::Internet, false});
    k.internet.onRun = [&] {
      if (row.joining) {
        game.gate.Run([&] { game.OnJoin(); });
        game.gate.Run([&] { game.OnConnect(); });
        k.net.open = true;
        game.gate.Run([&] { game.TCPClientDataArrival(row.text); });
        game.gate.Run([&] { game.TCPClientConnect(); });
      } else {
        game.gate.Run([&] { game.OnHost(); });
        k.net.open = true;
        game.gate.Run([&] { game.TCPServerDataArrival(row.text); });
        game.gate.Run([&] { game.TCPServerConnectionRequest(); });
      }
    };
    game.gate.Run([&] { game.NewGame(); });

    ASSERT_EQ(game.s.BoardBinding, Binding::Internet);
    EXPECT_EQ(CellsWithState(game, 1, kUntouched).size(), 100u);
    for (int board = 1; board <= 2; ++board)
      EXPECT_EQ(FleetFault(game, board), "ship 1 has 0 cells") << "board " << board;
    EXPECT_EQ(game.s.ShipPlaced, FleetFlags{});
    for (Control button : kShipButtons) EXPECT_TRUE(k.ui.isEnabled(button));
    EXPECT_EQ(k.chat.lines, (Strings{"An invalid message from the opponent was ignored."}));
  }
}

// A connection that has failed takes nothing more: Done Placing after the failure sends
// nothing, and a failure during Done Placing stops the rest of the fleet and the ready notice.
TEST_F(InternetDialog, DonePlacingAfterAConnectionFailureSendsNothing) {
  struct Row {
    const char* what;
    bool failDuringPress;
  };
  const Row rows[] = {{"the peer is gone before the press", false},
                      {"the first send of the press fails", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    NetHarness k;
    MainLogic& game = k.game;
    k.ui.newGameAnswers.push_back({GameKind::Internet, false});
    k.internet.onRun = [&] {
      game.gate.Run([&] { game.OnHost(); });
      k.net.open = true;
      game.gate.Run([&] { game.TCPServerConnectionRequest(); });
    };
    game.gate.Run([&] { game.NewGame(); });
    game.gate.Run([&] { game.PlaceForMe(); });
    ASSERT_TRUE(game.AllShipsPlaced());
    ASSERT_EQ(k.Only("send").size(), 1u) << "the name notice";
    if (row.failDuringPress) {
      k.net.failSends = true;
    } else {
      k.net.open = false;
      game.gate.Run([&] { game.TCPServerError(10054, "Connection reset by peer"); });
      ASSERT_TRUE(game.s.Disconnected);
    }
    const std::size_t mark = k.log.size();

    DonePlacing(game);
    DonePlacing(game);  // a second press does no more

    const std::vector<Event> after(k.log.begin() + static_cast<long>(mark), k.log.end());
    std::size_t sends = 0;
    for (const Event& e : after) sends += e.what == "send";
    EXPECT_EQ(sends, row.failDuringPress ? 1u : 0u) << "send attempts";
    EXPECT_EQ(k.net.sent.size(), 1u) << "only the name ever went out";
    EXPECT_EQ(k.Only("box"), (Strings{kNoLongerConnected})) << "reported once";
    EXPECT_TRUE(game.s.Disconnected);
    if (!row.failDuringPress) {
      EXPECT_EQ(after, std::vector<Event>{}) << "the press does nothing at all";
      EXPECT_FALSE(game.s.LocalDonePlacing);
      EXPECT_TRUE(k.ui.isVisible(Control::DonePlacingButton));
    }
  }
}

// Whatever ends an attempt before it is answered means the opponent could not be reached; once
// connected, an error means the connection is lost.
TEST_F(InternetDialog, FailuresWhileConnectingCannotConnectFailuresLaterDisconnect) {
  struct Row {
    int number;
    const char* description;
    bool connected;
    const char* box;
  };
  const Row rows[] = {
      {10061, "Connection refused", false, kCannotConnect},
      {10060, "Connection timed out", false, kCannotConnect},
      {10065, "No route to host", false, kCannotConnect},
      {10054, "Connection reset by peer", true, kNoLongerConnected},
      {10053, "Software caused connection abort", true, kNoLongerConnected},
  };
  for (const Row& row : rows) {
    NetHarness k;
    k.ui.newGameAnswers.push_back({GameKind::Internet, false});
    k.internet.onRun = [&] {
      k.game.gate.Run([&] { k.game.OnJoin(); });
      k.game.gate.Run([&] { k.game.OnConnect(); });
      if (row.connected) {
        k.net.open = true;
        k.game.gate.Run([&] { k.game.TCPClientConnect(); });
      } else {
        k.game.gate.Run([&] { k.game.TCPClientError(row.number, row.description); });
        k.game.gate.Run([&] { k.game.OnCancel(); });
      }
    };
    k.game.gate.Run([&] { k.game.NewGame(); });
    if (row.connected) k.game.gate.Run([&] { k.game.TCPClientError(row.number, row.description); });

    EXPECT_EQ(k.Only("box"), (Strings{row.box})) << row.number;
    EXPECT_EQ(k.internet.status(), std::to_string(row.number) + "  -  " + row.description);
    EXPECT_TRUE(k.game.s.Disconnected) << row.number;
  }
}

TEST_F(InternetDialog, APortInUseIsReportedAndTheDialogStaysOnItsPanel) {
  Strings panel;
  Start([&] {
    Do([&] { g.OnHost(); });
    Do([&] { g.TCPServerError(10048, "Address already in use"); });
    panel = Visible();
    EXPECT_TRUE(h.internet.open);
    // The player goes back and hosts again once the port is free.
    Do([&] { g.OnBack(); });
    Do([&] { g.OnHost(); });
    h.net.open = true;
    Do([&] { g.TCPServerConnectionRequest(); });
  });
  EXPECT_EQ(h.internet.statusHistory[2], "10048  -  Address already in use");
  EXPECT_EQ(h.Only("box"), (Strings{kCannotListen}));
  // The host panel, without the hint that an opponent needs the address: nothing listens.
  EXPECT_EQ(panel, (Strings{"Label1", "lblYourIP", "Label2", "btnBack"}));
  EXPECT_EQ(h.net.listens, 2);
  EXPECT_FALSE(g.s.Disconnected);
  EXPECT_EQ(h.Only("send").size(), 1u);
}

// A listen that fails tells one story: the host panel no longer says it waits, and the box
// names the cause. Going back and hosting again waits as before.
TEST_F(InternetDialog, AFailedListenSaysSoInThePanelAndTheBoxWithItsCause) {
  std::string label2AtBox;
  bool label3AtBox = true;
  h.ui.onBox = [&] {
    label2AtBox = h.internet.label2;
    label3AtBox = h.internet.isVisible(IC::HostAdvice);
  };
  std::string label2Again;
  bool label3Again = false;
  Start([&] {
    Do([&] { g.OnHost(); });
    Do([&] { g.TCPServerError(10048, "Address already in use"); });
    h.ui.onBox = nullptr;
    Do([&] { g.OnBack(); });
    Do([&] { g.OnHost(); });
    label2Again = h.internet.label2;
    label3Again = h.internet.isVisible(IC::HostAdvice);
    Do([&] { g.OnCancel(); });
  });
  EXPECT_EQ(h.Only("box"), (Strings{kCannotListen}));
  EXPECT_EQ(label2AtBox, "Keelwar cannot wait for your opponent to connect.");
  EXPECT_FALSE(label3AtBox) << "no hint to hand out the address while nothing listens";
  EXPECT_EQ(h.internet.statusHistory[2], "10048  -  Address already in use");
  const Strings statuses = h.Only("status");
  EXPECT_THAT(statuses, ::testing::Contains("Connection Problem : Cannot wait for opponent!"));
  for (const std::string& text : statuses)
    EXPECT_EQ(text.find("Disconnected"), std::string::npos) << text;
  EXPECT_EQ(h.chat.status, "Disconnected") << "nothing is online";
  EXPECT_EQ(label2Again, "Keelwar is now waiting for your opponent to connect.   ");
  EXPECT_TRUE(label3Again);
}

// Two cores joined in memory whose first try fails and whose second connects: on neither
// side does anything still say that the connection failed or is lost.
TEST(InternetRetry, AConnectionMadeAfterAFailedTryLeavesNoProblemShowing) {
  enum class First { JoinerRefused, HostPortTaken };
  const std::pair<First, const char*> rows[] = {
      {First::JoinerRefused, "the joiner tried before the host listened"},
      {First::HostPortTaken, "the host's port was taken at first"},
  };
  for (const auto& [first, what] : rows) {
    MemoryPair pair;
    NetHarness& h = pair.host;
    NetHarness& j = pair.joiner;
    h.ui.newGameAnswers.push_back({GameKind::Internet, false});
    j.ui.newGameAnswers.push_back({GameKind::Internet, false});
    h.ui.inputAnswers = {std::string("Anna"), std::string("Anna")};
    j.ui.inputAnswers = {std::string("Bea")};
    pair.link.a.portTaken = first == First::HostPortTaken;
    h.internet.onRun = [&] {
      if (first == First::HostPortTaken) {
        h.game.gate.Run([&] { h.game.OnHost(); });
        pair.link.PumpAll();
        pair.link.a.portTaken = false;  // the other program has gone
        h.game.gate.Run([&] { h.game.OnBack(); });
      }
      j.game.gate.Run([&] { j.game.NewGame(); });
      pair.link.PumpUntil([&] { return !h.internet.open; });
    };
    j.internet.onRun = [&] {
      j.game.gate.Run([&] { j.game.OnJoin(); });
      if (first == First::JoinerRefused) {
        j.game.gate.Run([&] { j.game.OnConnect(); });
        pair.link.PumpAll();
      }
      h.game.gate.Run([&] { h.game.OnHost(); });
      j.game.gate.Run([&] { j.game.OnConnect(); });
      pair.link.PumpUntil([&] { return !j.internet.open; });
    };
    h.game.gate.Run([&] { h.game.NewGame(); });
    pair.link.PumpAll();

    const std::size_t boxes = h.ui.boxes.size() + j.ui.boxes.size();
    EXPECT_EQ(boxes, 1u) << what << ": the failed try was reported";
    for (NetHarness* side : {&h, &j}) {
      const char* who = side == &h ? "host" : "joiner";
      EXPECT_EQ(side->game.s.BoardBinding, Binding::Internet) << what << ", " << who;
      EXPECT_FALSE(side->game.s.Disconnected) << what << ", " << who;
      EXPECT_EQ(side->ui.status(), "Internet Game") << what << ", " << who;
      EXPECT_EQ(side->chat.status, "Online") << what << ", " << who;
      EXPECT_FALSE(side->internet.open) << what << ", " << who;
    }
    EXPECT_EQ(h.game.s.PlayerNames[2], "Bea") << what;
    EXPECT_EQ(j.game.s.PlayerNames[1], "Anna") << what;
  }
}

TEST_F(InternetDialog, ANewGameOfAnyKindClosesTheConnectionWithoutAWord) {
  Start([&] {
    Do([&] { g.OnHost(); });
    h.net.open = true;
    Do([&] { g.TCPServerConnectionRequest(); });
  });
  h.log.clear();
  h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
  g.gate.Run([&] { g.NewGame(); });
  EXPECT_FALSE(h.net.open);
  EXPECT_GE(h.net.closes, 1);
  EXPECT_TRUE(h.Only("box").empty());
  EXPECT_TRUE(h.Only("beep").empty());
  EXPECT_EQ(h.chat.status, "Online");
  EXPECT_EQ(g.s.BoardBinding, Binding::Local);
}

}  // namespace
}  // namespace kw::test
