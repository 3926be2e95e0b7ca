/*
 * Follows a chat line from the send handler through the frame on the wire to the log at the other
 * end. The first tests join two games and pump the link between them; the next feed raw frames to
 * a connected host, to compare the codec's reading with what the game posts. The last ones use a
 * single game without a connection, where lines reach only its own log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/InternetPair.h"
#include "net/WireCodec.h"

namespace kw::test {
namespace {

// The derived fixture adds nothing but a name, under which googletest groups these tests.
class ChatBetweenTwo : public InternetGame {};

TEST_F(ChatBetweenTwo, AnEmptySendPostsAndSendsTheNameAndTheBreakAlone) {
  Chat(host, "");
  Pump();
  EXPECT_EQ(h.chat.lines, (Strings{"Anna says: \r\n"}));
  EXPECT_EQ(pair.link.a.sent.back(), "=MSG=Anna says: \r\n=");
  EXPECT_EQ(j.chat.lines, (Strings{"Anna says: \r\n"}));
}

TEST_F(ChatBetweenTwo, SeveralLinesShowTheSameInBothLogs) {
  // The typed text holds a line break and an equals sign, which also closes a frame; both must
  // arrive unchanged.
  Chat(joiner, "first\r\nsecond = third\r\n");
  Pump();
  EXPECT_EQ(j.chat.lines, (Strings{"Bea says: \r\nfirst\r\nsecond = third\r\n"}));
  EXPECT_EQ(h.chat.lines, j.chat.lines);
  EXPECT_TRUE(h.chat.visible) << "a line that arrives brings the window up";
  EXPECT_GE(h.chat.raised, 1);
}

TEST_F(ChatBetweenTwo, ALongLineIsWholeHereAndItsFirst249CharactersThere) {
  for (std::size_t length : {400u, 20'000u}) {
    std::string text;
    // The letters run through the alphabet, so a cut at the wrong place or a shifted text fails
    // the comparison.
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('a' + i % 26));
    h.chat.lines.clear();
    j.chat.lines.clear();
    Chat(host, text);
    Pump();
    const std::string line = "Anna says: \r\n" + text;
    EXPECT_EQ(h.chat.lines, (Strings{line})) << length;
    EXPECT_LE(pair.link.a.sent.back().size(), kMaxFrameBytes) << "the sender cuts to fit";
    // The 249 characters include the 13 of "Anna says: \r\n", which leaves 236 of the typed text.
    EXPECT_EQ(j.chat.lines, (Strings{line.substr(0, 249)})) << length;
    EXPECT_FALSE(host.internet().disconnected());
  }
}

// What arrives is posted as the codec reads it, or noted as invalid when the codec drops it.
TEST(ChatReceived, IsPostedExactlyAsTheCodecReadsIt) {
  constexpr const char* kNote = "An invalid message from the opponent was ignored.";
  // By these rows a chat frame needs at least six characters with an equals sign as the fifth,
  // while the first may be anything. The last character is dropped whatever it is, so "=MSG=hi"
  // gives "h", and an equals sign inside the text does not end it.
  const std::pair<std::string, std::string> rows[] = {
      {"=MSG", kNote},      {"=MSG=", kNote},   {"=MSG==", ""},
      {"=MSG=hi=", "hi"},   {"=MSGhi=", kNote}, {"XMSG=hi=", "hi"},
      {"=MSG=a=b=", "a=b"}, {"=MSG=h", ""},     {"=MSG=hi", "h"},
  };
  for (const auto& [text, posted] : rows) {
    SCOPED_TRACE(text);
    const std::optional<wire::Message> read = wire::Decode(text);
    // Null both when nothing was decoded and when the message is of another kind; either way the
    // note is expected.
    const auto* line = read ? std::get_if<wire::ChatLine>(&*read) : nullptr;
    EXPECT_EQ(line ? line->text : std::string(kNote), posted) << "the codec";
    // A new pair for each row, since the whole log is compared below.
    MemoryPair pair;
    pair.Connect("Anna", "Bea");
    Game& host = pair.host.game;
    host.gate().Run([&] { host.internet().TCPServerDataArrival(text); });
    EXPECT_EQ(pair.host.chat.lines, (Strings{posted})) << "the game";
    EXPECT_FALSE(host.internet().disconnected());
  }
}

// A friend's line is theirs, even one that reads as one of the program's notes; only the
// program's own notes are in the player's language.
TEST(ChatReceived, AFriendsLineIsShownAsItIsAndOnlyOurNotesAreTranslated) {
  // The translator is shared by the whole program, so the destructor removes it again before later
  // tests run, even if this one leaves early.
  struct Bracketing {
    Bracketing() {
      SetTranslator([](std::string_view source) { return "<<" + std::string(source) + ">>"; });
    }
    ~Bracketing() { SetTranslator(nullptr); }
  };
  MemoryPair pair;
  pair.Connect("Anna", "Bea");
  Game& host = pair.host.game;
  const Bracketing otherLanguage;
  for (const char* text : {"=MSG=Game Saved.=",
                           "=MSG=An invalid message from the opponent was "
                           "ignored.=",
                           "=MSG"})
    host.gate().Run([&] { host.internet().TCPServerDataArrival(text); });
  EXPECT_EQ(pair.host.chat.lines,
            (Strings{"Game Saved.", "An invalid message from the opponent was ignored.",
                     "<<An invalid message from the opponent was ignored.>>"}));
}

TEST(Chat, WithNoConnectionTheLineStaysInTheLogAndNothingIsReported) {
  NetHarness h;
  h.game.match().SetName(1, "Anna");
  h.game.match().SetName(2, "Carl");
  h.game.gate().Run([&] { h.game.chat().OnSend("anyone?"); });
  EXPECT_EQ(h.chat.lines, (Strings{"Anna says: \r\nanyone?"}))
      << "with no role chosen, player 1 speaks";
  EXPECT_TRUE(h.Only("send").empty());
  EXPECT_TRUE(h.Only("box").empty());
  EXPECT_TRUE(h.Only("beep").empty());
  EXPECT_FALSE(h.game.internet().disconnected());
  EXPECT_EQ(h.chat.status, "Online");

  // A joiner speaks as player 2, on the join panel before any connection too.
  h.ui.inputAnswers.push_back("Carl");
  h.StartInternetGame([&] {
    h.game.gate().Run([&] { h.game.internet().OnJoin(); });
    // A failed ASSERT leaves only this lambda; the checks after StartInternetGame still run.
    ASSERT_EQ(h.game.internet().role(), InternetRole::Joiner);
    h.game.gate().Run([&] { h.game.chat().OnSend("me"); });
  });
  EXPECT_EQ(h.chat.lines.back(), "Carl says: \r\nme");
  EXPECT_TRUE(h.Only("send").empty());
  EXPECT_TRUE(h.Only("box").empty());
}

TEST(Chat, APostedLineBringsTheHiddenWindowUpAndTheLogOnlyGrows) {
  NetHarness h;
  h.game.chat().Post("Saving game...");
  EXPECT_TRUE(h.chat.visible);
  EXPECT_EQ(h.chat.raised, 1);
  h.chat.visible = false;  // closed with its title-bar button
  h.game.chat().Show();
  EXPECT_TRUE(h.chat.visible);
  h.game.chat().Post("Game saved.");
  // Comparing the whole log shows that closing and reopening the window lost no line.
  EXPECT_EQ(h.chat.lines, (Strings{"Saving game...", "Game saved."}));
}

}  // namespace
}  // namespace kw::test
