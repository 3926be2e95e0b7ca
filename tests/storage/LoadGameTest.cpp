#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "storage/SavedGame.h"
#include "storage/StorageTexts.h"
#include "tests/storage/SavedGameSample.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/ExpectedView.h"
#include "tests/support/FakeInternet.h"
#include "tests/support/FakePorts.h"
#include "tests/support/Fleets.h"
#include "tests/support/Position.h"
#include "ui/flow/ShipButtons.h"

namespace kw {
namespace {

using test::Harness;
using test::SampleGame;
using test::SampleRecord;

// Where the game at the harness stands: the whole match with its tallies, the placement, the
// hand-over box, the internet game's placing and problem, and the seat of an internet game.
auto Standing(Game& g) {
  FleetFlags placed{};
  for (int slot = 0; slot < kFleetSize; ++slot)
    placed[slot] = g.placement().placed(kFleetTypes[slot]);
  return std::make_tuple(g.match(), g.placement().round(), g.placement().pending(),
                         g.placement().chosen(), placed, g.turns().handOverShowing(),
                         g.internet().disconnected(), g.internet().opponentDonePlacing(),
                         g.internet().localDonePlacing(), g.internet().seat());
}

// A game being placed, which a load must leave alone or end, depending on the file: in the
// second round Dora's Destroyer is placed and the end points of her Carrier are offered from
// (5, 3). Shots that the file does not hold have left the players tallies of 5 and -3.
void PlacementUnderWay(Harness& h) {
  test::Position position(GameKind::SinglePlayer);
  position.Names("Dora", "Battle Bob").Fleet(2, test::kFleetB).Ship(1, {kDestroyer, 2, 2, 3, 2});
  const test::Cell hits[] = {{1, 8}, {2, 8}, {3, 8}, {7, 3}, {8, 3}};
  for (const test::Cell& cell : hits) position.ShotBy(1, 2, cell.first, cell.second);
  for (int row : {7, 8, 9}) position.ShotBy(2, 1, 0, row);
  h.game.match() = position;
  ShipPlacement& placement = h.game.placement();
  placement.ResumeRound(2);
  placement.MarkPlacedShips(1);
  placement.Choose(Control::CarrierButton);
  placement.PlaceBoat(1, 5, 3);
  test::Forget(h);
}

// The placement under way goes on as it was: the Carrier offered from (5, 3) is placed at the
// end point below it.
void ExpectThePendingCarrierGoesOn(Game& g) {
  g.placement().PlaceBoat(1, 5, 5);
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(g.match().cell(1, 5, row).ShipType, kCarrier);
  EXPECT_TRUE(g.placement().placed(kCarrier));
}

// This machine hosts an internet game, and the friend has connected.
void HostAnInternetGame(Harness& h) {
  h.StartInternetGame([&h] {
    h.game.gate().Run([&h] { h.game.internet().OnHost(); });
    h.net.open = true;
    h.game.gate().Run([&h] { h.game.internet().TCPServerConnectionRequest(); });
  });
}

// Offset of a cell's first byte. Two boards of 600 bytes follow each other, stored column by
// column, ten cells of 6 bytes to a column: Cell(2, 9, 9) = 600 + 540 + 54 = 1194, the last cell,
// which ends at byte 1199. Players count from 1, columns and rows from 0. The 6 bytes are ship
// type, state, start column, start row, end column and end row.
constexpr int Cell(int p, int c, int r) { return 600 * (p - 1) + 60 * c + 6 * r; }

struct Case {
  const char* what;
  std::function<void(TSavedGame::Bytes&)> change;
  const char* refusal;  // the reason's start; nullptr when the record is accepted
  std::function<void(const Match&)> check = [](const Match&) {};
};

void SetEnds(TSavedGame::Bytes& x, int at, int sc, int sr, int ec, int er) {
  // A cell's ends start 2 bytes after its first byte. The cast stores -1 as 255, which is how an
  // end that is not there is written.
  x[at + 2] = static_cast<std::uint8_t>(sc), x[at + 3] = static_cast<std::uint8_t>(sr);
  x[at + 4] = static_cast<std::uint8_t>(ec), x[at + 5] = static_cast<std::uint8_t>(er);
}

// (1, 0, 0) is a cell of player 1's Aircraft Carrier (0,0)-(0,4); (1, 1, 0) is water.
const Case kCases[] = {
    {"ship code 6", [](auto& x) { x[Cell(1, 1, 0)] = 6; },
     "ship code 6 at player 1 column 1 row 0"},
    {"state 4", [](auto& x) { x[Cell(2, 9, 9) + 1] = 4; }, "state 4"},
    {"name length 21", [](auto& x) { x[1201] = 21; }, "name length 21"},
    {"name of player 2 with a control character", [](auto& x) { x[1224] = 31; },
     "control character"},
    {"CurrentPlayer 0", [](auto& x) { x[1244] = 0; }, "player number 0"},
    {"CurrentPlayer 3", [](auto& x) { x[1244] = 3; }, "player number 3"},
    {"CurrentPlayer 258", [](auto& x) { x[1245] = 1; }, "player number 258"},
    {"Opponent -1", [](auto& x) { x[1248] = x[1249] = x[1250] = x[1251] = 255; },
     "player number -1"},
    {"coordinate 10", [](auto& x) { x[Cell(1, 0, 0) + 5] = 10; }, "coordinate 10"},
    {"coordinate -2", [](auto& x) { x[Cell(1, 0, 0) + 2] = 254; }, "coordinate -2"},
    {"coordinate 10 on water", [](auto& x) { SetEnds(x, Cell(1, 1, 0), 10, -1, -1, -1); },
     "coordinate 10"},
    {"water with coordinates", [](auto& x) { SetEnds(x, Cell(1, 1, 0), 1, 0, 1, 0); },
     "coordinates on an empty cell"},
    {"water with only its start column", [](auto& x) { SetEnds(x, Cell(1, 1, 0), 1, -1, -1, -1); },
     "coordinates on an empty cell"},
    {"water with only its start row", [](auto& x) { SetEnds(x, Cell(1, 1, 0), -1, 0, -1, -1); },
     "coordinates on an empty cell"},
    {"water with only its end column", [](auto& x) { SetEnds(x, Cell(2, 5, 5), -1, -1, 5, -1); },
     "coordinates on an empty cell"},
    {"water with only its end row", [](auto& x) { SetEnds(x, Cell(2, 5, 5), -1, -1, -1, 5); },
     "coordinates on an empty cell"},
    // (1, 5, 3) is water; as a ship cell its ship lies on the next line on each side.
    {"ship cell right of its ship",
     [](auto& x) { x[Cell(1, 5, 3)] = 2, SetEnds(x, Cell(1, 5, 3), 4, 2, 4, 4); },
     "ship does not cover its cell"},
    {"ship cell left of its ship",
     [](auto& x) { x[Cell(1, 5, 3)] = 2, SetEnds(x, Cell(1, 5, 3), 6, 2, 6, 4); },
     "ship does not cover its cell"},
    {"ship cell below its ship",
     [](auto& x) { x[Cell(1, 5, 3)] = 2, SetEnds(x, Cell(1, 5, 3), 4, 2, 6, 2); },
     "ship does not cover its cell"},
    {"ship cell above its ship",
     [](auto& x) { x[Cell(1, 5, 3)] = 2, SetEnds(x, Cell(1, 5, 3), 4, 4, 6, 4); },
     "ship does not cover its cell"},
    {"ship cell inside its ship",
     [](auto& x) {
       // Player 1's Carrier moves from (7, 0)-(7, 2) to (5, 2)-(5, 4).
       for (int r : {0, 1, 2}) x[Cell(1, 7, r)] = 0, SetEnds(x, Cell(1, 7, r), -1, -1, -1, -1);
       for (int r : {2, 3, 4}) x[Cell(1, 5, r)] = 2, SetEnds(x, Cell(1, 5, r), 5, 2, 5, 4);
     },
     nullptr, [](const Match& m) { EXPECT_EQ(m.cell(1, 5, 3).ShipType, kCarrier); }},
    {"ship cell with no ends", [](auto& x) { x[Cell(1, 1, 0)] = 3; }, "ship end off the grid"},
    {"ship end at -1", [](auto& x) { x[Cell(1, 0, 0) + 2] = 255; }, "ship end off the grid"},
    {"ship line away from its cell", [](auto& x) { SetEnds(x, Cell(1, 0, 0), 5, 5, 5, 7); },
     "ship does not cover its cell"},
    {"ship line beside its cell", [](auto& x) { SetEnds(x, Cell(1, 0, 0), 1, 0, 1, 4); },
     "ship does not cover its cell"},
    {"diagonal ship", [](auto& x) { SetEnds(x, Cell(1, 0, 0), 0, 0, 2, 2); },
     "ship ends not in one row or column"},
    {"ends in reverse order", [](auto& x) { SetEnds(x, Cell(1, 0, 0), 0, 4, 0, 0); }, nullptr,
     [](const Match& m) { EXPECT_EQ(m.cell(1, 0, 0).StartRow, 4); }},
    {"a line of one cell", [](auto& x) { SetEnds(x, Cell(1, 0, 0), 0, 0, 0, 0); }, nullptr},
    {"a candidate mark", [](auto& x) { x[Cell(2, 9, 1) + 1] = 3; }, nullptr,
     [](const Match& m) { EXPECT_EQ(m.cell(2, 9, 1).State, kCandidate); }},
    // Marks that no shot and no placement leaves.
    {"a hit on water", [](auto& x) { x[Cell(1, 1, 0) + 1] = 1; }, "a hit on water"},
    {"a miss on a ship", [](auto& x) { x[Cell(1, 0, 0) + 1] = 2; }, "a miss on a ship"},
    {"a candidate mark on a ship", [](auto& x) { x[Cell(2, 9, 9) + 1] = 3; },
     "a candidate mark on a ship"},
    // A ship whose line runs over water or another ship could never be sunk.
    {"a ship line over water", [](auto& x) { SetEnds(x, Cell(1, 0, 2), 0, 2, 0, 5); },
     "a ship broken by other cells"},
    {"a ship line over another ship", [](auto& x) { x[Cell(1, 0, 4)] = 4; },
     "a ship broken by other cells"},
    // A game in play that could never end.
    {"a game in play without its Destroyer",
     [](auto& x) {
       for (int r : {8, 9}) x[Cell(1, 9, r)] = 0, SetEnds(x, Cell(1, 9, r), -1, -1, -1, -1);
     },
     "a game in play without its whole fleet"},
    {"a game in play whose fleet is hit in every cell",
     [](auto& x) {
       for (int c = 0; c < 10; ++c)
         for (int r = 0; r < 10; ++r)
           if (x[Cell(2, c, r)] != 0) x[Cell(2, c, r) + 1] = 1;
     },
     "a game in play with a fleet hit in every cell"},
    {"a single-player game on player 2's turn", [](auto& x) { x[1262] = 0; },
     "a single-player game on player 2's turn"},
    {"a placement with a ship missing",
     [](auto& x) {
       x[1200] = 0;
       for (int p = 1; p <= 2; ++p)
         for (int c = 0; c < 10; ++c)
           for (int r = 0; r < 10; ++r) x[Cell(p, c, r) + 1] = 0;
       for (int r : {8, 9}) x[Cell(1, 9, r)] = 0, SetEnds(x, Cell(1, 9, r), -1, -1, -1, -1);
     },
     nullptr},
    {"name of 20 characters",
     [](auto& x) {
       x[1201] = 20;
       for (int i = 0; i < 20; ++i) x[1202 + i] = 'x';
       x[1221] = 0xFF;
     },
     nullptr, [](const Match& m) { EXPECT_EQ(m.name(1), std::string(19, 'x') + "\xC3\xBF"); }},
    {"bytes after a name", [](auto& x) { x[1206] = 'Z', x[1221] = 1; }, nullptr,
     [](const Match& m) { EXPECT_EQ(m.name(1), "Anna"); }},
    {"alignment byte set", [](auto& x) { x[1243] = 7; }, nullptr},
    {"game-type code 3 on player 1's turn", [](auto& x) { x[1262] = 3, x[1244] = 1, x[1248] = 2; },
     nullptr, [](const Match& m) { EXPECT_EQ(m.kind(), GameKind::SinglePlayer); }},
    {"flag byte 2", [](auto& x) { x[1265] = 2; }, nullptr,
     [](const Match& m) { EXPECT_TRUE(m.over()); }},
};

TEST(LoadGame, RefusesWhatNoGameCanHoldAndLeavesTheRunningGameAsItWas) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TSavedGame record = SampleRecord();
    c.change(record.bytes);
    SavedGameDecode decoded = DecodeSavedGame(record);
    EXPECT_EQ(decoded.fields.has_value(), c.refusal == nullptr) << decoded.refusal;
    if (c.refusal) {
      EXPECT_TRUE(decoded.refusal.starts_with(c.refusal)) << decoded.refusal;
    }

    Harness h;
    HostAnInternetGame(h);
    PlacementUnderWay(h);
    ASSERT_EQ(h.game.internet().seat(), 1);
    const auto before = Standing(h.game);
    const int closes = h.net.closes;
    h.game.saves().Load(record);
    if (!c.refusal) {
      EXPECT_TRUE(h.ui.boxes.empty());
      EXPECT_EQ(h.chat.lines, std::vector<std::string>{"Game Loaded."});
      c.check(h.game.match());
      continue;
    }
    ASSERT_EQ(h.ui.boxes.size(), 1u);
    EXPECT_EQ(h.ui.boxes[0].text, kNotASavedGame);
    EXPECT_EQ(h.ui.boxes[0].caption, "Keel War");
    EXPECT_EQ(h.ui.boxes[0].kind, BoxKind::Error);
    EXPECT_TRUE(Standing(h.game) == before);
    EXPECT_TRUE(h.chat.lines.empty());
    EXPECT_EQ(h.game.internet().seat(), 1) << "the internet game goes on";
    EXPECT_EQ(h.net.closes, closes);
    EXPECT_EQ(h.log.size(), 1u);  // the box and nothing else
    ExpectThePendingCarrierGoesOn(h.game);
  }
}

TEST(LoadGame, EndsAPlacementAndShowsTheLoadedGame) {
  Harness h;
  PlacementUnderWay(h);
  h.game.saves().Load(SampleRecord());

  const Match& m = h.game.match();
  const MatchRecord saved = SampleGame().match;
  EXPECT_TRUE(m.boards() == saved.boards);
  EXPECT_EQ(m.sunk(1), saved.sunk[1]);
  EXPECT_EQ(m.sunk(2), saved.sunk[2]);
  EXPECT_EQ(m.name(1), saved.names[1]);
  EXPECT_EQ(m.name(2), saved.names[2]);
  EXPECT_EQ(m.kind(), GameKind::MultiPlayer);
  EXPECT_EQ(m.onTurn(), 2);
  EXPECT_EQ(m.opponent(), 1);
  EXPECT_TRUE(m.playing());
  EXPECT_TRUE(h.game.turns().handOverShowing());
  EXPECT_TRUE(h.game.internet().opponentDonePlacing());
  EXPECT_FALSE(m.placing());
  EXPECT_FALSE(h.game.placement().pending());
  EXPECT_EQ(h.game.placement().chosen(), 0);
  // What the file does not hold stays as it was.
  EXPECT_EQ(m.tally(1), 5);
  EXPECT_EQ(m.tally(2), -3);
  EXPECT_EQ(h.game.placement().round(), 2);
  FleetFlags placed{};
  for (int slot = 0; slot < kFleetSize; ++slot)
    placed[slot] = h.game.placement().placed(kFleetTypes[slot]);
  EXPECT_EQ(placed, (FleetFlags{false, false, false, false, true}));

  const test::FakeUi& ui = h.ui;
  EXPECT_EQ(h.Only("disable"),
            (std::vector<std::string>{"AircraftCarrierButton", "CarrierButton", "DestroyerButton",
                                      "SubmarineButton", "KeelwarButton"}));
  EXPECT_FALSE(ui.isVisible(Control::PlayButton));
  EXPECT_FALSE(ui.isVisible(Control::PlaceForMeButton));
  EXPECT_TRUE(ui.isVisible(Control::DonePlacingButton));
  EXPECT_TRUE(ui.isVisible(Control::Board1));
  EXPECT_TRUE(ui.isVisible(Control::Board2));
  EXPECT_EQ(ui.captions.at(Control::Player1Name), "Anna");
  EXPECT_EQ(ui.captions.at(Control::Player2Name), "Carl");
  EXPECT_FALSE(ui.isVisible(Control::ChatButton));
  EXPECT_FALSE(ui.isVisible(Control::TurnMarker1));
  EXPECT_TRUE(ui.isVisible(Control::TurnMarker2));
  EXPECT_EQ(h.chat.lines, std::vector<std::string>{"Game Loaded."});
  EXPECT_TRUE(h.chat.visible);
  EXPECT_TRUE(ui.statusHistory.empty());
  EXPECT_TRUE(ui.boxes.empty());
}

// The file holds no connection: a loaded game of any kind is played at this machine.
TEST(LoadGame, GoesOnAtThisMachineAndShowsChatByGameType) {
  struct Row {
    std::uint8_t code;
    GameKind before;  // the running game's
    bool connected;
    GameKind after;
    bool chat;
  };
  const Row rows[] = {
      {0, GameKind::None, false, GameKind::SinglePlayer, false},
      {1, GameKind::SinglePlayer, false, GameKind::MultiPlayer, false},
      {2, GameKind::MultiPlayer, false, GameKind::Internet, true},
      {2, GameKind::Internet, true, GameKind::Internet, true},
      {0, GameKind::Internet, true, GameKind::SinglePlayer, false},
      {9, GameKind::Internet, true, GameKind::Internet, true},
      {9, GameKind::SinglePlayer, false, GameKind::SinglePlayer, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "code " << int(row.code) << " before " << static_cast<int>(row.before));
    Harness h;
    if (row.before == GameKind::Internet) HostAnInternetGame(h);
    PlacementUnderWay(h);
    h.game.match().SetKind(row.before);
    h.net.open = row.connected;
    const int closes = h.net.closes;
    TSavedGame record = SampleRecord();
    record.bytes[1262] = row.code;
    record.bytes[1244] = 1;  // on player 1's turn, which a game of any kind may be
    record.bytes[1248] = 2;
    h.game.saves().Load(record);
    EXPECT_EQ(h.game.match().kind(), row.after);
    EXPECT_EQ(h.ui.isVisible(Control::ChatButton), row.chat);
    EXPECT_EQ(h.game.internet().seat(), 0) << "the game goes on at this machine";
    EXPECT_EQ(h.net.closes - closes, row.connected ? 1 : 0);
    EXPECT_FALSE(h.net.open);
  }
}

// A record of no kind goes on as the kind of the running game, and Battle Bob is never on turn.
TEST(LoadGame, ARecordOfNoKindOnPlayer2sTurnGoesOnOnlyAsAGameOfTwo) {
  for (GameKind before : {GameKind::None, GameKind::SinglePlayer, GameKind::MultiPlayer}) {
    SCOPED_TRACE(static_cast<int>(before));
    Harness h;
    h.game.match().SetKind(before);
    TSavedGame record = SampleRecord();
    record.bytes[1262] = 255;
    h.game.saves().Load(record);
    EXPECT_EQ(h.chat.lines.empty(), before == GameKind::SinglePlayer);
    EXPECT_EQ(h.ui.boxes.size(), before == GameKind::SinglePlayer ? 1u : 0u);
    EXPECT_EQ(h.game.match().onTurn(), before == GameKind::SinglePlayer ? 1 : 2);
  }
}

// The loaded game is drawn at once, as the board view of its kind and moment shows it. The
// sample holds player 1's fleet and four marks on board 1, player 2's fleet and two marks on
// board 2.
TEST(LoadGame, DrawsTheLoadedGame) {
  struct Row {
    const char* what;
    std::function<void(TSavedGame::Bytes&)> change;
    std::vector<int> erased;
    std::size_t ships1, ships2, marks1, marks2;
  };
  const Row rows[] = {
      {"the hand-over, marks only", [](auto&) {}, {1, 2}, 0, 0, 4, 2},
      {"player 2 on turn in a multi-player game",
       [](auto& x) { x[kHandOverShowingOffset] = 0; },
       {1, 2},
       0,
       5,
       4,
       2},
      {"a single-player game: player 1's fleet",
       [](auto& x) {
         x[kHandOverShowingOffset] = 0;
         x[kGameTypeOffset] = 0;
         x[kCurrentPlayerOffset] = 1;
         x[kOpponentOffset] = 2;
       },
       {1, 2},
       5,
       0,
       4,
       2},
      {"a game that is over: both fleets",
       [](auto& x) {
         x[kHandOverShowingOffset] = 0;
         x[kGameOverOffset] = 1;
       },
       {1, 2},
       5,
       5,
       4,
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Harness h;
    TSavedGame record = SampleRecord();
    row.change(record.bytes);
    h.game.saves().Load(record);
    ASSERT_TRUE(h.ui.boxes.empty());

    EXPECT_EQ(h.ui.erased, row.erased);
    std::set<std::tuple<int, int, int, Picture>> ships[3], marks[3];
    for (const test::DrawnPic& pic : h.ui.pics) {
      const bool mark = pic.picture == Picture::Hit1 || pic.picture == Picture::Miss1;
      (mark ? marks : ships)[pic.player].emplace(pic.rect.left, pic.rect.top, pic.rect.right,
                                                 pic.picture);
    }
    EXPECT_EQ(ships[1].size(), row.ships1);
    EXPECT_EQ(ships[2].size(), row.ships2);
    EXPECT_EQ(marks[1].size(), row.marks1);
    EXPECT_EQ(marks[2].size(), row.marks2);
  }
}

TEST(LoadGame, ShowsTheTurnMarkerOfThePlayerOnTurn) {
  for (int player : {1, 2}) {
    Harness h;
    TSavedGame record = SampleRecord();
    record.bytes[1244] = static_cast<std::uint8_t>(player);
    record.bytes[1248] = static_cast<std::uint8_t>(3 - player);
    h.game.saves().Load(record);
    EXPECT_EQ(h.ui.isVisible(Control::TurnMarker1), player == 1);
    EXPECT_EQ(h.ui.isVisible(Control::TurnMarker2), player == 2);
  }
}

// A game saved before its shooting began is no game in play: it goes on with its placement,
// with the player whose turn it was, or waits for Play once both fleets are on their boards.
TEST(LoadGame, AGameSavedBeforeItsShootingGoesOnWithItsPlacement) {
  struct Row {
    const char* what;
    int current;
    std::vector<std::uint8_t> ships1, ships2;  // ship types on each board
    int round;
    std::vector<Control> shown, hidden;
    std::string status;
  };
  const std::vector<std::uint8_t> all = {kAircraftCarrier, kKeelwar, kCarrier, kSubmarine,
                                         kDestroyer};
  const Row rows[] = {
      {"player 1 placing",
       1,
       {kCarrier, kDestroyer},
       {},
       1,
       {Control::Board1, Control::DonePlacingButton, Control::PlaceForMeButton,
        Control::PlayButton},
       {Control::Board2},
       "Anna place your ships."},
      {"player 2 placing",
       2,
       all,
       {kKeelwar},
       2,
       {Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton,
        Control::PlayButton},
       {Control::Board1},
       "Carl place your ships."},
      {"both placed",
       1,
       all,
       all,
       3,
       {Control::PlayButton},
       {Control::Board1, Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton},
       "Press Play to start the game."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SavedGameFields saved = test::SampleGame();
    Boards& boards = saved.match.boards;
    for (int p = 1; p <= 2; ++p)
      for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
          TCell& cell = boards(p, c, r);
          const auto& keep = p == 1 ? row.ships1 : row.ships2;
          cell.State = kUntouched;
          if (std::find(keep.begin(), keep.end(), cell.ShipType) == keep.end())
            cell = TCell{kNoShip, kUntouched, -1, -1, -1, -1};
        }
    boards(1, 9, 0).State = kCandidate;  // of a placement pending when it was saved
    saved.match.sunk = {};
    saved.match.playing = false;
    saved.handOverShowing = false;
    saved.match.onTurn = row.current;
    saved.match.opponent = 3 - row.current;

    Harness h;
    PlacementUnderWay(h);
    h.game.saves().Load(EncodeSavedGame(saved));

    const Match& m = h.game.match();
    ShipPlacement& placement = h.game.placement();
    EXPECT_TRUE(m.placing());
    EXPECT_FALSE(m.playing());
    EXPECT_EQ(placement.round(), row.round);
    EXPECT_EQ(m.onTurn(), row.current);
    for (Control c : row.shown) EXPECT_TRUE(h.ui.isVisible(c)) << test::FakeUi::Name(c);
    for (Control c : row.hidden) EXPECT_FALSE(h.ui.isVisible(c)) << test::FakeUi::Name(c);
    EXPECT_EQ(h.ui.isEnabled(Control::PlayButton), row.round == 3);
    EXPECT_EQ(h.ui.status(), row.status);
    EXPECT_EQ(m.cell(1, 9, 0).State, kUntouched) << "no placement is pending any more";
    if (row.round == 3) continue;
    // The ships on the board are placed; the others are to be placed.
    const auto& onBoard = row.current == 1 ? row.ships1 : row.ships2;
    for (int slot = 0; slot < kFleetSize; ++slot) {
      const bool placed =
          std::find(onBoard.begin(), onBoard.end(), kFleetTypes[slot]) != onBoard.end();
      EXPECT_EQ(placement.placed(kFleetTypes[slot]), placed) << slot;
      EXPECT_EQ(h.ui.isEnabled(kShipButtons[slot]), !placed) << slot;
    }
    placement.PlaceForMe();
    EXPECT_TRUE(placement.AllPlaced());
  }
}

// An internet game saved while both were placing holds ships on both boards; at this machine
// player 1 places first, then player 2 goes on with the ships already on board 2.
TEST(LoadGame, AResumedPlacementHandsOnWithTheShipsOnTheNextBoard) {
  SavedGameFields saved = test::SampleGame();
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        TCell& cell = saved.match.boards(p, c, r);
        cell.State = kUntouched;
        if (cell.ShipType != kCarrier && cell.ShipType != kKeelwar)
          cell = TCell{kNoShip, kUntouched, -1, -1, -1, -1};
      }
  saved.match.kind = GameKind::Internet;
  saved.match.sunk = {};
  saved.match.playing = false;
  saved.handOverShowing = false;
  saved.match.onTurn = 1;
  saved.match.opponent = 2;
  Harness h;
  h.game.saves().Load(EncodeSavedGame(saved));
  h.game.placement().PlaceForMe();
  h.game.OnDonePlacing();

  EXPECT_EQ(h.game.match().onTurn(), 2);
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(test::ViewFault(h.game, h.ui, 2), "") << "player 2 sees the own ships";
  for (std::uint8_t type : {kCarrier, kKeelwar}) {
    EXPECT_TRUE(h.game.placement().placed(type));
    EXPECT_FALSE(h.ui.isEnabled(kShipButtons[FleetSlot(type)]));
  }
  h.game.placement().PlaceForMe();
  EXPECT_EQ(test::FleetFault(h.game, 2), "") << "each ship once";
}

// A game saved after Play and before its first shot is in play, though no mark shows it: it
// loads as a game in play, not as a placement, and its first shot is fired and handed on.
TEST(LoadGame, AGameInPlayWithNoShotYetPlaysOn) {
  struct Row {
    const char* what;
    GameKind type;
    int current;
    const char* handOver;  // the box before the next turn; nullptr where Battle Bob answers
  };
  const Row rows[] = {
      {"single player, Anna on turn", GameKind::SinglePlayer, 1, nullptr},
      {"multi player, Anna on turn", GameKind::MultiPlayer, 1, "Carl are you ready?"},
      {"multi player, Carl on turn", GameKind::MultiPlayer, 2, "Anna are you ready?"},
      {"internet, Carl on turn", GameKind::Internet, 2, "Anna are you ready?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Harness saved;
    test::StartPlaying(saved.game, row.type);
    saved.game.match().GiveTurnTo(row.current);
    Harness h;
    PlacementUnderWay(h);
    h.game.saves().Load(saved.game.saves().Save());

    const Match& m = h.game.match();
    ASSERT_TRUE(h.ui.boxes.empty()) << h.ui.boxes[0].text;
    EXPECT_EQ(h.chat.lines, std::vector<std::string>{"Game Loaded."});
    EXPECT_TRUE(m.boards() == saved.game.match().boards());
    EXPECT_TRUE(m.playing());
    EXPECT_FALSE(m.placing());
    EXPECT_FALSE(m.over());
    EXPECT_EQ(m.onTurn(), row.current);
    EXPECT_FALSE(h.ui.isVisible(Control::PlayButton)) << "no Play to press again";

    // The first shot, at the first cell of the other fleet's Aircraft Carrier.
    const int target = 3 - row.current;
    const Control grid = target == 1 ? Control::Board1 : Control::Board2;
    const test::ShipAt carrier = (target == 1 ? test::kFleetA : test::kFleetB)[0];
    ASSERT_TRUE(h.ui.isVisible(grid));
    h.game.OnBoardClick(grid, test::CellX(carrier.c1), test::CellY(carrier.r1));
    EXPECT_EQ(m.cell(target, carrier.c1, carrier.r1).State, kHit);
    EXPECT_EQ(test::CellsWithState(h.game, target, kUntouched).size(), 99u);
    std::vector<std::string> boxes;
    for (const test::ShownBox& box : h.ui.boxes) boxes.push_back(box.text);
    if (row.handOver) {
      EXPECT_EQ(boxes, std::vector<std::string>{row.handOver});
      EXPECT_EQ(m.onTurn(), target);
      EXPECT_EQ(test::CellsWithState(h.game, row.current, kUntouched).size(), 100u);
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(m.onTurn(), 1) << "Battle Bob answered and handed back";
      EXPECT_EQ(test::CellsWithState(h.game, 1, kUntouched).size(), 99u);
    }
  }
}

// A game won at this machine leaves the next game behind, reset and over, with its ship buttons
// and Save Game enabled. What is saved then loads as that game's placement: Anna places, Done
// Placing hands on, and Play starts the shooting; no button is left that does nothing.
TEST(LoadGame, AGameSavedAfterAWinGoesOnWithTheNextPlacement) {
  struct Row {
    const char* what;
    GameKind type;
    bool shipPlacedAfterTheWin;
  };
  const Row rows[] = {
      {"single player", GameKind::SinglePlayer, false},
      {"multi player", GameKind::MultiPlayer, false},
      {"multi player, a ship placed after the win", GameKind::MultiPlayer, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Harness won;
    test::Position position = test::InPlay(row.type);
    const std::vector<test::Cell> ships = test::ShipCells(test::kFleetB);
    for (std::size_t i = 0; i + 1 < ships.size(); ++i)
      position.ShotBy(1, 2, ships[i].first, ships[i].second);
    won.game.match() = position;
    won.game.turns().Fire(2, ships.back().first, ships.back().second);
    ASSERT_TRUE(won.game.match().over()) << "Anna has won";
    if (row.shipPlacedAfterTheWin) {
      won.game.placement().Choose(Control::DestroyerButton);
      won.game.OnBoardClick(Control::Board1, test::CellX(2), test::CellY(2));
      won.game.OnBoardClick(Control::Board1, test::CellX(3), test::CellY(2));
      ASSERT_EQ(won.game.match().cell(1, 2, 2).ShipType, kDestroyer);
    }

    Harness h;
    h.game.saves().Load(won.game.saves().Save());
    ASSERT_TRUE(h.ui.boxes.empty()) << h.ui.boxes[0].text;
    const Match& m = h.game.match();
    EXPECT_TRUE(m.placing());
    EXPECT_FALSE(m.over()) << "the game loaded is the next one, not the one won";
    EXPECT_EQ(m.onTurn(), 1);
    EXPECT_EQ(h.ui.status(), "Anna place your ships.");
    EXPECT_TRUE(h.ui.isVisible(Control::DonePlacingButton));
    EXPECT_TRUE(h.ui.isVisible(Control::PlaceForMeButton));
    EXPECT_EQ(h.game.placement().placed(kDestroyer), row.shipPlacedAfterTheWin);
    EXPECT_EQ(h.ui.isEnabled(Control::DestroyerButton), !row.shipPlacedAfterTheWin);

    h.game.placement().PlaceForMe();
    h.game.OnDonePlacing();
    if (row.type == GameKind::MultiPlayer) {
      EXPECT_EQ(h.ui.status(), "Carl place your ships.");
      h.game.placement().PlaceForMe();
      h.game.OnDonePlacing();
    }
    EXPECT_EQ(h.ui.status(), "Press Play to start the game.");
    EXPECT_EQ(test::FleetFault(h.game, 1), "");
    EXPECT_EQ(test::FleetFault(h.game, 2), "");
    h.game.Play();
    EXPECT_TRUE(m.playing());
    h.game.OnBoardClick(Control::Board2, test::CellX(0), test::CellY(0));
    EXPECT_NE(m.cell(2, 0, 0).State, kUntouched) << "the shooting goes on";
  }
}

// The file holds no connection: a loaded game is played at this machine, never stopped by a
// connection problem of the game that was saved.
TEST(LoadGame, AGameIsNotLoadedDisconnected) {
  Harness h;
  TSavedGame record = SampleRecord();
  record.bytes[1267] = 1;
  h.game.saves().Load(record);
  EXPECT_FALSE(h.game.internet().disconnected());
  h.game.OnBoardClick(Control::Board1, test::CellX(9), test::CellY(9));  // Carl fires
  EXPECT_EQ(h.game.match().cell(1, 9, 9).State, kHit);
}

}  // namespace
}  // namespace kw
