// The host's router port and announcement, and the join panel's list of games on the local
// network, as the Internet Game dialog's flow drives them through fake ports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/FakeInternet.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
using IC = InternetControl;

// Fixture with one core and fake ports. Start() brings up the dialog and runs the given steps
// while it is open, and Do() passes a single event through the gate. Values that closing the
// dialog may change are copied inside those steps and checked after Start() returns.
class LocalNetworkFlow : public ::testing::Test {
 protected:
  // Shows the dialog; `whileUp` is what the player and the network do meanwhile.
  void Start(std::function<void()> whileUp) { h.StartInternetGame(std::move(whileUp)); }
  void Do(std::function<void()> event) { g.gate().Run(std::move(event)); }
  void Host(const std::string& name = "Anna") {
    // The name is queued before OnHost(), which asks for it while it runs; Join() does the same.
    h.ui.inputAnswers.push_back(name);
    Do([&] { g.internet().OnHost(); });
  }
  void Join() {
    h.ui.inputAnswers.push_back(std::string("Ben"));
    Do([&] { g.internet().OnJoin(); });
  }

  // Must stay above g, which refers to the game inside it.
  NetHarness h;
  Game& g = h.game;
};

TEST_F(LocalNetworkFlow, TheHostAsksTheRouterAndAnnouncesItsNameOnceListening) {
  std::vector<Event> hosting;
  Start([&] {
    Host();
    // The log is copied while the host still listens, so that what Back adds to it stays out of
    // the comparison.
    hosting = h.log;
    Do([&] { g.internet().OnBack(); });
  });
  std::vector<Event> tail;
  bool listened = false;
  // Events of interest are gathered only after the "Listening..." status, and one that comes
  // earlier fails at once. A peer that followed the announcement or used the open port sooner
  // would find nobody there.
  for (const Event& e : hosting) {
    if (e.what == "dialog-status" && e.text == "Listening...") listened = true;
    if (listened && (e.what == "router-open" || e.what == "publish")) tail.push_back(e);
    EXPECT_TRUE(listened || (e.what != "router-open" && e.what != "publish")) << e.what;
  }
  EXPECT_EQ(tail, (std::vector<Event>{{"router-open", ""}, {"publish", "Anna"}}));
  EXPECT_EQ(h.router.opens, 1);
  EXPECT_FALSE(h.lan.browsing);
  EXPECT_EQ(h.lan.browses, 0);
}

TEST_F(LocalNetworkFlow, AMappedPortShowsTheExternalAddressFirst) {
  std::string yourAddress;
  // Starts as true, the opposite of what is expected, so the test cannot pass if the steps never
  // run.
  bool lineShown = true;
  Start([&] {
    Host();
    Do([&] { g.reach().OnPortMapped("11.77.0.1"); });
    // Read before Back, because the external address is taken down again when the host stops
    // listening.
    yourAddress = h.internet.yourAddress;
    lineShown = h.internet.isVisible(IC::RouterNote);
    Do([&] { g.internet().OnBack(); });
  });
  EXPECT_EQ(yourAddress, "11.77.0.1 192.0.2.7");
  EXPECT_FALSE(lineShown);
}

// No router, a refusal, or a router that cannot forward: the host keeps listening and is told
// to forward the port by hand.
TEST_F(LocalNetworkFlow, APortTheRouterDidNotOpenLeavesTheHostListeningWithALine) {
  // Three rows are mappings that the router reports as successful but whose outside address is
  // shared, private or unspecified. A friend on the internet cannot reach such an address, so the
  // flow has to treat them like a refusal and also remove the mapping.
  struct Row {
    const char* what;
    std::function<void(Game&)> answer;
    int routerCloses;  // a mapping the flow refused to use is removed
  } rows[] = {
      {"no router or a refusal", [](Game& g) { g.reach().OnPortNotMapped(); }, 0},
      {"a router with a shared outside", [](Game& g) { g.reach().OnPortMapped("100.64.0.9"); }, 1},
      {"a router with a private outside", [](Game& g) { g.reach().OnPortMapped("192.168.0.2"); },
       1},
      {"a router that says it has no outside", [](Game& g) { g.reach().OnPortMapped("0.0.0.0"); },
       1},
      {"a lease that could not be renewed",
       [](Game& g) {
         // The external address is shown first and then has to disappear when the renewal fails,
         // leaving the local one alone. No close is expected in this case.
         g.reach().OnPortMapped("11.77.0.1");
         g.reach().OnPortNotMapped();
       },
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A new harness for each row, so that the counts of closes start from zero.
    NetHarness fresh;
    Game& game = fresh.game;
    bool lineShown = false, listening = false;
    std::string yourAddress, status;
    // -1 is a count no fake can reach, so a value that was never read fails the comparison.
    int closesMeanwhile = -1, netCloses = -1;
    fresh.ui.newGameAnswers.push_back({GameKind::Internet, false});
    fresh.ui.inputAnswers.push_back(std::string("Anna"));
    fresh.internet.onRun = [&] {
      game.gate().Run([&] { game.internet().OnHost(); });
      game.gate().Run([&] { row.answer(game); });
      lineShown = fresh.internet.isVisible(IC::RouterNote);
      yourAddress = fresh.internet.yourAddress;
      status = fresh.internet.status();
      listening = game.internet().link() == InternetSession::Link::Listening;
      // Both counts are taken before Back, since leaving the host panel closes things as well. A
      // router close of 1 here comes from the flow's own refusal of the mapping.
      closesMeanwhile = fresh.router.closes;
      netCloses = fresh.net.closes;
      game.gate().Run([&] { game.internet().OnBack(); });
    };
    game.gate().Run([&] { game.NewGame(); });
    EXPECT_TRUE(lineShown);
    EXPECT_EQ(yourAddress, "192.0.2.7");
    EXPECT_EQ(status, "Listening...");
    EXPECT_TRUE(listening);
    // The listening socket is untouched, so a friend on the local network, or one let in by hand
    // forwarding, can still connect.
    EXPECT_EQ(netCloses, 0);
    EXPECT_EQ(closesMeanwhile, row.routerCloses);
    EXPECT_TRUE(fresh.ui.boxes.empty());
  }
  EXPECT_EQ(net::RouterRefusedText(),
            "Your router did not open ports 7543 and 7544. Forward TCP ports 7543 and 7544 to "
            "this computer by hand.");
}

// Each way the host stops listening removes the mapping and withdraws the announcement at
// once, and what the router or the network answers later changes nothing.
TEST_F(LocalNetworkFlow, EveryWayOfNoLongerListeningClosesThePortAndWithdrawsTheGame) {
  struct Row {
    const char* what;
    std::function<void(NetHarness&)> stop;
  } rows[] = {
      {"the peer connected",
       [](NetHarness& x) {
         // The fake network is set to open before the request is reported, so the flow finds a
         // connection when it handles the event.
         x.net.open = true;
         x.game.gate().Run([&] { x.game.internet().TCPServerConnectionRequest(); });
       }},
      {"Back", [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnBack(); }); }},
      {"Cancel by the close box",
       [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnCancel(); }); }},
      {"a new game",
       [](NetHarness& x) {
         x.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
         x.game.gate().Run([&] { x.game.NewGame(); });
       }},
      {"Quit", [](NetHarness& x) { x.game.gate().Run([&] { x.game.ShutDown(); }); }},
      {"the listen failed",
       [](NetHarness& x) {
         x.game.gate().Run(
             [&] { x.game.internet().TCPServerError(10048, "Address already in use"); });
       }},
      {"the join panel",
       [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnJoin(); }); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    NetHarness x;
    bool openWhileListening = false;
    std::optional<std::string> publishedWhileListening;
    std::string yourIPAfter;
    bool lineAfter = true;
    x.ui.newGameAnswers.push_back({GameKind::Internet, false});
    x.ui.inputAnswers.push_back(std::string("Anna"));
    x.internet.onRun = [&] {
      x.game.gate().Run([&] { x.game.internet().OnHost(); });
      x.game.gate().Run([&] { x.game.reach().OnPortMapped("11.77.0.1"); });
      // Port and announcement are read before the host stops, to show that there was something to
      // close and withdraw.
      openWhileListening = x.router.open;
      publishedWhileListening = x.lan.published;
      row.stop(x);
      // Late answers of the router belong to no one.
      x.game.gate().Run([&] { x.game.reach().OnPortNotMapped(); });
      x.game.gate().Run([&] { x.game.reach().OnPortMapped("11.77.0.2"); });
      yourIPAfter = x.internet.yourAddress;
      lineAfter = x.internet.isVisible(IC::RouterNote);
      // Some ways out, such as Back, leave the dialog up and others close it, so Cancel is sent
      // only where it is still needed.
      if (x.internet.open) x.game.gate().Run([&] { x.game.internet().OnCancel(); });
    };
    x.game.gate().Run([&] { x.game.NewGame(); });
    EXPECT_TRUE(openWhileListening);
    EXPECT_EQ(publishedWhileListening, std::optional<std::string>("Anna"));
    EXPECT_FALSE(x.router.open);
    EXPECT_EQ(x.router.closes, 1);
    // One open and one close: stopping neither asks the router again nor closes twice, even where
    // a Cancel follows.
    EXPECT_EQ(x.router.opens, 1);
    EXPECT_FALSE(x.lan.published.has_value());
    EXPECT_EQ(x.Only("withdraw").size(), 1u);
    // Nothing waits behind the router's address any more, neither the one shown nor a late one.
    EXPECT_EQ(yourIPAfter, "192.0.2.7");
    EXPECT_FALSE(lineAfter);
    EXPECT_EQ(x.game.reach().routerPort(), HostingAndBrowsing::RouterPort::Closed);
  }
}

TEST_F(LocalNetworkFlow, TheAnnouncedNameIsTheHostsNameAsOneLabel) {
  std::optional<std::string> published;
  Start([&] {
    // The tab is dropped and not turned into a space, so the two parts join into one word.
    Host("Ann\tMarie");
    published = h.lan.published;
    Do([&] { g.internet().OnBack(); });
  });
  EXPECT_EQ(published, std::optional<std::string>("AnnMarie"));
  Start([&] {
    // An empty name is replaced by the default Player1, so that the announcement has something to
    // show in a friend's list.
    Host("");
    published = h.lan.published;
    Do([&] { g.internet().OnBack(); });
  });
  EXPECT_EQ(published, std::optional<std::string>("Player1"));
}

TEST_F(LocalNetworkFlow, AJoinerNeverMapsOrAnnouncesAndListsTheGamesFound) {
  Strings panel, listed;
  std::string chosen;
  Start([&] {
    Join();
    for (int c = 0; c < static_cast<int>(IC::kCount); ++c)
      if (h.internet.isVisible(static_cast<IC>(c))) panel.push_back(std::to_string(c));
    EXPECT_TRUE(h.lan.browsing);
    // Four finds become two entries: one for each name, sorted, with the IPv4 address preferred to
    // the IPv6 one. Anna is therefore index 0 and Zoe index 1, although Zoe was reported first.
    Do([&] {
      g.reach().OnLocalGamesChanged({{"Zoe", "2001:db8::9"},
                                     {"Anna", "2001:db8::5"},
                                     {"Anna", "192.168.7.5"},
                                     {"Zoe", "192.168.7.9"}});
    });
    listed = h.internet.games;
    Do([&] { g.internet().OnFoundGameChosen(1); });
    chosen = h.internet.friendAddress;
    // With two entries, 2 is just past the end and -1 lies before the start. Zoe's address has to
    // survive both, because Connect uses it next.
    Do([&] { g.internet().OnFoundGameChosen(2); });  // past the end: nothing
    Do([&] { g.internet().OnFoundGameChosen(-1); });
    Do([&] { g.internet().OnConnect(); });
    h.net.open = true;
    Do([&] { g.internet().TCPClientConnect(); });
  });
  EXPECT_EQ(h.router.opens, 0);
  EXPECT_EQ(h.lan.published, std::nullopt);
  EXPECT_EQ(h.Only("publish").size(), 0u);
  EXPECT_EQ(listed, (Strings{"Anna", "Zoe"}));
  EXPECT_EQ(chosen, "192.168.7.9");
  EXPECT_EQ(h.net.connects, (Strings{"192.168.7.9"}));
  EXPECT_FALSE(h.lan.browsing);  // the dialog closed with the connection
  EXPECT_TRUE(h.internet.isVisible(IC::FoundGames));
  EXPECT_TRUE(h.internet.isVisible(IC::FoundGamesCaption));
  EXPECT_FALSE(h.internet.isVisible(IC::LocalSearchNote));
}

TEST_F(LocalNetworkFlow, TheListFollowsTheNetworkOnlyWhileTheJoinPanelIsUp) {
  Strings afterBack, afterReturn;
  Start([&] {
    Join();
    Do([&] { g.reach().OnLocalGamesChanged({{"Anna", "192.168.7.5"}}); });
    // A report replaces the whole list, so an empty one removes Anna.
    Do([&] { g.reach().OnLocalGamesChanged({}); });  // the host went away
    EXPECT_TRUE(h.internet.games.empty());
    Do([&] { g.reach().OnLocalGamesChanged({{"Anna", "192.168.7.5"}}); });
    Do([&] { g.internet().OnBack(); });
    EXPECT_FALSE(h.lan.browsing);
    Do([&] { g.reach().OnLocalGamesChanged({{"Carl", "192.168.7.6"}}); });
    // The hidden list still shows Anna, but the flow has forgotten her. Choosing the entry
    // therefore leaves the default address in place.
    Do([&] { g.internet().OnFoundGameChosen(0); });
    afterBack = h.internet.games;
    EXPECT_EQ(h.internet.friendAddress, "127.0.0.1");
    Join();
    // Read straight after Join() and before any new report, so the old entry must have been
    // cleared by the new search itself.
    afterReturn = h.internet.games;
    EXPECT_EQ(h.lan.browses, 2);
    Do([&] { g.internet().OnCancel(); });
  });
  EXPECT_EQ(afterBack, (Strings{"Anna"}));  // hidden, and no longer changed
  EXPECT_TRUE(afterReturn.empty());         // a new search starts from nothing
  EXPECT_FALSE(h.lan.browsing);
}

// Each way the join panel goes ends the search at once and forgets what it found, so that no
// entry of it can be chosen and no late answer of the network brings one back.
TEST_F(LocalNetworkFlow, EveryWayTheJoinPanelGoesStopsTheSearchAndForgetsTheGamesFound) {
  struct Row {
    const char* what;
    std::function<void(NetHarness&)> leave;
  } rows[] = {
      {"Back", [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnBack(); }); }},
      {"the host panel",
       [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnHost(); }); }},
      {"Cancel by the close box",
       [](NetHarness& x) { x.game.gate().Run([&] { x.game.internet().OnCancel(); }); }},
      {"the connection",
       [](NetHarness& x) {
         x.game.gate().Run([&] { x.game.internet().OnConnect(); });
         x.net.open = true;
         x.game.gate().Run([&] { x.game.internet().TCPClientConnect(); });
       }},
      {"a new game",
       [](NetHarness& x) {
         x.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
         x.game.gate().Run([&] { x.game.NewGame(); });
       }},
      {"Quit", [](NetHarness& x) { x.game.gate().Run([&] { x.game.ShutDown(); }); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    NetHarness x;
    // Starts at 0 and the later counts at 1, each the opposite of what is expected, so steps that
    // did not run cannot pass for success.
    std::size_t foundWhileUp = 0;
    bool browsingAfter = true;
    std::size_t rememberedAfter = 1, rememberedLate = 1;
    Strings listedLate;
    std::string friendAfter;
    x.ui.newGameAnswers.push_back({GameKind::Internet, false});
    x.ui.inputAnswers.push_back(std::string("Ben"));
    x.internet.onRun = [&] {
      x.game.gate().Run([&] { x.game.internet().OnJoin(); });
      x.game.gate().Run([&] { x.game.reach().OnLocalGamesChanged({{"Anna", "192.168.7.5"}}); });
      // found() is what the flow remembers, apart from the list the dialog shows. An entry can be
      // chosen only while it is remembered, so this is the count that must fall to zero.
      foundWhileUp = x.game.reach().found().size();
      row.leave(x);
      browsingAfter = x.lan.browsing;
      rememberedAfter = x.game.reach().found().size();
      // Sent after the panel has gone: Carl must be neither remembered nor listed, and choosing
      // index 0 must find nothing.
      x.game.gate().Run([&] { x.game.reach().OnLocalGamesChanged({{"Carl", "192.168.7.6"}}); });
      x.game.gate().Run([&] { x.game.internet().OnFoundGameChosen(0); });
      rememberedLate = x.game.reach().found().size();
      listedLate = x.internet.games;
      friendAfter = x.internet.friendAddress;
      if (x.internet.open) x.game.gate().Run([&] { x.game.internet().OnCancel(); });
    };
    x.game.gate().Run([&] { x.game.NewGame(); });
    EXPECT_EQ(foundWhileUp, 1u);
    EXPECT_FALSE(browsingAfter);
    // Exactly one stop, although a Cancel follows in the cases that leave the dialog open.
    EXPECT_EQ(x.Only("stop-browsing").size(), 1u);
    EXPECT_EQ(rememberedAfter, 0u);
    EXPECT_EQ(rememberedLate, 0u);
    // Only Carl is looked for, since a hidden list may go on showing Anna.
    EXPECT_EQ(std::count(listedLate.begin(), listedLate.end(), "Carl"), 0);
    EXPECT_EQ(friendAfter, "127.0.0.1");
  }
}

TEST_F(LocalNetworkFlow, WithoutADaemonTheListStaysEmptyAndOneLineSaysSo) {
  std::string status;
  // Filled beforehand, so that an empty list at the end must really have been read from the
  // dialog.
  Strings listed{"stale"};
  bool line = false, list = false;
  Start([&] {
    Join();
    Do([&] { g.reach().OnLocalSearchUnavailable(); });
    status = h.internet.status();
    listed = h.internet.games;
    // The note appears beside the list and does not take its place, and the status keeps asking
    // for an address.
    line = h.internet.isVisible(IC::LocalSearchNote);
    list = h.internet.isVisible(IC::FoundGames);
    Do([&] { g.internet().OnConnect(); });  // joining by address goes on as before
    Do([&] { g.internet().OnCancel(); });
  });
  EXPECT_EQ(status, "Enter friends IP to join.");
  EXPECT_TRUE(listed.empty());
  EXPECT_TRUE(line);
  EXPECT_TRUE(list);
  EXPECT_EQ(h.net.connects, (Strings{"127.0.0.1"}));
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(net::kLocalSearchUnavailable, "Local network search is not available.");
}

// The program without the ports: nothing is asked, and the join panel says it cannot search.
TEST(LocalNetworkFlowWithoutPorts, TheDialogWorksAsBefore) {
  // The fakes are declared before the game, which is given pointers to them, so they are destroyed
  // after it.
  FakeUi ui;
  FakeChat chat;
  FakeSounds sounds;
  FakeClock clock;
  FakeNetwork net;
  FakeInternet internet;
  // Six ports are passed, and neither a router nor a local network is among them.
  Game g(Ports{&ui, &chat, &sounds, &clock, &net, &internet});
  ui.newGameAnswers.push_back({GameKind::Internet, false});
  bool line = false;
  internet.onRun = [&] {
    g.gate().Run([&] { g.internet().OnHost(); });
    // An answer from a router that was never asked must not put an external address in the dialog.
    g.gate().Run([&] { g.reach().OnPortMapped("11.77.0.1"); });
    g.gate().Run([&] { g.internet().OnBack(); });
    g.gate().Run([&] { g.internet().OnJoin(); });
    // The note is up as soon as the panel opens, without an event saying that the search is
    // unavailable.
    line = internet.isVisible(IC::LocalSearchNote);
    g.gate().Run([&] { g.internet().OnCancel(); });
  };
  g.gate().Run([&] { g.NewGame(); });
  EXPECT_EQ(net.listens, 1);
  EXPECT_EQ(internet.yourAddress, "192.0.2.7");
  EXPECT_TRUE(line);
}

}  // namespace
}  // namespace kw::test
