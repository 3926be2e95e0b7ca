/*
 * Writes the messages of a fair game, and those for identity, resuming and leaving, as text and
 * reads them back. An encoder puts out a tag and then fields that each end in "="; its parser gets
 * the body from the "=" after the tag and takes the fields in the same order through Fields. A
 * parser returns nothing when a field is missing, malformed or left over, so a caller never sees a
 * half-read message. Only the form is checked here: whether digests match or a fleet is legal is
 * left to the fair-game checks.
 */
#include "net/FairWire.h"

#include "net/Hex.h"
#include "net/WireCodec.h"

namespace kw::wire {

namespace {

// Reads fields "a=b=c=" from a body whose first character is the "=" after the tag.
class Fields {
 public:
  // An empty body is kept as it is, since substr(1) on it would throw. The fields are views into
  // the body, which must outlive them.
  explicit Fields(std::string_view body) : rest_(body.empty() ? body : body.substr(1)) {}
  std::optional<std::string_view> Next() {
    const std::size_t end = rest_.find('=');
    // Text without a closing "=" is no field: "4=7" yields "4" and then nothing. The rest stays in
    // place, so a message cut short also fails Done.
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return field;
  }
  bool Done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<int> ReadDigit(std::optional<std::string_view> field, int limit) {
  // Exactly one character is accepted, so "07" and an empty field are refused. With limit 1, "2"
  // gives 2 > 1 and is refused as well.
  if (!field || field->size() != 1 || (*field)[0] < '0' || (*field)[0] - '0' > limit)
    return std::nullopt;
  return (*field)[0] - '0';
}

// An answer carries the ship as separate decimal fields, the final opening as packed hex of fixed
// width: 5 + 16 bytes, or 42 digits, with no separators. ParseAnswer and ParseOpening each expect
// their own form.
void PutShip(std::string& out, const fair::ShipOpening& ship, bool asFields) {
  const std::uint8_t wire = static_cast<std::uint8_t>(WireCodeOf(ship.type));
  if (asFields) {
    for (int value :
         {int(wire), ship.first.column, ship.first.row, ship.last.column, ship.last.row}) {
      out += std::to_string(value);
      out += '=';
    }
    hex::Put(out, ship.salt.data(), ship.salt.size());
    out += '=';
    return;
  }
  const std::uint8_t ends[] = {
      wire, static_cast<std::uint8_t>(ship.first.column), static_cast<std::uint8_t>(ship.first.row),
      static_cast<std::uint8_t>(ship.last.column), static_cast<std::uint8_t>(ship.last.row)};
  hex::Put(out, ends, sizeof ends);
  hex::Put(out, ship.salt.data(), ship.salt.size());
}

}  // namespace

std::string EncodeCommitment(const fair::Commitment& commitment) {
  // Cells and ships share one field; the reader tells them apart by position alone, so cells must
  // come first.
  std::string out = "=CMT=";
  for (const fair::Digest& digest : commitment.cells) hex::Put(out, digest.data(), digest.size());
  for (const fair::Digest& digest : commitment.ships) hex::Put(out, digest.data(), digest.size());
  out += '=';
  return out;
}

std::string EncodeAnswer(const Answer& answer) {
  std::string out = "=ANS=";
  // A hit at column 4, row 7 begins "=ANS=4=7=1=". The reader takes a single digit for each
  // coordinate.
  out += std::to_string(answer.cell.cell.column) + "=" + std::to_string(answer.cell.cell.row) +
         "=" + (answer.cell.ship ? "1" : "0") + "=";
  hex::Put(out, answer.cell.salt.data(), answer.cell.salt.size());
  out += '=';
  // Nothing marks a missing ship: the text just ends after the salt, and ParseAnswer notices that
  // with Done.
  if (answer.sunk) PutShip(out, *answer.sunk, /*asFields=*/true);
  return out;
}

std::string EncodeOpening(const fair::SecretFleet& fleet) {
  std::string out = "=OPN=";
  // Positions are not sent. The reader derives them from the order, so the cells must stand in
  // CellIndex order.
  for (const fair::CellOpening& cell : fleet.cells) {
    const std::uint8_t flag = cell.ship ? 1 : 0;
    hex::Put(out, &flag, 1);
    hex::Put(out, cell.salt.data(), cell.salt.size());
  }
  out += '=';
  for (const fair::ShipOpening& ship : fleet.ships) PutShip(out, ship, /*asFields=*/false);
  out += '=';
  return out;
}

std::optional<fair::Commitment> ParseCommitment(std::string_view body) {
  Fields fields(body);
  const std::optional<std::string_view> digits = fields.Next();
  constexpr std::size_t kDigests = fair::kCells + kFleetSize;
  // The exact length, 64 hex digits for each 32-byte digest, keeps every substr below in range.
  if (!digits || !fields.Done() || digits->size() != kDigests * 64) return std::nullopt;
  fair::Commitment commitment;
  for (std::size_t i = 0; i < kDigests; ++i) {
    // Index kCells is the first past the cells and lands in ships[0].
    fair::Digest& digest =
        i < fair::kCells ? commitment.cells[i] : commitment.ships[i - fair::kCells];
    if (!hex::Read(digits->substr(i * 64, 64), digest.data(), digest.size())) return std::nullopt;
  }
  return commitment;
}

std::optional<Answer> ParseAnswer(std::string_view body) {
  Fields fields(body);
  Answer answer;
  const std::optional<int> column = ReadDigit(fields.Next(), 9);
  const std::optional<int> row = ReadDigit(fields.Next(), 9);
  const std::optional<int> ship = ReadDigit(fields.Next(), 1);
  const std::optional<std::string_view> salt = fields.Next();
  // Next may be called again after it has failed, so the fields are all fetched first and tested
  // together before any is dereferenced.
  if (!column || !row || !ship || !salt ||
      !hex::Read(*salt, answer.cell.salt.data(), answer.cell.salt.size()))
    return std::nullopt;
  answer.cell.cell = {*column, *row};
  answer.cell.ship = *ship == 1;
  // Either the message ends here or all six ship fields must follow.
  if (fields.Done()) return answer;
  if (!answer.cell.ship) return std::nullopt;  // water sinks nothing
  fair::ShipOpening sunk;
  const std::optional<int> wire = ReadDigit(fields.Next(), 9);
  const std::optional<int> c1 = ReadDigit(fields.Next(), 9);
  const std::optional<int> r1 = ReadDigit(fields.Next(), 9);
  const std::optional<int> c2 = ReadDigit(fields.Next(), 9);
  const std::optional<int> r2 = ReadDigit(fields.Next(), 9);
  const std::optional<std::string_view> shipSalt = fields.Next();
  if (!wire || !c1 || !r1 || !c2 || !r2 || !shipSalt || !fields.Done() ||
      !hex::Read(*shipSalt, sunk.salt.data(), sunk.salt.size()))
    return std::nullopt;
  sunk.type = ShipOfWireCode(static_cast<std::uint8_t>(*wire));
  // A code that stands for no ship is refused. Length and direction are not looked at here;
  // Ledger::Answer judges them.
  if (sunk.type == kNoShip) return std::nullopt;
  sunk.first = {*c1, *r1};
  sunk.last = {*c2, *r2};
  answer.sunk = sunk;
  return answer;
}

std::optional<fair::SecretFleet> ParseOpening(std::string_view body) {
  Fields fields(body);
  const std::optional<std::string_view> cells = fields.Next();
  const std::optional<std::string_view> ships = fields.Next();
  // A cell takes 34 digits, a flag byte and its salt; a ship takes 42, its code, four coordinates
  // and its salt.
  constexpr std::size_t kCellHex = 2 * (1 + 16), kShipHex = 2 * (5 + 16);
  if (!cells || !ships || !fields.Done() || cells->size() != fair::kCells * kCellHex ||
      ships->size() != kFleetSize * kShipHex)
    return std::nullopt;
  fair::SecretFleet fleet;
  for (int i = 0; i < fair::kCells; ++i) {
    std::uint8_t flag = 0;
    fair::CellOpening& cell = fleet.cells[i];
    // Cell 3 starts at digit 3 * 34 = 102: the flag is at 102 and 103, the salt from 104 to 135. A
    // flag byte other than 00 or 01 is refused.
    if (!hex::Read(cells->substr(i * kCellHex, 2), &flag, 1) || flag > 1 ||
        !hex::Read(cells->substr(i * kCellHex + 2, 32), cell.salt.data(), cell.salt.size()))
      return std::nullopt;
    // The reverse of CellIndex, so a parsed cell always carries the position of its own index.
    cell.cell = {i / kGridSize, i % kGridSize};
    cell.ship = flag == 1;
  }
  for (int slot = 0; slot < kFleetSize; ++slot) {
    std::uint8_t ends[5];
    fair::ShipOpening& ship = fleet.ships[slot];
    if (!hex::Read(ships->substr(slot * kShipHex, 10), ends, sizeof ends) ||
        !hex::Read(ships->substr(slot * kShipHex + 10, 32), ship.salt.data(), ship.salt.size()))
      return std::nullopt;
    ship.type = ShipOfWireCode(ends[0]);
    if (ship.type == kNoShip) return std::nullopt;
    // Starts at 1 because ends[0] is the wire code. A hex byte can reach 255, so the coordinates
    // need a bound before they are used on the grid.
    for (int k = 1; k < 5; ++k)
      if (ends[k] >= kGridSize) return std::nullopt;
    ship.first = {ends[1], ends[2]};
    ship.last = {ends[3], ends[4]};
  }
  return fleet;
}

namespace {

template <std::size_t N>
void PutField(std::string& out, const std::array<std::uint8_t, N>& bytes) {
  hex::Put(out, bytes.data(), bytes.size());
  out += '=';
}

template <std::size_t N>
bool ReadField(std::optional<std::string_view> field, std::array<std::uint8_t, N>& bytes) {
  return field && hex::Read(*field, bytes.data(), bytes.size());
}

std::optional<int> ReadCount(std::optional<std::string_view> field) {
  // A count has one spelling: "0" is accepted, "07" is not. At most six digits keeps the sum at
  // 999999 or below, so it cannot overflow before the limit is tested.
  if (!field || field->empty() || field->size() > 6 || ((*field)[0] == '0' && field->size() > 1))
    return std::nullopt;
  int value = 0;
  for (char c : *field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kMaxHistory) return std::nullopt;
  return value;
}

}  // namespace

std::string EncodeIdentity(const resume::Identity& identity) {
  std::string out = "=GID=";
  PutField(out, identity.id);
  PutField(out, identity.key);
  return out;
}

std::string EncodeResume(const Resume& resume) {
  std::string out = "=RSM=";
  // The id and a proof are sent here; the key itself travels only in the identity message.
  PutField(out, resume.id);
  PutField(out, resume.proof);
  out += std::to_string(resume.received) + "=";
  return out;
}

std::string EncodeDigest(const fair::Digest& digest) {
  std::string out = "=DIG=";
  PutField(out, digest);
  return out;
}

std::optional<resume::Identity> ParseIdentity(std::string_view body) {
  Fields fields(body);
  resume::Identity identity;
  // The || operators run left to right and stop at the first failure, so the id is read before the
  // key, as EncodeIdentity wrote them.
  if (!ReadField(fields.Next(), identity.id) || !ReadField(fields.Next(), identity.key) ||
      !fields.Done())
    return std::nullopt;
  return identity;
}

std::optional<Resume> ParseResume(std::string_view body) {
  Fields fields(body);
  Resume resume;
  if (!ReadField(fields.Next(), resume.id) || !ReadField(fields.Next(), resume.proof))
    return std::nullopt;
  const std::optional<int> received = ReadCount(fields.Next());
  if (!received || !fields.Done()) return std::nullopt;
  resume.received = *received;
  return resume;
}

std::optional<fair::Digest> ParseDigest(std::string_view body) {
  Fields fields(body);
  fair::Digest digest;
  if (!ReadField(fields.Next(), digest) || !fields.Done()) return std::nullopt;
  return digest;
}

std::string EncodeLeave(bool saved) { return saved ? "=BYE=1=" : "=BYE=0="; }

// An empty result means a malformed message, while a contained false means "not saved"; a caller
// must test the optional before its value.
std::optional<bool> ParseLeave(std::string_view body) {
  Fields fields(body);
  const std::optional<std::string_view> flag = fields.Next();
  if (!flag || (*flag != "0" && *flag != "1") || !fields.Done()) return std::nullopt;
  return *flag == "1";
}

}  // namespace kw::wire
