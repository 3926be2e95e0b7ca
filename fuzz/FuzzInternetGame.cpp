// A saved internet game is outside input: the player loads whatever file they are given. A file
// that reads must write back to the same game, and one that rebuilds by the rules is loaded into
// a live game, which must then wait for the friend in the file's seat with the file's history:
// through attempts that fail, the friend's return with the right proof and digest (what the
// friend missed goes out again), and a second drop that outlasts the waiting window.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "net/FairWire.h"
#include "net/NetTexts.h"
#include "net/ResumeTexts.h"
#include "net/SavedInternetGame.h"
#include "net/WireCodec.h"
#include "support/FakePorts.h"
#include "support/Sodium.h"

using namespace kw;

namespace {

// What must hold; the line of the check that failed is told.
void Check(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "FuzzInternetGame.cpp:%d: does not hold\n", line);
  std::abort();
}

int Count(const std::vector<resume::Entry>& entries, bool sent) {
  int n = 0;
  for (const resume::Entry& entry : entries) n += entry.sent == sent;
  return n;
}

const fair::Sha256 kSha256 = [](std::span<const std::uint8_t> bytes) {
  return test::Sha256(bytes);
};

// What the network reports, through the gate as the transport delivers it.
void Report(test::Harness& h, bool hosting, const net::WsaError& error) {
  h.game.gate().Run([&h, hosting, &error] {
    if (hosting)
      h.game.internet().TCPServerError(error.number, error.description);
    else
      h.game.internet().TCPClientError(error.number, error.description);
  });
}

// The alarm rings when its time has come; the joiner's attempt is refused and the host's port
// is held by another program, as long as the friend is not back.
void Ring(test::Harness& h, bool hosting) {
  h.clock.now = (h.clock.now + static_cast<std::uint32_t>(h.alarm.delay)) % 86'400'000u;
  h.alarm.delay = -1;
  const int connects = static_cast<int>(h.net.connects.size()), listens = h.net.listens;
  h.game.gate().Run([&h] { h.game.reconnection().OnAlarm(); });
  if (!h.game.reconnection().waiting()) return;
  if (!hosting && static_cast<int>(h.net.connects.size()) > connects)
    Report(h, false, net::kWsaRefused);
  if (hosting && h.net.listens > listens) Report(h, true, net::kWsaAddressInUse);
}

// The loaded game as the file has it, whatever happened to it since.
void CheckTheFilesGame(test::Harness& h, const resume::SavedInternetGame& file) {
  Check(!h.game.match().over());
  Check(h.game.internet().seat() == file.seat);
  const std::vector<resume::Entry> entries = h.game.reconnection().Saved().entries;
  Check(Count(entries, true) == Count(file.entries, true));
  Check(Count(entries, false) == Count(file.entries, false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::SodiumCrypto crypto;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<resume::SavedInternetGame> file = resume::DecodeFile(text);
  if (!file) return 0;
  Check(resume::LooksLikeFile(text));
  Check(resume::DecodeFile(resume::EncodeFile(*file)) == file);

  const std::optional<resume::ResumedGame> resumed = resume::Rebuild(*file, kSha256);
  if (!resumed) return 0;
  Check(resumed->history.entries() == file->entries);

  test::Harness h(nullptr, &crypto);
  const bool hosting = file->seat == 1;
  Game& game = h.game;
  Reconnection& reconnection = game.reconnection();
  game.gate().Run([&] { reconnection.Resume(*resumed, *file); });
  Check(reconnection.waiting());
  Check(game.match() == resumed->match);
  CheckTheFilesGame(h, *file);

  // Saved again at once, it loads the same game.
  {
    const std::optional<resume::SavedInternetGame> again =
        resume::DecodeFile(resume::EncodeFile(reconnection.Saved()));
    Check(again.has_value());
    const std::optional<resume::ResumedGame> same = resume::Rebuild(*again, kSha256);
    Check(same && same->match == resumed->match && same->history.entries() == file->entries);
  }

  // The friend has not loaded the game yet.
  if (hosting) Report(h, true, net::kWsaAddressInUse);
  for (int i = 0; i < 4; ++i) {
    Check(h.alarm.delay >= 0);
    Ring(h, hosting);
    Check(reconnection.waiting());
    CheckTheFilesGame(h, *file);
  }

  // The friend is back, on a private channel, having missed the second half of our messages.
  h.net.open = true;
  h.net.privateCode = "123 456";
  h.net.binding.assign(32, 7);
  h.net.sent.clear();
  game.gate().Run([&] {
    if (hosting)
      game.internet().TCPServerConnectionRequest();
    else
      game.internet().TCPClientConnect();
  });
  Check(h.net.sent.size() == 1);
  const wire::Split ours = wire::SplitTag(h.net.sent[0]);
  const std::optional<wire::Resume> resume =
      ours.tag == wire::kResumeTag ? wire::ParseResume(ours.body) : std::nullopt;
  Check(resume && resume->id == file->identity.id &&
        resume->proof == resume::Proof(file->identity.key, file->seat, h.net.binding, kSha256) &&
        resume->received == Count(file->entries, false));
  const int received = Count(file->entries, true) / 2;
  const std::string theirs = wire::EncodeResume(
      {file->identity.id, resume::Proof(file->identity.key, 3 - file->seat, h.net.binding, kSha256),
       received});
  const std::string digest =
      wire::EncodeDigest(resumed->history.SharedDigest(file->seat, received, kSha256));
  for (const std::string& message : {theirs, digest})
    game.gate().Run([&] {
      if (hosting)
        game.internet().TCPServerDataArrival(message);
      else
        game.internet().TCPClientDataArrival(message);
    });
  Check(!reconnection.waiting());
  CheckTheFilesGame(h, *file);
  // After the digest, what the friend missed, in order.
  std::vector<std::string> missed;
  for (const resume::Entry& entry : file->entries)
    if (entry.sent) missed.push_back(entry.text);
  missed.erase(missed.begin(), missed.begin() + received);
  Check(h.net.sent.size() == 2 + missed.size() && h.net.sent[1] == digest);
  Check(std::equal(missed.begin(), missed.end(), h.net.sent.begin() + 2));

  // The link drops again and the friend never comes back.
  h.net.open = false;
  Report(h, hosting, net::kWsaConnectionReset);
  Check(reconnection.waiting());
  for (int i = 0; i < 200 && reconnection.waiting(); ++i) {
    Check(h.alarm.delay >= 0);
    Ring(h, hosting);
  }
  Check(!reconnection.waiting());
  // It ends as a lost connection: a fault of the friend's where a shot waited for its answer.
  Check(h.ui.status() == (resumed->aimed ? net::kFaultSilentDrop : net::kDisconnectStatus));
  return 0;
}
