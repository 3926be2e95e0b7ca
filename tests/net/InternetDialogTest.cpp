/*
 * Drives the Internet Game dialog of one game core against fake network and window objects, then
 * checks which panel shows, what is sent and what state the match is left in. Most tests hand
 * Start a callback that runs while the dialog is up; inside it events go through Do, and values
 * the dialog may change later are copied to locals and compared after Start returns. The order of
 * effects is read from the shared event log, from a mark taken just before the event of interest.
 * Table tests that need a fresh core per row build their own NetHarness, and the retry test joins
 * two cores over an in-memory link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/FleetTable.h"
#include "support/FakeInternet.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
using IC = InternetControl;

// Expected when an attempt ends before a connection exists, as with 10060, 10061 and 10065. A name
// that cannot be looked up (11001) has a text of its own. The double space belongs to the compared
// text.
constexpr const char* kCannotConnect =
    "Error: Cannot connect.  Invalid IP, or opponent is not available.";
// Expected once a connection has been made and then fails, whether an error event reports it or a
// send fails.
constexpr const char* kNoLongerConnected =
    "Error: Connection problem detected.  You are no longer connected.";
// The tail is the error number, two spaces, a dash, two spaces and the description, the same form
// the dialog's status line uses, so this text fits only error 10048 with exactly that description.
constexpr const char* kCannotListen =
    "Error: Cannot wait for your opponent to connect.  10048  -  Address already in use";

// One core with the Internet Game dialog; `whileUp` is what the player and the network do while
// the dialog is shown, each event through the gate as the shell delivers it.
class InternetDialog : public ::testing::Test {
 protected:
  // The tests capture locals by reference and read them right after this returns, so they count on
  // the callback having run by then.
  void Start(std::function<void()> whileUp) { h.StartInternetGame(std::move(whileUp)); }
  void Do(std::function<void()> event) { g.gate().Run(std::move(event)); }
  // Returns the names of the visible controls in enum order, so an expected list must be written
  // in that order too. For example HostAdvice comes before BackButton.
  Strings Visible() const {
    Strings out;
    // Entry n names the control with enum value n. A control added to the enum needs its name at
    // the same position here, or the lists will show wrong names.
    static const char* const kNames[] = {
        "ChoicePanel", "HostButton",     "JoinButton", "CancelButton",         "YourAddressCaption",
        "YourAddress", "HostProgress",   "HostAdvice", "FriendAddressCaption", "FriendAddress",
        "JoinAdvice",  "ConnectButton",  "BackButton", "RouterNote",           "FoundGamesCaption",
        "FoundGames",  "LocalSearchNote"};
    // Compares the number of names, now 17, with the enum's count at compile time. It checks the
    // length only, not the order.
    static_assert(std::size(kNames) == static_cast<std::size_t>(IC::kCount));
    for (int c = 0; c < static_cast<int>(IC::kCount); ++c)
      if (h.internet.isVisible(static_cast<IC>(c))) out.push_back(kNames[c]);
    return out;
  }
  // Copies the log from the mark to its end. A mark equal to the log's size gives an empty list; a
  // larger one is not allowed.
  std::vector<Event> From(std::size_t mark) const {
    return std::vector<Event>(h.log.begin() + static_cast<long>(mark), h.log.end());
  }

  // Must stay declared before g: members are initialised in declaration order, and g binds to the
  // game inside h. GoogleTest builds a new fixture for each test, so nothing carries over between
  // tests, while several Start calls in one test share this core.
  NetHarness h;
  Game& g = h.game;
};

TEST_F(InternetDialog, OpensOnTheChoicePanel) {
  Strings shown;
  Start([&] {
    shown = Visible();
    Do([&] { g.internet().OnCancel(); });
  });
  EXPECT_EQ(shown, (Strings{"ChoicePanel", "HostButton", "JoinButton", "CancelButton"}));
  // The three trailing spaces are part of the text. It is read after the dialog has ended, so this
  // also shows that cancelling leaves it alone.
  EXPECT_EQ(h.internet.hostProgress, "Keelwar is now waiting for your opponent to connect.   ");
  // The whole history is one line although OnCancel ran, so cancelling from the choice panel adds
  // no status of its own.
  EXPECT_EQ(h.internet.statusHistory, (Strings{"Ready."}));
}

// However the last showing ended, the dialog opens again on the choice panel with its first
// texts, not on the panel it was left on.
TEST_F(InternetDialog, ReopensOnTheChoicePanelWhateverPanelItWasLeftOn) {
  struct Row {
    const char* what;
    std::function<void()> firstShowing;
  };
  // A row that returns with the dialog still open leaves the closing to the fake's close box. The
  // other two end by reporting a connection, which closes the dialog itself.
  const Row rows[] = {
      {"the join panel, left by the close box", [&] { Do([&] { g.internet().OnJoin(); }); }},
      {"the join panel after a refused connect",
       [&] {
         Do([&] { g.internet().OnJoin(); });
         Do([&] { g.internet().OnConnect(); });
         Do([&] { g.internet().TCPClientError(10061, "Connection refused"); });
       }},
      {"the host panel, left by the close box", [&] { Do([&] { g.internet().OnHost(); }); }},
      {"the host panel after a failed listen",
       [&] {
         Do([&] { g.internet().OnHost(); });
         Do([&] { g.internet().TCPServerError(10048, "Address already in use"); });
       }},
      {"the host panel closed by a connection",
       [&] {
         Do([&] { g.internet().OnHost(); });
         // The test marks the transport as open by hand, and does so before reporting the
         // connection, so that the handler finds an open connection to send its name on.
         h.net.open = true;
         Do([&] { g.internet().TCPServerConnectionRequest(); });
       }},
      {"the join panel closed by a connection",
       [&] {
         Do([&] { g.internet().OnJoin(); });
         Do([&] { g.internet().OnConnect(); });
         h.net.open = true;
         Do([&] { g.internet().TCPClientConnect(); });
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Start(row.firstShowing);
    Strings shown;
    std::string progress;
    std::string status;
    // The second showing runs on the same core as the first, so anything left over from the row's
    // panel would be seen here. The values are copied before OnCancel ends the showing.
    Start([&] {
      shown = Visible();
      progress = h.internet.hostProgress;
      status = h.internet.status();
      Do([&] { g.internet().OnCancel(); });
    });
    EXPECT_EQ(shown, (Strings{"ChoicePanel", "HostButton", "JoinButton", "CancelButton"}));
    EXPECT_EQ(progress, "Keelwar is now waiting for your opponent to connect.   ");
    EXPECT_EQ(status, "Ready.");
  }
}

TEST_F(InternetDialog, TheHostListensAndAnnouncesItselfWhenTheOpponentConnects) {
  // Queues the player's answer to the next input box. A std::nullopt in the queue, as in other
  // tests, stands for cancelling the box.
  h.ui.inputAnswers.push_back(std::string("Anna"));
  Strings hostPanel;
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    // Copied now because the connection changes the panel: HostAdvice is in this list but is
    // hidden by the end of the test.
    hostPanel = Visible();
    EXPECT_EQ(h.net.listens, 1);
    EXPECT_EQ(h.internet.status(), "Listening...");
    // Taken directly before the connection request, so the entry at this index is the first effect
    // of that event.
    mark = h.log.size();
    h.net.open = true;
    Do([&] { g.internet().TCPServerConnectionRequest(); });
  });

  // An input entry holds the title, the prompt and the offered default, joined by bars. The host
  // is offered Player1, the joiner Player2.
  EXPECT_EQ(h.Only("input"), (Strings{"Name|Enter PlayerName:|Player1"}));
  EXPECT_EQ(g.internet().role(), InternetRole::Host);
  EXPECT_EQ(g.match().name(1), "Anna");
  EXPECT_EQ(hostPanel, (Strings{"YourAddressCaption", "YourAddress", "HostProgress", "HostAdvice",
                                "BackButton"}));
  EXPECT_EQ(h.internet.yourAddress, "192.0.2.7");
  EXPECT_EQ(h.internet.hostProgress, "Please wait...");
  EXPECT_FALSE(h.internet.isVisible(IC::HostAdvice));
  // Takes exactly the first three entries after the mark, since later ones may follow for the game
  // screen. The log must hold at least three past the mark.
  const std::vector<Event> afterRequest(h.log.begin() + static_cast<long>(mark),
                                        h.log.begin() + static_cast<long>(mark) + 3);
  // The order matters: the host goes online and sends its name while the dialog is still up, and
  // the dialog closes last.
  EXPECT_EQ(afterRequest,
            (std::vector<Event>{
                {"chat-status", "Online"}, {"send", "=OTH=N=Anna="}, {"dialog-close", ""}}));
  // The game screen: the local fleet on the right, its label the host's own name.
  EXPECT_EQ(g.internet().seat(), 1);
  EXPECT_EQ(g.match().kind(), GameKind::Internet);
  EXPECT_TRUE(h.ui.isVisible(Control::ChatButton));
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker2));
  // The control numbers are sides of the screen, not player numbers. Anna is player 1 in the
  // match, yet her name stands in Player2Name, and the opponent, still called Player2, stands in
  // Player1Name.
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Player2");
  EXPECT_EQ(h.ui.captions[Control::Player2Name], "Anna");
}

// Cancel in the host's name box goes back to the choice: nothing listens, nothing is opened
// on the router or announced, and the name stays what it was.
TEST_F(InternetDialog, CancelInTheHostsNameBoxGoesBackToTheChoice) {
  h.ui.inputAnswers.push_back(std::nullopt);
  Strings shown;
  std::string status;
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    shown = Visible();
    // Read before OnCancel, so the "Canceled." expected below comes from the name box and not from
    // leaving the dialog.
    status = h.internet.status();
    Do([&] { g.internet().OnCancel(); });
  });
  EXPECT_EQ(h.Only("input"), (Strings{"Name|Enter PlayerName:|Player1"}));
  EXPECT_EQ(shown, (Strings{"ChoicePanel", "HostButton", "JoinButton", "CancelButton"}));
  EXPECT_EQ(status, "Canceled.");
  EXPECT_EQ(h.net.listens, 0);
  EXPECT_EQ(h.router.opens, 0);
  EXPECT_FALSE(h.lan.published);
  EXPECT_EQ(g.match().name(1), "Player1");
}

TEST_F(InternetDialog, TheJoinerConnectsToTheTypedAddressAndAnnouncesItself) {
  h.ui.inputAnswers.push_back(std::nullopt);  // the name box cancelled: the default stays
  h.internet.friendAddress = "127.0.0.1";
  Strings joinPanel;
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.internet().OnJoin(); });
    joinPanel = Visible();
    EXPECT_EQ(h.internet.status(), "Enter friends IP to join.");
    EXPECT_TRUE(h.net.connects.empty()) << "nothing is opened before Connect";
    Do([&] { g.internet().OnConnect(); });
    EXPECT_EQ(h.internet.status(), "Connecting...");
    mark = h.log.size();
    h.net.open = true;
    Do([&] { g.internet().TCPClientConnect(); });
  });

  EXPECT_EQ(h.Only("input"), (Strings{"Name|Enter PlayerName:|Player2"}));
  EXPECT_EQ(g.internet().role(), InternetRole::Joiner);
  EXPECT_EQ(g.match().name(2), "Player2");
  EXPECT_EQ(joinPanel, (Strings{"FriendAddressCaption", "FriendAddress", "JoinAdvice",
                                "ConnectButton", "BackButton", "FoundGamesCaption", "FoundGames"}));
  EXPECT_EQ(h.net.connects, (Strings{"127.0.0.1"}));
  EXPECT_EQ(h.net.listens, 0);
  const std::vector<Event> afterConnect(h.log.begin() + static_cast<long>(mark),
                                        h.log.begin() + static_cast<long>(mark) + 3);
  // The joiner's order differs from the host's: here the dialog closes first, and only then come
  // the online status and the name.
  EXPECT_EQ(afterConnect,
            (std::vector<Event>{
                {"dialog-close", ""}, {"chat-status", "Online"}, {"send", "=OTH=N=Player2="}}));
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Player1") << "the host, on the left";
  // The local name is on the right here as well. For the joiner, who is player 2, the side and the
  // player number happen to agree.
  EXPECT_EQ(h.ui.captions[Control::Player2Name], "Player2");
}

TEST_F(InternetDialog, CancelEndsTheGameChoiceAndALaterShowingStartsAfresh) {
  Start([&] { Do([&] { g.internet().OnCancel(); }); });

  EXPECT_EQ(g.match().kind(), GameKind::None);
  EXPECT_TRUE(g.internet().cancelled());
  EXPECT_EQ(g.internet().role(), InternetRole::None);
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_FALSE(h.ui.isVisible(Control::ChatButton));
  EXPECT_EQ(h.ui.status(), "Internet Game");
  // Seat 0 means no place in an Internet game; the host gets seat 1 and the joiner seat 2.
  EXPECT_EQ(g.internet().seat(), 0);

  Start([&] {
    // The cancelled flag of the first showing must already be cleared while the second is up, not
    // only once a connection is made.
    EXPECT_FALSE(g.internet().cancelled());
    Do([&] { g.internet().OnHost(); });
    h.net.open = true;
    Do([&] { g.internet().TCPServerConnectionRequest(); });
  });
  EXPECT_EQ(h.internet.runs, 2);
  EXPECT_EQ(g.match().kind(), GameKind::Internet);
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
}

TEST_F(InternetDialog, TheCloseBoxCountsAsCancelAndStopsTheListening) {
  Start([&] { Do([&] { g.internet().OnHost(); }); });  // then the close box

  EXPECT_TRUE(g.internet().cancelled());
  EXPECT_EQ(g.match().kind(), GameKind::None);
  EXPECT_EQ(g.internet().role(), InternetRole::None);
  EXPECT_GE(h.net.closes, 1) << "no listener is left behind";
  EXPECT_FALSE(h.ui.isVisible(Control::Board2)) << "no game screen without a connection";
  // Closing one's own listener is no connection failure, so no error box may appear.
  EXPECT_TRUE(h.Only("box").empty());
}

TEST_F(InternetDialog, ADialogThatEndsWithoutAConnectionCountsAsCancel) {
  h.internet.onCloseBox = nullptr;  // the window went away without a word to the flow
  // With the hook removed, no event tells the flow how the dialog ended. It has to conclude a
  // cancel from the dialog returning without a connection.
  Start([&] { Do([&] { g.internet().OnJoin(); }); });
  EXPECT_TRUE(g.internet().cancelled());
  EXPECT_EQ(g.match().kind(), GameKind::None);
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(g.internet().seat(), 0);
}

TEST_F(InternetDialog, BackStopsListeningAndKeepsRoleAndName) {
  h.ui.inputAnswers.push_back(std::string("Anna"));
  Strings afterBack;
  int closesBefore = 0;
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    // Counted after OnHost, so closes made while setting up the listener do not enter the
    // difference.
    closesBefore = h.net.closes;
    Do([&] { g.internet().OnBack(); });
    afterBack = Visible();
    // A connection that was on its way when the player went back is not taken.
    Do([&] { g.internet().TCPServerConnectionRequest(); });
    EXPECT_TRUE(h.internet.open);
    Do([&] { g.internet().OnCancel(); });
  });
  // Covers OnBack, the late request and OnCancel together: if the count was n after hosting, it
  // must be n + 2 at the end.
  EXPECT_EQ(h.net.closes, closesBefore + 2);
  EXPECT_EQ(afterBack, (Strings{"ChoicePanel", "HostButton", "JoinButton", "CancelButton"}));
  EXPECT_EQ(h.internet.statusHistory[h.internet.statusHistory.size() - 1], "Canceled.");
  EXPECT_TRUE(h.Only("send").empty());
  EXPECT_EQ(g.match().name(1), "Anna");
}

TEST_F(InternetDialog, ARefusedJoinReportsAndTheJoinerMayTryAgain) {
  std::size_t mark = 0;
  Strings panelAfterRefusal;
  Start([&] {
    Do([&] { g.internet().OnJoin(); });
    // No answer is queued for the name box, and the default Player2 is what goes out once the
    // connection is made.
    Do([&] { g.internet().OnConnect(); });
    mark = h.log.size();
    Do([&] { g.internet().TCPClientError(10061, "Connection refused"); });
    panelAfterRefusal = Visible();
    EXPECT_TRUE(g.internet().disconnected());
    EXPECT_TRUE(h.internet.open);
    Do([&] { g.internet().OnConnect(); });
    h.net.open = true;
    Do([&] { g.internet().TCPClientConnect(); });
  });

  // Stops the test when the log is too short, because the iterators below would otherwise run past
  // its end.
  ASSERT_GE(From(mark).size(), 5u);
  // The dialog's status names the cause before the box appears; the chat and the main window
  // change only after it.
  EXPECT_EQ(std::vector<Event>(h.log.begin() + static_cast<long>(mark),
                               h.log.begin() + static_cast<long>(mark) + 5),
            (std::vector<Event>{{"dialog-status", "10061  -  Connection refused"},
                                {"beep", ""},
                                {"box", kCannotConnect},
                                {"chat-status", "Disconnected"},
                                {"status", "Connection Problem : Cannot connect!"}}));
  EXPECT_EQ(panelAfterRefusal,
            (Strings{"FriendAddressCaption", "FriendAddress", "JoinAdvice", "ConnectButton",
                     "BackButton", "FoundGamesCaption", "FoundGames"}));
  // The second try starts from the join panel that stayed up, without another OnJoin.
  EXPECT_EQ(h.net.connects.size(), 2u);
  EXPECT_FALSE(g.internet().disconnected()) << "the connection made clears the earlier failure";
  // One name in all: the refused attempt sent nothing.
  EXPECT_EQ(h.Only("send"), (Strings{"=OTH=N=Player2="}));
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
}

// The text goes to the transport as typed, a name or an address of either kind; a name that
// cannot be looked up is named in the box, as it was typed for that attempt.
TEST_F(InternetDialog, TheTypedTextIsJoinedAsItIsAndANameNotFoundIsNamedInTheBox) {
  std::size_t mark = 0;
  Start([&] {
    Do([&] { g.internet().OnJoin(); });
    // Three attempts follow each other with no answer in between. Each must reach the transport,
    // and the error below belongs to the last one.
    for (const char* typed : {"::1", "localhost", "nosuchhost.invalid"}) {
      h.internet.friendAddress = typed;
      Do([&] { g.internet().OnConnect(); });
    }
    // Changing the field after the last Connect tells the two sources apart: the box must name
    // nosuchhost.invalid, not what the field holds when the error arrives.
    h.internet.friendAddress = "edited meanwhile";
    mark = h.log.size();
    Do([&] { g.internet().TCPClientError(11001, "Host not found"); });
    EXPECT_TRUE(h.internet.open) << "the joiner may correct the name and try again";
    Do([&] { g.internet().OnCancel(); });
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
  EXPECT_TRUE(g.internet().disconnected());
}

// While the dialog is up the game screen is not there yet: a placement that arrives then is
// refused, whichever board it names and on either side, and the game starts with empty boards.
TEST_F(InternetDialog, APlacementThatArrivesWhileTheDialogIsUpIsRefused) {
  struct Row {
    bool joining;
    const char* text;
  };
  // The field after PLC is the board. The rows pair board 1 and board 2 with each side, and the
  // rest of the message is the same throughout.
  const Row rows[] = {{false, "=PLC=1=1=0=0=4=0="},
                      {false, "=PLC=2=1=0=0=4=0="},
                      {true, "=PLC=1=1=0=0=4=0="},
                      {true, "=PLC=2=1=0=0=4=0="}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.joining ? "joiner " : "host ") << row.text);
    // Each row needs a core that has seen no earlier message, so the fixture's own harness is not
    // used here.
    NetHarness k;
    Game& game = k.game;
    k.ui.newGameAnswers.push_back({GameKind::Internet, false});
    k.internet.onRun = [&] {
      if (row.joining) {
        game.gate().Run([&] { game.internet().OnJoin(); });
        game.gate().Run([&] { game.internet().OnConnect(); });
        k.net.open = true;
        // The message arrives with the transport already open but before the connection is
        // reported, so a closed transport cannot be the reason for the refusal.
        game.gate().Run([&] { game.internet().TCPClientDataArrival(row.text); });
        game.gate().Run([&] { game.internet().TCPClientConnect(); });
      } else {
        game.gate().Run([&] { game.internet().OnHost(); });
        k.net.open = true;
        game.gate().Run([&] { game.internet().TCPServerDataArrival(row.text); });
        game.gate().Run([&] { game.internet().TCPServerConnectionRequest(); });
      }
    };
    game.gate().Run([&] { game.NewGame(); });

    // Makes sure the dialog really led into a game. Without a seat, the empty boards below would
    // prove nothing about the refused message.
    ASSERT_EQ(game.internet().seat(), row.joining ? 2 : 1);
    EXPECT_EQ(CellsWithState(game, 1, kUntouched).size(), 100u);
    // This fault text is what a board without ships gives: the check already stops at ship 1. Both
    // boards are tested, as the message may name either.
    for (int board = 1; board <= 2; ++board)
      EXPECT_EQ(FleetFault(game, board), "ship 1 has 0 cells") << "board " << board;
    for (std::uint8_t type : kFleetTypes) EXPECT_FALSE(game.placement().placed(type));
    for (Control button : kShipButtons) EXPECT_TRUE(k.ui.isEnabled(button));
    // The whole chat holds this one line, so the refusal is reported once and connecting adds
    // nothing to it.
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
    Game& game = k.game;
    k.ui.newGameAnswers.push_back({GameKind::Internet, false});
    k.internet.onRun = [&] {
      game.gate().Run([&] { game.internet().OnHost(); });
      k.net.open = true;
      game.gate().Run([&] { game.internet().TCPServerConnectionRequest(); });
    };
    game.gate().Run([&] { game.NewGame(); });
    game.gate().Run([&] { game.placement().PlaceForMe(); });
    // The fleet must be complete, or Done Placing would have a different reason to send nothing.
    ASSERT_TRUE(game.placement().AllPlaced());
    ASSERT_EQ(k.Only("send").size(), 1u) << "the name notice";
    if (row.failDuringPress) {
      // The transport stays open here, so the loss can only be noticed by trying to send.
      k.net.failSends = true;
    } else {
      k.net.open = false;
      game.gate().Run([&] { game.internet().TCPServerError(10054, "Connection reset by peer"); });
      ASSERT_TRUE(game.internet().disconnected());
    }
    // Taken after the failure of the first row, so its box and status lines do not count as
    // effects of the press. The box check further down looks at the whole log and does include
    // them.
    const std::size_t mark = k.log.size();

    DonePlacing(game);
    DonePlacing(game);  // a second press does no more

    const std::vector<Event> after(k.log.begin() + static_cast<long>(mark), k.log.end());
    std::size_t sends = 0;
    // The comparison adds 1 for a send entry and 0 for any other.
    for (const Event& e : after) sends += e.what == "send";
    EXPECT_EQ(sends, row.failDuringPress ? 1u : 0u) << "send attempts";
    // A failed attempt is logged as a send but does not appear in net.sent. In the second row the
    // log therefore holds two sends, the name and the failed one, while net.sent holds only the
    // name.
    EXPECT_EQ(k.net.sent.size(), 1u) << "only the name ever went out";
    EXPECT_EQ(k.Only("box"), (Strings{kNoLongerConnected})) << "reported once";
    EXPECT_TRUE(game.internet().disconnected());
    // Only for the row that lost its peer beforehand. In the other row the press gets as far as a
    // send and its failure report, so the log after the mark is not empty.
    if (!row.failDuringPress) {
      EXPECT_EQ(after, std::vector<Event>{}) << "the press does nothing at all";
      EXPECT_FALSE(game.internet().localDonePlacing());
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
      k.game.gate().Run([&] { k.game.internet().OnJoin(); });
      k.game.gate().Run([&] { k.game.internet().OnConnect(); });
      // A connected row leaves the callback with the connection made and gets its error after
      // NewGame has returned. The others get theirs while the dialog is up and must then cancel to
      // end it.
      if (row.connected) {
        k.net.open = true;
        k.game.gate().Run([&] { k.game.internet().TCPClientConnect(); });
      } else {
        k.game.gate().Run([&] { k.game.internet().TCPClientError(row.number, row.description); });
        k.game.gate().Run([&] { k.game.internet().OnCancel(); });
      }
    };
    k.game.gate().Run([&] { k.game.NewGame(); });
    if (row.connected)
      k.game.gate().Run([&] { k.game.internet().TCPClientError(row.number, row.description); });

    EXPECT_EQ(k.Only("box"), (Strings{row.box})) << row.number;
    // Holds for the connected rows too, where the error comes after the dialog has closed: 10054
    // still gives "10054  -  Connection reset by peer".
    EXPECT_EQ(k.internet.status(), std::to_string(row.number) + "  -  " + row.description);
    // For the rows that never connected, the flag must also survive the OnCancel that follows the
    // error.
    EXPECT_TRUE(k.game.internet().disconnected()) << row.number;
  }
}

TEST_F(InternetDialog, APortInUseIsReportedAndTheDialogStaysOnItsPanel) {
  Strings panel;
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    Do([&] { g.internet().TCPServerError(10048, "Address already in use"); });
    panel = Visible();
    EXPECT_TRUE(h.internet.open);
    // The player goes back and hosts again once the port is free.
    Do([&] { g.internet().OnBack(); });
    Do([&] { g.internet().OnHost(); });
    h.net.open = true;
    Do([&] { g.internet().TCPServerConnectionRequest(); });
  });
  // Index 2 because "Ready." is entry 0 and "Listening..." is entry 1, so the failure is the third
  // line.
  EXPECT_EQ(h.internet.statusHistory[2], "10048  -  Address already in use");
  EXPECT_EQ(h.Only("box"), (Strings{kCannotListen}));
  // The host panel, without the hint that an opponent needs the address: nothing listens.
  EXPECT_EQ(panel, (Strings{"YourAddressCaption", "YourAddress", "HostProgress", "BackButton"}));
  // One listen that failed and one after going back.
  EXPECT_EQ(h.net.listens, 2);
  EXPECT_FALSE(g.internet().disconnected());
  EXPECT_EQ(h.Only("send").size(), 1u);
}

// A listen that fails tells one story: the host panel no longer says it waits, and the box
// names the cause. Going back and hosting again waits as before.
TEST_F(InternetDialog, AFailedListenSaysSoInThePanelAndTheBoxWithItsCause) {
  std::string progressAtBox;
  // Starts as true, the opposite of what is expected, so the test fails if the box hook never
  // runs. label3Again starts as false for the same reason.
  bool label3AtBox = true;
  // Reads the panel at the moment the box is shown. That catches a panel that is corrected only
  // after the player has dismissed the box.
  h.ui.onBox = [&] {
    progressAtBox = h.internet.hostProgress;
    label3AtBox = h.internet.isVisible(IC::HostAdvice);
  };
  std::string progressAgain;
  bool label3Again = false;
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    Do([&] { g.internet().TCPServerError(10048, "Address already in use"); });
    // Removed before the flow goes on, so a later box cannot overwrite what was captured.
    h.ui.onBox = nullptr;
    Do([&] { g.internet().OnBack(); });
    Do([&] { g.internet().OnHost(); });
    progressAgain = h.internet.hostProgress;
    label3Again = h.internet.isVisible(IC::HostAdvice);
    Do([&] { g.internet().OnCancel(); });
  });
  EXPECT_EQ(h.Only("box"), (Strings{kCannotListen}));
  EXPECT_EQ(progressAtBox, "Keelwar cannot wait for your opponent to connect.");
  EXPECT_FALSE(label3AtBox) << "no hint to hand out the address while nothing listens";
  EXPECT_EQ(h.internet.statusHistory[2], "10048  -  Address already in use");
  const Strings statuses = h.Only("status");
  EXPECT_THAT(statuses, ::testing::Contains("Connection Problem : Cannot wait for opponent!"));
  // No connection existed, so the main window must not speak of a lost one. The chat's own status
  // is a separate text and does read "Disconnected".
  for (const std::string& text : statuses)
    EXPECT_EQ(text.find("Disconnected"), std::string::npos) << text;
  EXPECT_EQ(h.chat.status, "Disconnected") << "nothing is online";
  EXPECT_EQ(progressAgain, "Keelwar is now waiting for your opponent to connect.   ");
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
    // An answer is queued for each OnHost. The row with the taken port hosts twice; in the other
    // row the second answer stays unused.
    h.ui.inputAnswers = {std::string("Anna"), std::string("Anna")};
    j.ui.inputAnswers = {std::string("Bea")};
    // Set before the game starts, since the first listen of that row has to find the port taken.
    pair.link.a.portTaken = first == First::HostPortTaken;
    // The two dialogs are nested: this callback starts the joiner's game, whose own callback runs
    // to its end in here. The host's dialog is therefore still open while the joiner acts.
    h.internet.onRun = [&] {
      if (first == First::HostPortTaken) {
        h.game.gate().Run([&] { h.game.internet().OnHost(); });
        // Delivers the listen error while the host panel is still up and before the port is freed,
        // so that the first try really fails.
        pair.link.PumpAll();
        pair.link.a.portTaken = false;  // the other program has gone
        h.game.gate().Run([&] { h.game.internet().OnBack(); });
      }
      j.game.gate().Run([&] { j.game.NewGame(); });
      // Keeps delivering until the host's dialog has closed; leaving earlier would end it by the
      // close box, which counts as cancel.
      pair.link.PumpUntil([&] { return !h.internet.open; });
    };
    j.internet.onRun = [&] {
      j.game.gate().Run([&] { j.game.internet().OnJoin(); });
      if (first == First::JoinerRefused) {
        j.game.gate().Run([&] { j.game.internet().OnConnect(); });
        // The refusal must arrive before the host starts to listen below, or this first try could
        // succeed.
        pair.link.PumpAll();
      }
      // The host starts to listen from inside the joiner's callback, and before the joiner
      // connects. Swapping these two lines would bring back the refused case.
      h.game.gate().Run([&] { h.game.internet().OnHost(); });
      j.game.gate().Run([&] { j.game.internet().OnConnect(); });
      pair.link.PumpUntil([&] { return !j.internet.open; });
    };
    h.game.gate().Run([&] { h.game.NewGame(); });
    // Delivers what is still under way after both dialogs have closed, so that the names compared
    // below have arrived.
    pair.link.PumpAll();

    // Counted over both sides, because the failure is reported at the joiner in one row and at the
    // host in the other.
    const std::size_t boxes = h.ui.boxes.size() + j.ui.boxes.size();
    EXPECT_EQ(boxes, 1u) << what << ": the failed try was reported";
    for (NetHarness* side : {&h, &j}) {
      const char* who = side == &h ? "host" : "joiner";
      EXPECT_EQ(side->game.internet().seat(), side == &h ? 1 : 2) << what << ", " << who;
      EXPECT_FALSE(side->game.internet().disconnected()) << what << ", " << who;
      // The failed try put a "Connection Problem" text here on one side; the connection must have
      // replaced it.
      EXPECT_EQ(side->ui.status(), "Internet Game") << what << ", " << who;
      EXPECT_EQ(side->chat.status, "Online") << what << ", " << who;
      EXPECT_FALSE(side->internet.open) << what << ", " << who;
    }
    EXPECT_EQ(h.game.match().name(2), "Bea") << what;
    EXPECT_EQ(j.game.match().name(1), "Anna") << what;
  }
}

TEST_F(InternetDialog, ANewGameOfAnyKindClosesTheConnectionWithoutAWord) {
  Start([&] {
    Do([&] { g.internet().OnHost(); });
    h.net.open = true;
    Do([&] { g.internet().TCPServerConnectionRequest(); });
  });
  // Drops the entries of the first game, so the checks for boxes and beeps see only what NewGame
  // causes.
  h.log.clear();
  h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
  g.gate().Run([&] { g.NewGame(); });
  EXPECT_FALSE(h.net.open);
  EXPECT_GE(h.net.closes, 1);
  EXPECT_TRUE(h.Only("box").empty());
  EXPECT_TRUE(h.Only("beep").empty());
  // The chat status is left as it was too: ending the connection by choice does not show as
  // "Disconnected".
  EXPECT_EQ(h.chat.status, "Online");
  EXPECT_EQ(g.internet().seat(), 0);
}

}  // namespace
}  // namespace kw::test
