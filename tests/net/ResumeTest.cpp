// A fair internet game between two programs of ours that loses its connection and goes on: after
// a drop while placing, in play, and just before the last shot; against a third program and
// another game; with a history that differs; past the waiting window; saved, quit and loaded
// again in both roles, and more than once; from files no fair game could have left; and a
// second game in the same two programs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "net/FairWire.h"
#include "net/Hex.h"
#include "net/NetTexts.h"
#include "net/ResumeTexts.h"
#include "net/SavedInternetGame.h"
#include "net/WireCodec.h"
#include "support/FakeInternet.h"
#include "support/Sodium.h"
#include "ui/MainWindowTexts.h"

namespace kw::test {
namespace {

bool Has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool Shown(const NetHarness& h, std::string_view text) {
  return std::any_of(h.ui.boxes.begin(), h.ui.boxes.end(),
                     [text](const ShownBox& box) { return box.text == text; });
}

// Anna hosts and Bea joins, over the private channel, with the real crypto.
struct Friends {
  SodiumCrypto crypto;
  MemoryPair pair{&crypto};
  NetHarness& host = pair.host;
  NetHarness& joiner = pair.joiner;
  MemoryLink& link = pair.link;

  // Connected in a new internet game, or two programs just started.
  explicit Friends(bool connect = true) {
    if (connect) pair.Connect("Anna", "Bea");
  }

  // The alarm rings when its time has come.
  void Ring(NetHarness& h) {
    if (h.alarm.delay < 0) return;
    h.clock.now = (h.clock.now + static_cast<std::uint32_t>(h.alarm.delay)) % 86'400'000u;
    h.alarm.delay = -1;
    h.game.gate().Run([&h] { h.game.reconnection().OnAlarm(); });
    link.PumpAll();
  }
  void Drop() {
    link.Drop();
    link.PumpAll();
  }
  // The joiner's next try reaches the host.
  void ComeBack() {
    for (int i = 0; i < 20 && joiner.game.reconnection().waiting(); ++i) Ring(joiner);
  }
  void PlaceBoth() {
    for (Game* g : {&joiner.game, &host.game}) {
      g->gate().Run([g] { g->placement().PlaceForMe(); });
      DonePlacing(*g);
      link.PumpAll();
    }
  }
  std::vector<Cell> JoinersShips() const {
    std::vector<Cell> cells;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (joiner.game.match().cell(2, c, r).ShipType != kNoShip) cells.emplace_back(c, r);
    return cells;
  }
  std::vector<Cell> HostsWater() const {
    std::vector<Cell> cells;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (host.game.match().cell(2, c, r).ShipType == kNoShip) cells.emplace_back(c, r);
    return cells;
  }
};

enum class Lost { Nothing, TheShot, TheAnswer };

// From Play to the end: the host sinks the joiner's fleet while the joiner fires at water. At the
// host's shot `dropAt` the connection drops with the shot, or its answer, on the way, and the
// joiner comes back.
void PlayToTheHostsWin(Friends& f, int dropAt, Lost lost) {
  Play(f.host.game);
  Play(f.joiner.game);
  const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
  for (std::size_t i = 0; i < targets.size() && !f.host.game.match().over(); ++i) {
    Fire(f.host.game, targets[i].first, targets[i].second);
    if (static_cast<int>(i) == dropAt) {
      if (lost == Lost::TheAnswer)
        f.link.PumpUntil([&] {
          return f.joiner.game.match().cell(2, targets[i].first, targets[i].second).State !=
                 kUntouched;
        });
      f.Drop();
      ASSERT_TRUE(f.host.game.reconnection().waiting());
      ASSERT_TRUE(f.joiner.game.reconnection().waiting());
      f.ComeBack();
      ASSERT_FALSE(f.joiner.game.reconnection().waiting());
    }
    f.link.PumpAll();
    if (f.host.game.match().over()) break;
    Fire(f.joiner.game, water[i].first, water[i].second);
    f.link.PumpAll();
  }
}

std::string WinningScore(const NetHarness& winner) {
  return std::to_string(1000 * winner.game.match().tally(1));
}

void ExpectTheHostWon(const Friends& f, std::string_view score) {
  EXPECT_TRUE(f.host.game.match().over());
  EXPECT_TRUE(f.joiner.game.match().over());
  EXPECT_TRUE(Shown(f.host, WinnerText("Anna")));
  EXPECT_TRUE(Shown(f.host, score));
  EXPECT_TRUE(Shown(f.joiner, DefeatedText("Bea")));
  EXPECT_FALSE(Shown(f.joiner, WinnerText("Bea")));
  EXPECT_EQ(f.host.game.match().sunk(1), (FleetFlags{true, true, true, true, true}));
}

// The score of the same win with no drop.
std::string ScoreWithoutADrop() {
  Friends f;
  f.PlaceBoth();
  PlayToTheHostsWin(f, -1, Lost::Nothing);
  return WinningScore(f.host);
}

TEST(Resume, BothProgramsWaitWithTheBoardsAsTheyWere) {
  Friends f;
  f.PlaceBoth();
  Play(f.host.game);
  Play(f.joiner.game);
  const Match before = f.host.game.match();
  const int opens = f.host.router.opens;
  f.Drop();
  for (NetHarness* h : {&f.host, &f.joiner}) {
    EXPECT_TRUE(h->game.reconnection().waiting());
    EXPECT_TRUE(h->ui.boxes.empty()) << "no error box";
    EXPECT_TRUE(h->ui.isVisible(Control::GiveUpButton));
    EXPECT_EQ(h->chat.status, net::kChatWaiting);
  }
  EXPECT_EQ(f.host.ui.status(), net::WaitingForFriendText("Bea"));
  EXPECT_EQ(f.joiner.ui.status(), net::WaitingForFriendText("Anna"));
  EXPECT_EQ(f.host.game.match(), before);
  // The host waits on its port again, with the router's mapping and the announcement.
  EXPECT_TRUE(f.link.a.listening);
  EXPECT_EQ(f.host.router.opens, opens + 1);
  EXPECT_FALSE(f.host.ui.isVisible(Control::TryNowButton));
  // The joiner tries at growing intervals, and at once when asked.
  EXPECT_TRUE(f.joiner.ui.isVisible(Control::TryNowButton));
  EXPECT_EQ(f.joiner.alarm.delay, net::kRetryPausesMs[0]);
  f.joiner.game.gate().Run([&] { f.joiner.game.reconnection().OnTryNow(); });
  f.link.PumpAll();
  EXPECT_FALSE(f.joiner.game.reconnection().waiting());
  EXPECT_FALSE(f.host.game.reconnection().waiting());
  EXPECT_TRUE(Has(f.host.chat.lines, net::BackText("Bea")));
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::BackText("Anna")));
  EXPECT_FALSE(f.host.ui.isVisible(Control::GiveUpButton));
  EXPECT_FALSE(f.host.router.open) << "the open connection needs no mapping";
  EXPECT_EQ(f.host.ui.status(), kLetUsPlayText);
  EXPECT_EQ(f.joiner.ui.status(), WaitingToFireText("Anna"));
}

TEST(Resume, AWaitingHostAsksTheRouterAgainUntilItForwards) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  const int opens = f.host.router.opens;
  // The router is still restarting: it does not forward the port.
  f.host.game.gate().Run([&] { f.host.game.reach().OnPortNotMapped(); });
  f.Ring(f.host);
  EXPECT_EQ(f.host.router.opens, opens + 1);
  f.host.game.gate().Run([&] { f.host.game.reach().OnPortMapped("11.77.0.1"); });
  f.Ring(f.host);
  EXPECT_EQ(f.host.router.opens, opens + 1) << "a port forwarded is not asked for again";
  EXPECT_TRUE(f.host.game.reconnection().waiting());
}

TEST(Resume, TheJoinersTriesGrowApartWhileTheHostIsAway) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  f.link.a.listening = false;  // the host's machine is gone
  std::vector<int> pauses;
  for (int i = 0; i < 9; ++i) {
    pauses.push_back(f.joiner.alarm.delay);
    f.Ring(f.joiner);
  }
  EXPECT_TRUE(std::is_sorted(pauses.begin(), pauses.end())) << ::testing::PrintToString(pauses);
  EXPECT_LT(pauses.front(), pauses.back());
  EXPECT_TRUE(f.joiner.game.reconnection().waiting());
}

struct DropCase {
  const char* name;
  bool duringPlacement;
  int dropAt;  // the host's shot; 16 is the last one
  Lost lost;
};

class DropAndComeBack : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropAndComeBack, TheGameEndsWithTheRightWinnerAndScore) {
  const DropCase& c = GetParam();
  const std::string score = ScoreWithoutADrop();
  Friends f;
  if (c.duringPlacement) {
    // The host is done; the joiner is still placing.
    f.host.game.gate().Run([&] { f.host.game.placement().PlaceForMe(); });
    DonePlacing(f.host.game);
    f.Drop();
    f.ComeBack();
    ASSERT_FALSE(f.host.game.reconnection().waiting());
    f.joiner.game.gate().Run([&] { f.joiner.game.placement().PlaceForMe(); });
    DonePlacing(f.joiner.game);
    f.link.PumpAll();
  } else {
    f.PlaceBoth();
  }
  PlayToTheHostsWin(f, c.dropAt, c.lost);
  ExpectTheHostWon(f, score);
  EXPECT_TRUE(f.host.chat.lines.end() ==
              std::find_if(f.host.chat.lines.begin(), f.host.chat.lines.end(),
                           [](const std::string& l) { return l == net::kInvalidMessageNote; }));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropAndComeBack,
    ::testing::Values(DropCase{"WhilePlacing", true, -1, Lost::Nothing},
                      DropCase{"WithAShotOnTheWay", false, 5, Lost::TheShot},
                      DropCase{"WithAnAnswerOnTheWay", false, 8, Lost::TheAnswer},
                      DropCase{"BeforeTheLastShotLands", false, 16, Lost::TheShot},
                      DropCase{"BeforeTheLastAnswerLands", false, 16, Lost::TheAnswer}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST(Resume, ChatWrittenWhileAwayGoesOnceTheFriendIsBack) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  Chat(f.joiner.game, "still there?");
  const std::string line = "Bea" + std::string(net::kSays) + "\r\nstill there?";
  EXPECT_TRUE(Has(f.joiner.chat.lines, line)) << "shown at once";
  EXPECT_FALSE(Has(f.host.chat.lines, line));
  f.ComeBack();
  EXPECT_TRUE(Has(f.host.chat.lines, line));
}

// Another program reaches the waiting host: one of the documented protocol, one of ours in
// no game, and one of ours in another game. Each is refused, and the friend then comes back.
TEST(Resume, OtherProgramsAreRefusedAndTheGameWaitsOn) {
  Friends f;
  f.PlaceBoth();
  Play(f.host.game);
  Play(f.joiner.game);
  Fire(f.host.game, f.JoinersShips()[0].first, f.JoinersShips()[0].second);
  f.link.PumpAll();
  f.Drop();
  const Match before = f.host.game.match();
  NetHarness stranger(&f.link.b);
  f.link.b.owner = &stranger.game;
  const resume::GameId otherGame{1, 2, 3};
  struct Visit {
    std::string privateCode;
    std::string says;
    std::string_view refusal;
  } visits[] = {
      {"", "=OTH=N=Eve=", net::kStrangerRefused},
      {"123 456", "=OTH=N=Eve=", net::kStrangerRefused},
      {"123 456", wire::EncodeResume({otherGame, {}, 0}), net::kOtherGameRefused},
      // The game's identity without its key.
      {"123 456", wire::EncodeResume({f.host.game.reconnection().Saved().identity.id, {}, 0}),
       net::kStrangerRefused},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.says);
    f.link.b.privateCode = visit.privateCode;
    f.link.b.Connect(net::kDefaultHostIp);
    f.link.PumpAll();
    if (f.link.b.connected) f.link.b.Send(visit.says);
    f.link.PumpAll();
    EXPECT_TRUE(Has(f.host.chat.lines, visit.refusal));
    EXPECT_TRUE(f.host.game.reconnection().waiting());
    EXPECT_TRUE(f.link.a.listening);
    EXPECT_EQ(f.host.game.match(), before);
  }
  // The same refusal twice in a row is noted once.
  EXPECT_EQ(std::count(f.host.chat.lines.begin(), f.host.chat.lines.end(), net::kStrangerRefused),
            2);
  EXPECT_EQ(f.host.ui.status(), net::WaitingForFriendText("Bea"));
  f.link.b.owner = &f.joiner.game;
  f.link.b.privateCode = "123 456";
  f.ComeBack();
  EXPECT_FALSE(f.host.game.reconnection().waiting());
  EXPECT_TRUE(Has(f.host.chat.lines, net::BackText("Bea")));
}

// The joiner reaches a program of ours that waits for another game: it refuses it, says so,
// and goes on trying.
TEST(Resume, TheJoinerRefusesAHostOfAnotherGame) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  NetHarness other(&f.link.a);
  f.link.a.owner = &other.game;
  f.Ring(f.joiner);
  ASSERT_TRUE(f.link.b.connected);
  f.link.a.Send(wire::EncodeResume({resume::GameId{9}, {}, 0}));
  f.link.PumpAll();
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::kOtherGameRefused));
  EXPECT_EQ(f.joiner.ui.status(), net::WaitingForFriendText("Anna")) << "it still waits";
  EXPECT_TRUE(f.joiner.game.reconnection().waiting());
  EXPECT_FALSE(f.link.b.connected);
  EXPECT_GE(f.joiner.alarm.delay, 0) << "it tries again";
}

TEST(Resume, ADropPastTheWindowEndsTheGameAsALostConnection) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  f.link.a.listening = false;  // the host is not reached again
  Chat(f.joiner.game, "hello?");
  for (int i = 0; i < 200 && f.joiner.game.reconnection().waiting(); ++i) f.Ring(f.joiner);
  for (int i = 0; i < 40 && f.host.game.reconnection().waiting(); ++i) f.Ring(f.host);
  for (NetHarness* h : {&f.host, &f.joiner}) {
    EXPECT_FALSE(h->game.reconnection().waiting());
    EXPECT_TRUE(Shown(*h, net::kDisconnectBox));
    EXPECT_EQ(h->ui.status(), net::kDisconnectStatus);
    EXPECT_FALSE(h->ui.isVisible(Control::GiveUpButton));
    EXPECT_EQ(h->chat.status, net::kChatDisconnected);
  }
  EXPECT_GE(f.joiner.clock.now, static_cast<std::uint32_t>(net::kResumeWindowMs));
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::kUnsentNote));
  EXPECT_FALSE(f.host.router.open);
}

TEST(Resume, GivingUpIsANewGame) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  f.joiner.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
  f.joiner.ui.inputAnswers.push_back("Bea");
  f.joiner.game.gate().Run([&] { f.joiner.game.reconnection().OnGiveUp(); });
  EXPECT_FALSE(f.joiner.game.reconnection().waiting());
  EXPECT_EQ(f.joiner.game.match().kind(), GameKind::SinglePlayer);
  EXPECT_FALSE(f.joiner.ui.isVisible(Control::TryNowButton));
  EXPECT_EQ(f.joiner.alarm.delay, -1);
}

// A program of ours that connects while the game waits but never shows who it is: the meeting
// is given up as a drop after its bound, and the game waits on.
TEST(Resume, AMeetingThatDoesNotFinishEndsAsADrop) {
  for (const bool hostStalls : {false, true}) {
    SCOPED_TRACE(hostStalls ? "the host says nothing" : "the joiner says nothing");
    Friends f;
    f.PlaceBoth();
    f.Drop();
    NetHarness silent(hostStalls ? &f.link.a : &f.link.b);
    NetHarness& waiting = hostStalls ? f.joiner : f.host;
    (hostStalls ? f.link.a : f.link.b).owner = &silent.game;
    silent.game.gate().Run([&] {});  // a program that never meets
    if (hostStalls) {
      f.link.a.listening = true;
      f.Ring(f.joiner);
    } else {
      f.link.b.Connect(net::kDefaultHostIp);
      f.link.PumpAll();
    }
    ASSERT_TRUE(f.link.a.connected);
    ASSERT_TRUE(waiting.game.reconnection().waiting());
    ASSERT_LE(waiting.alarm.delay, net::kMeetingMs);
    for (int i = 0; i < 5 && f.link.a.connected; ++i) f.Ring(waiting);
    EXPECT_FALSE(f.link.a.connected) << "the connection is given up";
    EXPECT_TRUE(waiting.game.reconnection().waiting());
    EXPECT_TRUE(waiting.ui.boxes.empty());
    EXPECT_LT(waiting.clock.now, static_cast<std::uint32_t>(net::kResumeWindowMs));
    if (hostStalls) {
      EXPECT_GE(f.joiner.alarm.delay, 0) << "the joiner tries again";
    } else {
      EXPECT_TRUE(f.link.a.listening) << "the host waits on its port again";
    }
  }
}

// What the friend's program says on a new connection before this side has been told of the
// connection is read once it has.
TEST(Resume, AMeetingReadsWhatCameBeforeItsOwnConnection) {
  for (const bool joinerHearsFirst : {false, true}) {
    SCOPED_TRACE(joinerHearsFirst ? "the joiner hears first" : "the host hears first");
    Friends f;
    f.PlaceBoth();
    f.Drop();
    f.link.joinerHearsFirst = joinerHearsFirst;
    // The joiner's try connects; the one told first speaks before the other is told.
    f.Ring(f.joiner);
    EXPECT_FALSE(f.host.game.reconnection().waiting());
    EXPECT_FALSE(f.joiner.game.reconnection().waiting());
    EXPECT_TRUE(Has(f.host.chat.lines, net::BackText("Bea")));
  }
  // The data itself may overtake the connection's event: the joiner's meeting message reaches
  // the host's core first.
  Friends f;
  f.PlaceBoth();
  f.Drop();
  f.link.a.listening = true;
  NetHarness& host = f.host;
  f.link.b.owner = &f.joiner.game;
  f.link.joinerHearsFirst = true;
  f.joiner.game.gate().Run([&] { f.joiner.game.reconnection().OnTryNow(); });
  ASSERT_TRUE(f.link.PumpOne());  // the joiner is told, and sends its meeting message
  // The host's connection event waits behind the joiner's words.
  ASSERT_EQ(f.link.wire.size(), 2u);
  std::swap(f.link.wire[0], f.link.wire[1]);
  f.link.PumpAll();
  EXPECT_FALSE(host.game.reconnection().waiting());
  EXPECT_FALSE(f.joiner.game.reconnection().waiting());
  EXPECT_FALSE(Has(host.chat.lines, net::kStrangerRefused));
}

// With the private port out of reach the joiner's tries stay off the documented one, where the
// two programs could not tell each other from strangers; once it is reachable they meet.
TEST(Resume, TheJoinerComesBackOnThePrivateChannelOnly) {
  Friends f;
  f.PlaceBoth();
  f.Drop();
  f.link.a.fairPortBlocked = true;
  for (int i = 0; i < 4; ++i) f.Ring(f.joiner);
  EXPECT_GE(f.link.b.privateConnects, 4);
  EXPECT_EQ(f.link.connections, 1) << "no connection on the documented port";
  for (NetHarness* h : {&f.host, &f.joiner}) {
    EXPECT_FALSE(Has(h->chat.lines, net::kStrangerRefused));
    EXPECT_TRUE(h->game.reconnection().waiting());
  }
  f.link.a.fairPortBlocked = false;
  f.ComeBack();
  EXPECT_FALSE(f.host.game.reconnection().waiting());
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::BackText("Anna")));
}

// ---- Saved, quit and loaded again ----

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SaveTo(NetHarness& h, const std::filesystem::path& path) {
  h.ui.fileAnswers.push_back(path.string());
  h.game.gate().Run([&h] { h.game.saves().SaveToFile(); });
}

void LoadFrom(NetHarness& h, const std::filesystem::path& path) {
  h.ui.fileAnswers.push_back(path.string());
  h.game.gate().Run([&h] { h.game.saves().LoadFromFile(); });
}

// One folder a test, also for each case of a table.
std::string TestName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// Both save mid-game, with a shot on its way; two new programs load the files and play on.
struct SavedFriends : ::testing::Test {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("kw_resume_" + std::to_string(::getpid()) + "_" + TestName());
  std::filesystem::path hostFile = folder / "anna.kwi", joinerFile = folder / "bea.kwi";
  Match hostBefore, joinerBefore;

  void SetUp() override {
    std::filesystem::create_directories(folder);
    Friends f;
    f.PlaceBoth();
    Play(f.host.game);
    Play(f.joiner.game);
    const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
    for (int i = 0; i < 6; ++i) {
      Fire(f.host.game, targets[i].first, targets[i].second);
      f.link.PumpAll();
      Fire(f.joiner.game, water[i].first, water[i].second);
      f.link.PumpAll();
    }
    Chat(f.host.game, "back after lunch");
    f.link.PumpAll();
    SaveTo(f.host, hostFile);
    SaveTo(f.joiner, joinerFile);
    hostBefore = f.host.game.match();
    joinerBefore = f.joiner.game.match();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // New programs load the files: the host first, then the joiner, who gives the address.
  void LoadBoth(Friends& f) {
    LoadFrom(f.host, hostFile);
    f.joiner.ui.inputAnswers.push_back(std::string(net::kDefaultHostIp));
    LoadFrom(f.joiner, joinerFile);
    f.link.PumpAll();
  }
};

TEST_F(SavedFriends, TheFileIsTheOwnersAloneAndNotTheRecord) {
  struct stat st {};
  ASSERT_EQ(::stat(hostFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(resume::LooksLikeFile(ReadAll(hostFile)));
}

TEST_F(SavedFriends, BothLoadAndTheGameGoesOnInBothRoles) {
  const std::string score = ScoreWithoutADrop();
  Friends f(/*connect=*/false);
  f.host.ui.enabled[Control::SaveGameItem] = false;  // as a program starts
  LoadBoth(f);
  EXPECT_EQ(f.host.ui.status(), net::WaitingForLoadText("Bea"));
  EXPECT_TRUE(f.host.ui.isEnabled(Control::SaveGameItem));
  EXPECT_EQ(f.host.game.match(), hostBefore);
  EXPECT_EQ(f.joiner.game.match(), joinerBefore);
  EXPECT_TRUE(Has(f.joiner.chat.lines, "Anna" + std::string(net::kSays) + "\r\nback after lunch"));
  f.ComeBack();
  ASSERT_FALSE(f.host.game.reconnection().waiting());
  ASSERT_FALSE(f.joiner.game.reconnection().waiting());
  EXPECT_EQ(f.host.game.internet().seat(), 1);
  EXPECT_EQ(f.joiner.game.internet().seat(), 2);
  // Play on: the host sinks what is left of the joiner's fleet.
  const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
  std::size_t w = 6;
  for (const Cell& target : targets) {
    if (f.host.game.match().cell(1, target.first, target.second).State != kUntouched) continue;
    Fire(f.host.game, target.first, target.second);
    f.link.PumpAll();
    if (f.host.game.match().over()) break;
    Fire(f.joiner.game, water[w].first, water[w].second);
    ++w;
    f.link.PumpAll();
  }
  ExpectTheHostWon(f, score);
}

TEST_F(SavedFriends, AHistoryThatDiffersEndsTheGameWithNoScore) {
  // Bea's file says the chat line was another.
  std::string text = ReadAll(joinerFile);
  const std::string said = hex::OfText("back after lunch"), other = hex::OfText("back after tea!");
  const std::size_t at = text.find(said);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, said.size(), other);
  std::ofstream(joinerFile, std::ios::binary | std::ios::trunc) << text;
  Friends f(/*connect=*/false);
  LoadBoth(f);
  f.ComeBack();
  for (NetHarness* h : {&f.host, &f.joiner}) {
    EXPECT_TRUE(Shown(*h, net::kRecordsDiffer));
    EXPECT_EQ(h->ui.status(), net::kRecordsDiffer);
    EXPECT_TRUE(h->game.match().over());
    EXPECT_FALSE(h->game.reconnection().waiting());
    EXPECT_FALSE(Shown(*h, WinnerText("Anna")));
  }
}

TEST_F(SavedFriends, AFileThatNoGameLeftIsRefused) {
  const std::string text = ReadAll(hostFile);
  // The first answer Anna received, given twice.
  const std::string answerLine = "\n< " + hex::OfText("=ANS=");
  const std::size_t answer = text.find(answerLine) + 1;
  const std::string twice =
      std::string(text).insert(answer, text.substr(answer, text.find('\n', answer) + 1 - answer));
  std::string otherSalt = text;
  char& digit = otherSalt[text.find("salts ") + 6];
  digit = digit == '0' ? '1' : '0';
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  } cases[] = {
      {"as saved", text, true},
      {"another version", std::string(text).replace(text.find("version 1"), 9, "version 2"), false},
      {"cut short", text.substr(0, text.size() / 2), false},
      {"a line unknown", text + "extra 1\n", false},
      {"an answer given twice", twice, false},
      {"a fleet not the one committed to", otherSalt, false},
  };
  SodiumCrypto crypto;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(hostFile, std::ios::binary | std::ios::trunc) << c.text;
    NetHarness h(nullptr, &crypto);
    LoadFrom(h, hostFile);
    EXPECT_EQ(Shown(h, net::kNotAnInternetGame), !c.loads);
    EXPECT_EQ(h.game.reconnection().waiting(), c.loads);
    EXPECT_EQ(h.game.internet().seat(), c.loads ? 1 : 0);
  }
}

// The friend's own file, loaded on the friend's machine: it says whose side it holds, and the
// second host that it makes cannot listen there and says so, once however often it tries.
TEST_F(SavedFriends, LoadingSaysWhoseSideTheFileHoldsAndAFailedListenIsTold) {
  Friends f(/*connect=*/false);
  LoadFrom(f.host, hostFile);
  f.link.b.portTaken = true;  // the first program holds the ports
  LoadFrom(f.joiner, hostFile);
  f.link.PumpAll();
  EXPECT_TRUE(Has(f.host.chat.lines, net::FileSideText("Anna", "Anna", "Bea")));
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::FileSideText("Anna", "Anna", "Bea")));
  const std::string box = Tr(net::kCannotListenBox) + std::string(net::kSentenceGap) + "10048" +
                          std::string(net::kErrorSeparator) + "Address already in use";
  EXPECT_TRUE(Shown(f.joiner, box));
  EXPECT_EQ(f.joiner.ui.status(), net::kCannotListenStatus);
  for (int i = 0; i < 3; ++i) f.Ring(f.joiner);
  EXPECT_EQ(std::count_if(f.joiner.ui.boxes.begin(), f.joiner.ui.boxes.end(),
                          [&](const ShownBox& b) { return b.text == box; }),
            1);
  EXPECT_FALSE(Shown(f.host, box));
}

TEST_F(SavedFriends, EachFileSaysWhoseSideItHolds) {
  Friends f(/*connect=*/false);
  LoadBoth(f);
  EXPECT_TRUE(Has(f.host.chat.lines, net::FileSideText("Anna", "Anna", "Bea")));
  EXPECT_TRUE(Has(f.joiner.chat.lines, net::FileSideText("Bea", "Anna", "Bea")));
}

// A player quits a fair game: the friend reads that they left, saved or not, and does not wait.
TEST(Resume, QuittingTellsTheFriend) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kw_quit_" + std::to_string(::getpid()) + ".kwi");
  for (const bool savedLast : {true, false}) {
    SCOPED_TRACE(savedLast ? "saved since the last message" : "a shot after the save");
    Friends f;
    f.PlaceBoth();
    Play(f.host.game);
    Play(f.joiner.game);
    const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
    Fire(f.host.game, targets[0].first, targets[0].second);
    f.link.PumpAll();
    Fire(f.joiner.game, water[0].first, water[0].second);
    f.link.PumpAll();
    SaveTo(f.host, file);
    if (!savedLast) {
      Fire(f.host.game, targets[1].first, targets[1].second);
      f.link.PumpAll();
    }
    f.host.game.gate().Run([&] { f.host.game.ShutDown(); });
    f.link.PumpAll();
    EXPECT_EQ(f.link.a.sent.back(), wire::EncodeLeave(savedLast));
    NetHarness& bea = f.joiner;
    EXPECT_FALSE(bea.game.reconnection().waiting());
    EXPECT_FALSE(Shown(bea, net::kDisconnectBox));
    EXPECT_NE(bea.ui.status(), net::WaitingForFriendText("Anna"));
    EXPECT_EQ(bea.chat.status, net::kChatDisconnected);
    EXPECT_EQ(bea.alarm.delay, -1);
    if (savedLast) {
      EXPECT_EQ(bea.ui.status(), net::SavedAndLeftText("Anna"));
      EXPECT_TRUE(Has(bea.chat.lines, net::SavedAndLeftText("Anna")));
      EXPECT_FALSE(bea.game.match().over());
      EXPECT_TRUE(bea.game.reconnection().CanSave()) << "Bea saves her side too";
    } else {
      EXPECT_EQ(bea.ui.status(), net::LeftText("Anna"));
      EXPECT_TRUE(Shown(bea, net::LeftText("Anna")));
      EXPECT_TRUE(bea.game.match().over());
      EXPECT_FALSE(bea.game.reconnection().CanSave());
      EXPECT_FALSE(Shown(bea, WinnerText("Bea")));
    }
    EXPECT_FALSE(Has(bea.chat.lines, net::kInvalidMessageNote));
  }
  std::filesystem::remove(file);
}

// A quit notice means something only inside a fair game: a documented peer's is refused.
TEST(Resume, AQuitNoticeOnTheDocumentedProtocolIsNoMessage) {
  MemoryPair pair;
  pair.Connect("Anna", "Bea");
  pair.link.b.Send(wire::EncodeLeave(true));
  pair.link.PumpAll();
  EXPECT_TRUE(Has(pair.host.chat.lines, net::kInvalidMessageNote));
  EXPECT_FALSE(pair.host.game.match().over());
}

// ---- Files no fair game could have left, and games resumed more than once ----

using Entries = std::vector<resume::Entry>;

// Where the n-th history line of one side that starts with `start` stands.
std::size_t Nth(const Entries& entries, bool sent, std::string_view start, int n = 0) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].sent == sent && entries[i].text.rfind(start, 0) == 0 && n-- == 0) return i;
  ADD_FAILURE() << "no line " << start << (sent ? " sent" : " received");
  return 0;
}

constexpr std::string_view kCommit = "=CMT=", kShot = "=MOV=", kAnswer = "=ANS=";

void MoveLine(Entries& e, std::size_t from, std::size_t to) {
  const resume::Entry line = e[from];
  e.erase(e.begin() + static_cast<std::ptrdiff_t>(from));
  e.insert(e.begin() + static_cast<std::ptrdiff_t>(to > from ? to - 1 : to), line);
}

void CopyLine(Entries& e, std::size_t from, std::size_t to) {
  e.insert(e.begin() + static_cast<std::ptrdiff_t>(to), resume::Entry(e[from]));
}

// Loads `text` in a new program; whether it was taken as a game to go on with.
bool Loads(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  SodiumCrypto crypto;
  NetHarness h(nullptr, &crypto);
  LoadFrom(h, file);
  const bool loaded = h.game.reconnection().waiting();
  EXPECT_NE(Shown(h, net::kNotAnInternetGame), loaded);
  EXPECT_EQ(h.game.internet().seat(), loaded ? 1 : 0);
  return loaded;
}

struct Untrue {
  const char* name;
  void (*change)(Entries&);
};
void PrintTo(const Untrue& u, std::ostream* os) { *os << u.name; }

// The host's file from six rounds of play, with one line of its history changed: each change
// tells of a game the rules of play would not have let happen.
class UntrueHistory : public SavedFriends, public ::testing::WithParamInterface<Untrue> {};

TEST_P(UntrueHistory, IsRefused) {
  std::optional<resume::SavedInternetGame> game = resume::DecodeFile(ReadAll(hostFile));
  ASSERT_TRUE(game);
  ASSERT_TRUE(Loads(hostFile, resume::EncodeFile(*game))) << "the file as saved";
  GetParam().change(game->entries);
  EXPECT_FALSE(Loads(hostFile, resume::EncodeFile(*game)));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UntrueHistory,
    ::testing::Values(
        Untrue{"AnAnswerThatContradictsTheCommitment",
               [](Entries& e) {
                 // The friend's second answer says water where its committed fleet has a ship.
                 std::string& text = e[Nth(e, false, kAnswer, 1)].text;
                 std::optional<wire::Answer> answer = wire::ParseAnswer(wire::SplitTag(text).body);
                 ASSERT_TRUE(answer && answer->cell.ship);
                 answer->cell.ship = false;
                 answer->sunk.reset();
                 text = wire::EncodeAnswer(*answer);
               }},
        Untrue{"AnAnswerForAnotherCell",
               [](Entries& e) {
                 std::swap(e[Nth(e, false, kAnswer, 0)].text, e[Nth(e, false, kAnswer, 1)].text);
               }},
        Untrue{"TheFriendsCommitmentTwice",
               [](Entries& e) {
                 const std::size_t at = Nth(e, false, kCommit);
                 CopyLine(e, at, at + 1);
               }},
        Untrue{"TheFriendsCommitmentAfterAShot",
               [](Entries& e) { CopyLine(e, Nth(e, false, kCommit), Nth(e, false, kAnswer) + 1); }},
        Untrue{"OurCommitmentTwice",
               [](Entries& e) {
                 const std::size_t at = Nth(e, true, kCommit);
                 CopyLine(e, at, at + 1);
               }},
        Untrue{"ReadyTwice",
               [](Entries& e) {
                 const std::size_t at = Nth(e, true, wire::kReadyText);
                 CopyLine(e, at, at + 1);
               }},
        Untrue{"ReadyBeforeOurCommitment",
               [](Entries& e) { MoveLine(e, Nth(e, true, wire::kReadyText), Nth(e, true, kCommit)); }},
        Untrue{"OurAnswerTwice",
               [](Entries& e) {
                 const std::size_t at = Nth(e, true, kAnswer);
                 CopyLine(e, at, at + 1);
               }},
        Untrue{"OurAnswerBeforeAnyShot",
               [](Entries& e) { MoveLine(e, Nth(e, true, kAnswer), Nth(e, true, kShot)); }},
        Untrue{"OurShotOutOfTurn",
               [](Entries& e) {
                 // Fired while the friend was to fire, and answered in its place.
                 MoveLine(e, Nth(e, true, kShot, 1), Nth(e, false, kAnswer, 0) + 1);
               }},
        Untrue{"OurShotTwiceBeforeItsAnswer",
               [](Entries& e) {
                 const std::size_t at = Nth(e, true, kShot);
                 CopyLine(e, at, at + 1);
               }},
        Untrue{"OurShotAtACellFiredAtBefore",
               [](Entries& e) {
                 // The second round fires at the first round's cell, and its answer comes again.
                 e[Nth(e, true, kShot, 1)].text = e[Nth(e, true, kShot, 0)].text;
                 e[Nth(e, false, kAnswer, 1)].text = e[Nth(e, false, kAnswer, 0)].text;
               }}),
    [](const ::testing::TestParamInfo<Untrue>& info) { return std::string(info.param.name); });

// A history that goes on to the last ship sunk tells of a game that is over.
TEST(ResumeFile, AHistoryThatEndedIsRefused) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("kw_ended_" + std::to_string(::getpid()) + ".kwi");
  Friends f;
  f.PlaceBoth();
  const resume::SavedInternetGame before = f.host.game.reconnection().Saved();
  PlayToTheHostsWin(f, -1, Lost::Nothing);
  ASSERT_TRUE(f.host.game.match().over());
  resume::SavedInternetGame ended = f.host.game.reconnection().Saved();
  // Up to the answer that sank the last ship, and nothing of the openings after it.
  const std::size_t last = Nth(ended.entries, false, kAnswer, 16);
  ended.entries.resize(last + 1);
  std::string text = resume::EncodeFile(ended);
  resume::SavedInternetGame oneShort = ended;
  oneShort.entries.resize(Nth(ended.entries, true, kShot, 16));
  EXPECT_TRUE(Loads(file, resume::EncodeFile(oneShort))) << "the game before its last shot";
  EXPECT_FALSE(Loads(file, text));
  EXPECT_FALSE(before.entries.empty());
  std::filesystem::remove(file);
}

// Saved with the host's shot on its way: the host's file holds the shot with no answer, Bea's
// the answer she gave. Loaded again, Bea sends that answer again and Anna takes it.
TEST(ResumeFile, AShotSavedWithoutItsAnswerTakesTheAnswerSentAgain) {
  const std::string score = ScoreWithoutADrop();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kw_pending_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path hostFile = folder / "anna.kwi", joinerFile = folder / "bea.kwi";
  std::vector<Cell> targets, water;
  {
    Friends f;
    f.PlaceBoth();
    Play(f.host.game);
    Play(f.joiner.game);
    targets = f.JoinersShips();
    water = f.HostsWater();
    Fire(f.host.game, targets[0].first, targets[0].second);
    f.link.PumpAll();
    Fire(f.joiner.game, water[0].first, water[0].second);
    f.link.PumpAll();
    Fire(f.host.game, targets[1].first, targets[1].second);
    SaveTo(f.host, hostFile);
    f.link.PumpUntil([&] {
      return f.joiner.game.match().cell(2, targets[1].first, targets[1].second).State != kUntouched;
    });
    SaveTo(f.joiner, joinerFile);
  }
  Friends f(/*connect=*/false);
  LoadFrom(f.host, hostFile);
  EXPECT_EQ(f.host.game.match().cell(1, targets[1].first, targets[1].second).State, kUntouched);
  f.joiner.ui.inputAnswers.push_back(std::string(net::kDefaultHostIp));
  LoadFrom(f.joiner, joinerFile);
  f.link.PumpAll();
  f.ComeBack();
  f.link.PumpAll();
  ASSERT_FALSE(f.host.game.reconnection().waiting());
  EXPECT_NE(f.host.game.match().cell(1, targets[1].first, targets[1].second).State, kUntouched);
  EXPECT_FALSE(f.host.game.match().over());
  EXPECT_TRUE(f.host.ui.boxes.empty());
  EXPECT_EQ(f.host.game.match().onTurn(), 2);
  // Play on to the end: the score is that of the same game with no break.
  std::size_t w = 1;
  for (const Cell& target : targets) {
    if (f.host.game.match().onTurn() == 2) {
      Fire(f.joiner.game, water[w].first, water[w].second);
      ++w;
      f.link.PumpAll();
    }
    if (f.host.game.match().cell(1, target.first, target.second).State != kUntouched) continue;
    Fire(f.host.game, target.first, target.second);
    f.link.PumpAll();
  }
  ExpectTheHostWon(f, score);
  std::filesystem::remove_all(folder);
}

// After loading and meeting again, the game is saved again and can drop again: each time it goes
// on where it stood.
TEST_F(SavedFriends, AResumedGameIsSavedAndWaitedForAgain) {
  const std::string score = ScoreWithoutADrop();
  const std::filesystem::path hostAgain = folder / "anna2.kwi", joinerAgain = folder / "bea2.kwi";
  Match hostNow;
  std::vector<Cell> targets, water;
  std::size_t w = 6;
  // One round of shots from the first untouched target on.
  auto round = [&](Friends& f) {
    for (const Cell& target : targets) {
      if (f.host.game.match().cell(1, target.first, target.second).State != kUntouched) continue;
      Fire(f.host.game, target.first, target.second);
      f.link.PumpAll();
      Fire(f.joiner.game, water[w].first, water[w].second);
      ++w;
      f.link.PumpAll();
      return;
    }
  };
  {
    Friends f(/*connect=*/false);
    for (NetHarness* h : {&f.host, &f.joiner}) h->ui.enabled[Control::SaveGameItem] = false;
    LoadBoth(f);
    f.ComeBack();
    ASSERT_FALSE(f.host.game.reconnection().waiting());
    targets = f.JoinersShips();
    water = f.HostsWater();
    round(f);
    f.Drop();
    for (NetHarness* h : {&f.host, &f.joiner}) EXPECT_TRUE(h->game.reconnection().waiting());
    EXPECT_EQ(f.host.ui.status(), net::WaitingForFriendText("Bea"));
    f.ComeBack();
    ASSERT_FALSE(f.host.game.reconnection().waiting());
    ASSERT_FALSE(f.joiner.game.reconnection().waiting());
    round(f);
    for (NetHarness* h : {&f.host, &f.joiner}) {
      EXPECT_TRUE(h->game.reconnection().CanSave());
      EXPECT_TRUE(h->ui.isEnabled(Control::SaveGameItem));
    }
    SaveTo(f.host, hostAgain);
    SaveTo(f.joiner, joinerAgain);
    hostNow = f.host.game.match();
  }
  Friends f(/*connect=*/false);
  LoadFrom(f.host, hostAgain);
  f.joiner.ui.inputAnswers.push_back(std::string(net::kDefaultHostIp));
  LoadFrom(f.joiner, joinerAgain);
  f.link.PumpAll();
  EXPECT_EQ(f.host.game.match(), hostNow);
  f.ComeBack();
  ASSERT_FALSE(f.host.game.reconnection().waiting());
  for (int i = 0; i < 20 && !f.host.game.match().over(); ++i) round(f);
  ExpectTheHostWon(f, score);
}

// The joiner reaches a program that is not its friend's: it refuses it and, with no help from the
// player, tries again after its pause and finds the friend.
TEST(Resume, TheJoinerTriesAgainByItselfAfterARefusal) {
  struct Visitor {
    const char* name;
    std::string says;
    std::string_view refusal;
  } visitors[] = {
      {"a program of ours in no game", "=OTH=N=Eve=", net::kStrangerRefused},
      {"a host of another game", wire::EncodeResume({resume::GameId{9}, {}, 0}),
       net::kOtherGameRefused},
  };
  for (const Visitor& v : visitors) {
    SCOPED_TRACE(v.name);
    Friends f;
    f.PlaceBoth();
    f.Drop();
    NetHarness other(&f.link.a);
    f.link.a.owner = &other.game;
    f.Ring(f.joiner);
    ASSERT_TRUE(f.link.b.connected);
    f.link.a.Send(v.says);
    f.link.PumpAll();
    ASSERT_TRUE(Has(f.joiner.chat.lines, v.refusal));
    EXPECT_FALSE(f.link.b.connected);
    EXPECT_EQ(f.joiner.alarm.delay, net::kRetryPausesMs[1]) << "the pause after a first try";
    // The friend's program has its port again.
    f.link.a.owner = &f.host.game;
    f.link.a.hosting = f.link.a.listening = true;
    const int tries = f.link.b.privateConnects;
    f.Ring(f.joiner);
    EXPECT_EQ(f.link.b.privateConnects, tries + 1);
    EXPECT_FALSE(f.joiner.game.reconnection().waiting());
    EXPECT_FALSE(f.host.game.reconnection().waiting());
    EXPECT_TRUE(Has(f.joiner.chat.lines, net::BackText("Anna")));
    EXPECT_LT(f.joiner.clock.now, static_cast<std::uint32_t>(net::kResumeWindowMs));
  }
}

// A first fair game, won or left with the host's shot unanswered, and its connection lost; then
// a new one between the same two programs. The second game holds none of the first one's
// history, shot or openings: it drops, comes back and ends as a game of its own.
TEST(Resume, ASecondFairGameInOneRunStartsClean) {
  const std::string score = ScoreWithoutADrop();
  for (const bool firstWon : {false, true}) {
    SCOPED_TRACE(firstWon ? "the first game won" : "the first game left with a shot on its way");
    Friends f;
    f.PlaceBoth();
    if (firstWon) {
      PlayToTheHostsWin(f, -1, Lost::Nothing);
      ASSERT_TRUE(f.host.game.match().over());
    } else {
      Play(f.host.game);
      Play(f.joiner.game);
      const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
      Fire(f.host.game, targets[0].first, targets[0].second);
      f.link.PumpAll();
      Fire(f.joiner.game, water[0].first, water[0].second);
      f.link.PumpAll();
      Fire(f.host.game, targets[1].first, targets[1].second);  // its answer never comes
    }
    f.Drop();
    for (NetHarness* h : {&f.host, &f.joiner}) {
      h->ui.boxes.clear();
      h->chat.lines.clear();
    }
    f.pair.Connect("Anna", "Bea");
    ASSERT_TRUE(f.host.game.fair().on());
    ASSERT_TRUE(f.joiner.game.fair().on());
    f.PlaceBoth();
    const resume::SavedInternetGame placed = f.host.game.reconnection().Saved();
    const auto count = [&](std::string_view start) {
      return std::count_if(placed.entries.begin(), placed.entries.end(),
                           [start](const resume::Entry& e) { return e.text.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(count(kCommit), 2) << "one commitment each";
    EXPECT_EQ(count(kShot), 0);
    PlayToTheHostsWin(f, 5, Lost::TheShot);
    ExpectTheHostWon(f, score);
    for (NetHarness* h : {&f.host, &f.joiner}) {
      EXPECT_FALSE(Has(h->chat.lines, net::kInvalidMessageNote));
      EXPECT_FALSE(Shown(*h, net::kRecordsDiffer));
      EXPECT_TRUE(std::none_of(h->ui.boxes.begin(), h->ui.boxes.end(),
                               [](const ShownBox& b) { return b.kind == BoxKind::Error; }));
    }
  }
}

// ---- Two files of one game that do not tell the same game ----

struct Differing {
  const char* name;
  int hostRounds;    // Anna saves after this many rounds of shots
  int joinerRounds;  // and Bea after this many
  const char* file;  // whose file has a chat line changed: "host", "joiner" or none
  const char* line;  // the line changed
};

struct Arrival {
  bool joinerLoadsFirst;
  bool joinerHearsFirst;
};

class FilesThatDiffer : public ::testing::TestWithParam<std::tuple<Differing, Arrival>> {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("kw_differ_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_P(FilesThatDiffer, BothProgramsSaySoAndTheGameEnds) {
  const auto& [c, arrival] = GetParam();
  const std::filesystem::path hostFile = folder / "anna.kwi", joinerFile = folder / "bea.kwi";
  {
    Friends f;
    f.PlaceBoth();
    Play(f.host.game);
    Play(f.joiner.game);
    const std::vector<Cell> targets = f.JoinersShips(), water = f.HostsWater();
    for (int i = 0; i < std::max(c.hostRounds, c.joinerRounds); ++i) {
      if (i == c.hostRounds) SaveTo(f.host, hostFile);
      if (i == c.joinerRounds) SaveTo(f.joiner, joinerFile);
      if (i == 1) {
        Chat(f.host.game, "back after lunch");
        Chat(f.joiner.game, "see you then");
        f.link.PumpAll();
      }
      Fire(f.host.game, targets[i].first, targets[i].second);
      f.link.PumpAll();
      Fire(f.joiner.game, water[i].first, water[i].second);
      f.link.PumpAll();
    }
    if (c.hostRounds == std::max(c.hostRounds, c.joinerRounds)) SaveTo(f.host, hostFile);
    if (c.joinerRounds == std::max(c.hostRounds, c.joinerRounds)) SaveTo(f.joiner, joinerFile);
  }
  if (std::string_view(c.file) != "") {
    const std::filesystem::path& changed = std::string_view(c.file) == "host" ? hostFile : joinerFile;
    std::string text = ReadAll(changed);
    const std::string said = hex::OfText(c.line), other = hex::OfText("xxxxxxxxxxxx");
    const std::size_t at = text.find(said);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, said.size(), other);
    std::ofstream(changed, std::ios::binary | std::ios::trunc) << text;
  }
  Friends f(/*connect=*/false);
  f.link.joinerHearsFirst = arrival.joinerHearsFirst;
  f.joiner.ui.inputAnswers.push_back(std::string(net::kDefaultHostIp));
  if (arrival.joinerLoadsFirst) {
    LoadFrom(f.joiner, joinerFile);
    f.link.PumpAll();
    f.Ring(f.joiner);
    LoadFrom(f.host, hostFile);
  } else {
    LoadFrom(f.host, hostFile);
    LoadFrom(f.joiner, joinerFile);
  }
  f.link.PumpAll();
  f.ComeBack();
  f.link.PumpAll();
  for (NetHarness* h : {&f.host, &f.joiner}) {
    SCOPED_TRACE(h == &f.host ? "host" : "joiner");
    EXPECT_TRUE(Shown(*h, net::kRecordsDiffer));
    EXPECT_EQ(h->ui.status(), net::kRecordsDiffer);
    EXPECT_FALSE(h->game.reconnection().waiting());
    EXPECT_FALSE(Has(h->chat.lines, net::kStrangerRefused));
    EXPECT_FALSE(Has(h->chat.lines, net::kInvalidMessageNote));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FilesThatDiffer,
    ::testing::Combine(
        ::testing::Values(Differing{"BeaSavedLater", 3, 4, "", ""},
                          Differing{"AnnaSavedLater", 4, 3, "", ""},
                          Differing{"AnnasLineInBeasFile", 4, 4, "joiner", "back after lunch"},
                          Differing{"BeasLineInBeasFile", 4, 4, "joiner", "see you then"},
                          Differing{"BeasLineInAnnasFile", 4, 4, "host", "see you then"},
                          Differing{"AnnasLineInAnnasFile", 4, 4, "host", "back after lunch"}),
        ::testing::Values(Arrival{false, false}, Arrival{false, true}, Arrival{true, false},
                          Arrival{true, true})),
    [](const auto& info) {
      const Arrival& a = std::get<1>(info.param);
      return std::string(std::get<0>(info.param).name) +
             (a.joinerLoadsFirst ? "_BeaLoadsFirst" : "_AnnaLoadsFirst") +
             (a.joinerHearsFirst ? "_BeaHearsFirst" : "_AnnaHearsFirst");
    });

}  // namespace
}  // namespace kw::test
