/*
 * Checks the text rules behind games on the local network: how found addresses become a list, how
 * a player's name becomes a label to announce, and which router addresses count and how they are
 * shown. The functions are called directly with strings, with no dialog, router or network. A
 * failure here therefore points to a rule itself and not to the flow that uses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/LocalNetwork.h"

namespace kw::net {
namespace {

// Ann comes before Zed although Zed was found first. Within a name, IPv4 addresses keep the order
// they were found in and IPv6 follows, with repeats dropped. Link-local addresses starting with
// fe80, in either case, are left out, so "Only link" and Bob vanish entirely.
TEST(LocalNetworkTest, FoundGamesAreListedOncePerNameWithIpv4First) {
  const std::vector<FoundGame> found = {{"Zed", "2001:db8::7"},   {"Ann", "fe80::1"},
                                        {"Ann", "2001:db8::5"},   {"Zed", "192.168.1.7"},
                                        {"Ann", "192.168.1.5"},   {"Ann", "192.168.1.5"},
                                        {"Only link", "fe80::9"}, {"Ann", "10.0.0.5"},
                                        {"Zed", "2001:db8::7"},   {"Bob", "FE80::1:2"}};
  const std::vector<LocalGame> expected = {
      {"Ann", {"192.168.1.5", "10.0.0.5", "2001:db8::5"}},
      {"Zed", {"192.168.1.7", "2001:db8::7"}},
  };
  EXPECT_EQ(MergeFoundGames(found), expected);
  EXPECT_TRUE(MergeFoundGames({}).empty());
}

TEST(LocalNetworkTest, InstanceNameIsOneLabelOfWholeCharacters) {
  struct Case {
    std::string player;
    std::string expected;
  } cases[] = {
      {"Ann", "Ann"},
      {"", "Player1"},
      {"\t\r\n", "Player1"},
      {"Ann\r\nBob", "AnnBob"},
      {std::string(70, 'x'), std::string(63, 'x')},
      // 31 two-byte characters fill 62 bytes; the next one would not fit whole.
      {std::string(62, 'a') + "\xC3\xA9", std::string(62, 'a')},
      {[] {
         std::string s;
         // 40 characters make 80 bytes. A plain cut at 63 would keep half of the 32nd, so 31
         // characters, or 62 bytes, remain.
         for (int i = 0; i < 40; ++i) s += "\xC3\xA9";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 31; ++i) s += "\xC3\xA9";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    const std::string name = InstanceName(c.player, "Player1");
    EXPECT_EQ(name, c.expected) << c.player;
    EXPECT_LE(name.size(), kInstanceNameBytes);
  }
}

TEST(LocalNetworkTest, OnlyAPublicExternalAddressCanBeForwarded) {
  struct Case {
    const char* address;
    bool isPublic;
  } cases[] = {
      {"11.77.0.1", true},        {"8.8.8.8", true},
      {"100.63.255.255", true},   {"100.128.0.1", true},
      {"172.15.0.1", true},       {"172.32.0.1", true},
      {"192.169.0.1", true},      {"223.255.255.254", true},
      {"0.0.0.0", false},         {"0.1.2.3", false},
      {"10.1.2.3", false},        {"100.64.0.1", false},
      {"100.127.255.254", false}, {"127.0.0.1", false},
      {"169.254.1.1", false},     {"172.16.0.1", false},
      {"172.31.255.255", false},  {"192.0.0.8", false},
      {"192.0.2.1", false},       {"192.168.0.1", false},
      {"198.18.0.1", false},      {"198.19.255.1", false},
      {"198.51.100.3", false},    {"203.0.113.9", false},
      {"224.0.0.1", false},       {"240.0.0.1", false},
      {"255.255.255.255", false}, {"", false},
      {"1.2.3", false},           {"1.2.3.4.5", false},
      {"256.1.1.1", false},       {"a.b.c.d", false},
      {"1.2.3.4 ", false},        {"01.2.3.4", false},
      {"2001:db8::1", false},     {"1..2.3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPublicIPv4(c.address), c.isPublic) << c.address;
}

TEST(LocalNetworkTest, YourIpShowsTheExternalAddressFirstAndOnce) {
  EXPECT_EQ(YourIpWithExternal("11.77.0.1", "192.168.5.2 2001:db8::2"),
            "11.77.0.1 192.168.5.2 2001:db8::2");
  // A machine that holds the external address itself lists it once.
  EXPECT_EQ(YourIpWithExternal("11.77.0.1", "11.77.0.1 2001:db8::2"), "11.77.0.1 2001:db8::2");
  // With no local address there must be no trailing space.
  EXPECT_EQ(YourIpWithExternal("11.77.0.1", ""), "11.77.0.1");
}

}  // namespace
}  // namespace kw::net
