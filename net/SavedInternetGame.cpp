/*
 * Writes a saved game as lines of text, reads it back, and rebuilds from it a state that play can
 * go on from. DecodeFile checks the form of the file, while Rebuild checks its sense: it places
 * the saved ships on a fresh Match and runs the saved messages through it in order. The boards and
 * the turn are not stored, since they follow from the ships and the history. A message that cannot
 * belong where it stands makes Rebuild give nullopt, except for those from the peer that play
 * itself ignores.
 */
#include "net/SavedInternetGame.h"

#include <charconv>

#include "game/Fleet.h"
#include "game/FleetTable.h"
#include "game/ShipFits.h"
#include "net/FairWire.h"
#include "net/Hex.h"
#include "net/WireCodec.h"

namespace kw::resume {

namespace {

// One salt for each cell, then one for each ship: 100 + 5 = 105.
constexpr int kSalts = fair::kCells + kFleetSize;
constexpr int kOwnBoard = 2;    // the local fleet, on both machines
constexpr int kTheirBoard = 1;  // the other's

template <std::size_t N>
std::string HexOf(const std::array<std::uint8_t, N>& bytes) {
  std::string out;
  hex::Put(out, bytes.data(), bytes.size());
  return out;
}

// The lines of a file, each split at its first blank into a name and a value.
class Lines {
 public:
  // Only a view is kept, and the names and values handed out point into the same text, so that
  // text must outlive them all.
  explicit Lines(std::string_view text) : rest_(text) {}
  bool Next(std::string_view& name, std::string_view& value) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return false;  // every line ends with one
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    // Every line has its blank, an empty value too.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    name = line.substr(0, blank);
    value = line.substr(blank + 1);
    return true;
  }
  // A last line without its newline stays in rest_, so a file cut off inside a line is not done
  // and DecodeFile refuses it.
  bool Done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The limit also sets the length: one character up to 9, two from 10 on. With limit 9, "07" is
// refused before it is converted.
std::optional<int> Number(std::string_view text, int limit) {
  int value = 0;
  if (text.empty() || text.size() > 1 + (limit >= 10)) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > limit)
    return std::nullopt;
  return value;
}

template <std::size_t N>
bool ReadBytes(std::string_view value, std::array<std::uint8_t, N>& bytes) {
  return hex::Read(value, bytes.data(), bytes.size());
}

// The wire code of the ship, then column and row of each end: after the code, "2 3 2 6" means from
// column 2, row 3 to column 2, row 6. Whether the ship fits there is left to PlaceOwnFleet.
std::optional<ShipPlaced> ReadShip(std::string_view value) {
  int fields[5];
  for (int i = 0; i < 5; ++i) {
    const std::size_t blank = value.find(' ');
    const std::optional<int> number = Number(value.substr(0, blank), 9);
    // A blank must follow each of the first four fields and must not follow the fifth. At i = 4 a
    // blank makes both sides of the comparison false, hence equal, and a sixth field is refused.
    if (!number || (i < 4) == (blank == std::string_view::npos)) return std::nullopt;
    fields[i] = *number;
    value = i < 4 ? value.substr(blank + 1) : std::string_view();
  }
  const std::uint8_t type = ShipOfWireCode(fields[0]);
  if (type == kNoShip) return std::nullopt;
  return ShipPlaced{type, {fields[1], fields[2]}, {fields[3], fields[4]}};
}

}  // namespace

bool LooksLikeFile(std::string_view start) {
  // substr shortens itself to what is there, so a text shorter than the magic just compares
  // unequal.
  return start.substr(0, kFileMagic.size() + 1) == std::string(kFileMagic) + "\n";
}

// DecodeFile expects the lines in exactly this order, so the two must change together. Names,
// address and messages go out as hex, because a blank or newline inside them would break the line
// format. An empty name still leaves "name1 " with the blank that Lines::Next needs.
std::string EncodeFile(const SavedInternetGame& game) {
  std::string out = std::string(kFileMagic) + "\n";
  out += "version " + std::to_string(kFileVersion) + "\n";
  out += "seat " + std::to_string(game.seat) + "\n";
  out += "id " + HexOf(game.identity.id) + "\n";
  out += "key " + HexOf(game.identity.key) + "\n";
  out += "name1 " + hex::OfText(game.names[1]) + "\n";
  out += "name2 " + hex::OfText(game.names[2]) + "\n";
  out += "address " + hex::OfText(game.address) + "\n";
  out += std::string("played ") + (game.played ? "1" : "0") + "\n";
  for (const ShipPlaced& ship : game.ships)
    out += "ship " + std::to_string(wire::WireCodeOf(ship.type)) + " " +
           std::to_string(ship.first.column) + " " + std::to_string(ship.first.row) + " " +
           std::to_string(ship.last.column) + " " + std::to_string(ship.last.row) + "\n";
  // The salts run together without separators, in the order in which PlaceOwnFleet hands them out
  // again.
  if (game.salts) {
    out += "salts ";
    for (const fair::Salt& salt : *game.salts) hex::Put(out, salt.data(), salt.size());
    out += "\n";
  }
  for (const Entry& entry : game.entries)
    out += std::string(entry.sent ? "> " : "< ") + hex::OfText(entry.text) + "\n";
  return out;
}

std::optional<SavedInternetGame> DecodeFile(std::string_view text) {
  if (text.size() > kMaxFileBytes || !LooksLikeFile(text)) return std::nullopt;
  Lines lines(text.substr(kFileMagic.size() + 1));
  SavedInternetGame game;
  std::string_view name, value;
  // The fixed lines, in their order.
  const auto expect = [&](std::string_view wanted) {
    // The value lands in the variable shared by all the checks below, so each of them must follow
    // its own expect directly.
    return lines.Next(name, value) && name == wanted;
  };
  if (!expect("version") || value != std::to_string(kFileVersion)) return std::nullopt;
  if (!expect("seat") || (value != "1" && value != "2")) return std::nullopt;
  game.seat = value[0] - '0';
  if (!expect("id") || !ReadBytes(value, game.identity.id)) return std::nullopt;
  if (!expect("key") || !ReadBytes(value, game.identity.key)) return std::nullopt;
  if (!expect("name1") || !hex::ReadText(value, game.names[1])) return std::nullopt;
  if (!expect("name2") || !hex::ReadText(value, game.names[2])) return std::nullopt;
  if (!expect("address") || !hex::ReadText(value, game.address)) return std::nullopt;
  if (!expect("played") || (value != "0" && value != "1")) return std::nullopt;
  game.played = value == "1";
  // Then the ships, the salts, and the history, each part in its place.
  while (lines.Next(name, value)) {
    // These conditions fix the order: a ship is refused once salts or a message have been read,
    // and salts once a message has. A line out of place, a ship too many or a second salts line
    // ends in the last branch.
    if (name == "ship" && game.entries.empty() && !game.salts && game.ships.size() < kFleetSize) {
      const std::optional<ShipPlaced> ship = ReadShip(value);
      if (!ship) return std::nullopt;
      game.ships.push_back(*ship);
    } else if (name == "salts" && game.entries.empty() && !game.salts) {
      // 105 salts of 16 bytes make 105 * 32 = 3360 digits. With the length checked here, each
      // substr below stays inside the value.
      if (value.size() != kSalts * 32) return std::nullopt;
      auto& salts = game.salts.emplace();
      for (int i = 0; i < kSalts; ++i)
        if (!hex::Read(value.substr(i * 32, 32), salts[i].data(), salts[i].size()))
          return std::nullopt;
    } else if ((name == ">" || name == "<") &&
               game.entries.size() < static_cast<std::size_t>(wire::kMaxHistory)) {
      Entry entry{name == ">", {}};
      if (!hex::ReadText(value, entry.text)) return std::nullopt;
      game.entries.push_back(std::move(entry));
    } else {
      return std::nullopt;
    }
  }
  if (!lines.Done()) return std::nullopt;
  return game;
}

namespace {

// Plays the history again by the rules of play, as the two programs played it.
class Replay {
 public:
  // 3 minus the seat turns 1 into 2 and 2 into 1. The game and the digest function are held by
  // reference and must outlive the replay.
  Replay(const SavedInternetGame& game, const fair::Sha256& sha256)
      : game_(game), sha256_(sha256), peerSeat_(3 - game.seat) {}

  // The own fleet has to stand before the first message, since the commitment and the peer's shots
  // are played against it. Each message enters the new history only after it has been accepted, so
  // the rebuilt counts match the file's.
  std::optional<ResumedGame> Run() {
    Match& match = out_.match;
    match.Reset();
    match.SetKind(GameKind::Internet);
    match.SetName(1, game_.names[1]);
    match.SetName(2, game_.names[2]);
    match.BeginPlacing();
    if (!PlaceOwnFleet()) return std::nullopt;
    for (const Entry& entry : game_.entries) {
      if (!(entry.sent ? Sent(entry.text) : Received(entry.text))) return std::nullopt;
      if (entry.sent)
        out_.history.Sent(entry.text);
      else
        out_.history.Received(entry.text);
    }
    // A game whose history is over its first shot was under way: Play had been pressed.
    if (out_.localDone && out_.opponentDone && (game_.played || shots_ > 0)) match.BeginShooting();
    // The result is moved out, so a Replay runs only once.
    return std::move(out_);
  }

 private:
  // Without salts there may be any number of fitting ships, even none, as in a game saved during
  // placement. With salts the fleet must be whole.
  bool PlaceOwnFleet() {
    Match& match = out_.match;
    for (const ShipPlaced& ship : game_.ships) {
      if (HasShip(match.boards(), kOwnBoard, ship.type) ||
          !ShipFits(match.boards(), kOwnBoard, ship.first, ship.last, ShipSpan(ship.type) + 1))
        return false;
      match.Place(kOwnBoard, ship.type, ship.first, ship.last);
    }
    if (!game_.salts) return true;
    if (!WholeFleet(match.boards(), kOwnBoard)) return false;
    // Conceal gets the saved salts back one by one, in file order, instead of new ones. Only so
    // can the commitment computed from this fleet equal the one that was sent.
    int next = 0;
    out_.own =
        fair::Conceal(match.boards(), kOwnBoard, [this, &next] { return (*game_.salts)[next++]; });
    return true;
  }

  bool BothDone() const { return out_.localDone && out_.opponentDone; }

  // Either side may be the last to get ready, so both directions call this; the first call finds
  // one side missing and does nothing.
  void Ready() {
    // The host fires first, on both machines.
    if (BothDone()) out_.match.GiveTurnTo(1);
  }

  // An own commitment, ready message, shot or answer must fit its moment exactly, or the replay
  // ends. Received is more lenient with the peer's shots.
  bool Sent(std::string_view text) {
    const wire::Split split = wire::SplitTag(text);
    Match& match = out_.match;
    if (split.tag == wire::kCommitTag) {
      // The commitment is computed again from the ships and salts in the file, so a file in which
      // they do not belong to the sent message is refused.
      const std::optional<fair::Commitment> commitment = wire::ParseCommitment(split.body);
      if (!out_.own || committed_ || !commitment ||
          *commitment != fair::CommitTo(*out_.own, sha256_))
        return false;
      committed_ = true;
      return true;
    }
    if (text == wire::kReadyText) {
      if (!committed_ || out_.localDone) return false;
      out_.localDone = true;
      Ready();
      return true;
    }
    if (split.tag == wire::kMoveTag) {
      const std::optional<wire::Move> move = wire::ParseMove(split.body);
      // Read as a receiver reads it: a shot at the other's own fleet.
      if (!move || !BothDone() || out_.aimed || match.onTurn() != game_.seat ||
          move->target != kOwnBoard ||
          match.cell(kTheirBoard, move->column, move->row).State != kUntouched)
        return false;
      // The shot has no effect on the board yet. It stays open until the peer's answer arrives,
      // blocks a second shot meanwhile, and is still set in the result if the game was saved in
      // between.
      out_.aimed = Coord{move->column, move->row};
      return true;
    }
    if (split.tag == wire::kAnswerTag) {
      // Our answer to the shot that landed last: the ships it sank are announced with it.
      if (!wire::ParseAnswer(split.body) || !answerDue_) return false;
      // One received shot allows one answer. That shot was already fired on the own board when it
      // came in, so the sunk ships read next include its result.
      answerDue_ = false;
      out_.announced = match.sunk(kOwnBoard);
      return true;
    }
    if (split.tag == wire::kChatTag) {
      // A sender shows its own line whole.
      if (split.body.size() < 2 || split.body.back() != '=') return false;
      // Drops the "=" at each end: "=hi=" gives "hi", and "==" an empty line.
      out_.chat.emplace_back(split.body.substr(1, split.body.size() - 2));
      return true;
    }
    // The own name; an opening only comes at an end, and an ended game is not saved this way.
    return split.tag == wire::kOtherTag;
  }

  // A commitment or answer that does not fit ends the replay. Messages that play would ignore
  // return true instead, so that they stay in the history and the received count still agrees with
  // what the peer sent.
  bool Received(std::string_view text) {
    const wire::Split split = wire::SplitTag(text);
    Match& match = out_.match;
    if (split.tag == wire::kCommitTag) {
      const std::optional<fair::Commitment> commitment = wire::ParseCommitment(split.body);
      // The peer commits once, and before any shot has landed.
      if (!commitment || out_.peer || shots_ > 0) return false;
      out_.peer.emplace(*commitment);
      return true;
    }
    if (split.tag == wire::kAnswerTag) {
      // The answer must name the very cell aimed at. A result from the peer's Answer that tests
      // true counts as a fault here and ends the replay.
      const std::optional<wire::Answer> answer = wire::ParseAnswer(split.body);
      if (!answer || !out_.peer || !out_.aimed || answer->cell.cell != *out_.aimed ||
          out_.peer->Answer(answer->cell, answer->sunk, sha256_))
        return false;
      // The peer's fleet is not known on this machine, so the hit and the sinking are taken from
      // the answer and not worked out from the board.
      std::optional<PlacementOutcome> sunk;
      if (answer->sunk)
        sunk = PlacementOutcome{answer->sunk->type, answer->sunk->first, answer->sunk->last};
      const ShotOutcome shot = match.FireAnswered(kTheirBoard, out_.aimed->column, out_.aimed->row,
                                                  game_.seat, answer->cell.ship, sunk);
      out_.aimed.reset();
      return Landed(shot);
    }
    if (split.tag == wire::kPlaceTag || split.tag == wire::kOpenTag) return false;
    if (split.tag == wire::kMoveTag) {
      const std::optional<wire::Move> move = wire::ParseMove(split.body);
      // As the game refuses them: a shot out of turn or at a cell fired at counts for nothing.
      if (!move || !BothDone() || match.onTurn() != peerSeat_ || move->target != kOwnBoard ||
          match.cell(kOwnBoard, move->column, move->row).State != kUntouched)
        return true;
      // The own fleet is known, so the peer's shot lands at once, while an own shot waits for its
      // answer. Until the own answer follows in the history, it remains due.
      answerDue_ = true;
      return Landed(match.Fire(kOwnBoard, move->column, move->row, peerSeat_));
    }
    if (split.tag == wire::kChatTag) {
      if (const std::optional<wire::ChatLine> line = wire::ParseChat(split.body))
        out_.chat.push_back(line->text);
      return true;
    }
    if (split.tag == wire::kOtherTag) {
      const std::optional<wire::Other> other = wire::ParseOther(split.body);
      if (!other) return true;
      // A name may change at any time. Any other notice marks the peer as ready, but only after
      // its commitment; an earlier or repeated one changes nothing.
      if (const auto* notice = std::get_if<wire::NameNotice>(&*other)) {
        match.SetName(peerSeat_, notice->name);
      } else if (out_.peer && !out_.opponentDone) {
        out_.opponentDone = true;
        Ready();
      }
      return true;
    }
    return true;  // what the game ignores, the replay ignores
  }

  // A game that has ended is no game to go on with.
  bool Landed(const ShotOutcome& shot) {
    // Shots of both sides count. A count above 0 bars a late commitment and tells Run that
    // shooting had begun. The turn passes after a hit as after a miss.
    ++shots_;
    if (shot.fleetDown) return false;
    out_.match.PassTurn();
    return true;
  }

  const SavedInternetGame& game_;
  const fair::Sha256& sha256_;
  const int peerSeat_;
  ResumedGame out_;
  bool committed_ = false;
  bool answerDue_ = false;
  int shots_ = 0;
};

}  // namespace

// Each call replays from a fresh state, so a refused game leaves nothing behind.
std::optional<ResumedGame> Rebuild(const SavedInternetGame& game, const fair::Sha256& sha256) {
  return Replay(game, sha256).Run();
}

}  // namespace kw::resume
