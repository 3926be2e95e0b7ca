// The messages between two programs are never translated: a program in another language sends,
// byte for byte, what an English one sends, and the files and names stay as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Translate.h"
#include "support/FakeInternet.h"

namespace kw::test {
namespace {

// A language in which every text reads otherwise.
std::string Bracketed(std::string_view source) { return "<<" + std::string(source) + ">>"; }

struct Wire {
  std::vector<std::string> hostSent, joinerSent;
};

Wire PlayAGame() {
  MemoryPair pair;
  pair.Connect("Anna", "Bea");
  Chat(pair.host.game, "hello");
  pair.link.PumpAll();
  EXPECT_TRUE(pair.PlayToTheHostsWin());
  return {pair.link.a.sent, pair.link.b.sent};
}

TEST(LanguageOnTheWire, AProgramInAnotherLanguageSendsWhatAnEnglishOneSends) {
  const Wire english = PlayAGame();
  SetTranslator(&Bracketed);
  const Wire other = PlayAGame();
  SetTranslator(nullptr);
  EXPECT_EQ(other.hostSent, english.hostSent);
  EXPECT_EQ(other.joinerSent, english.joinerSent);
  ASSERT_FALSE(english.hostSent.empty());
  EXPECT_EQ(english.hostSent.front(), "=OTH=N=Anna=");
}

}  // namespace
}  // namespace kw::test
