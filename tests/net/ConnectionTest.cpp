/*
 * Checks how a connection problem is reported and what the game does afterwards. A failed send and
 * a socket error both lead to a beep, an error box and two status texts, and leave the game
 * disconnected. From then on sends are dropped and arriving data is ignored. The event log is
 * compared whole, so an extra, missing or misplaced event fails a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeInternet.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

TEST(Connection, AFailedSendIsReportedOnceInItsOrderAndStopsTheBoards) {
  NetHarness h;
  h.net.open = true;
  h.net.failSends = true;
  h.game.internet().Send("=OTH=R=");

  EXPECT_EQ(h.log, (std::vector<Event>{
                       {"send", "=OTH=R="},
                       {"beep", ""},
                       {"box", "Error: Connection problem detected.  You are no longer connected."},
                       {"chat-status", "Disconnected"},
                       {"status", "Connection Problem : Disconnected!"}}));
  EXPECT_EQ(h.ui.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(h.ui.boxes[0].buttons, BoxButtons::Ok);
  EXPECT_TRUE(h.game.internet().disconnected());

  // The rest of a fleet announcement after a failed send adds no box of its own.
  h.log.clear();
  h.game.internet().SendShot(1, 3, 7);
  h.game.internet().Send("=OTH=R=");
  // An empty log means that neither call even tried to send, as an attempt would be logged too.
  EXPECT_TRUE(h.log.empty());
}

TEST(Connection, CannotConnectHasItsOwnTexts) {
  NetHarness h;
  h.internet.log = nullptr;  // the dialog's own status line is no part of the report
  h.game.internet().OnConnect();
  h.game.internet().TCPClientError(net::kWsaRefused.number, net::kWsaRefused.description);
  // Same order as after a failed send, but no "send" event comes first, and the box and the last
  // status have other words.
  EXPECT_EQ(h.log, (std::vector<Event>{
                       {"beep", ""},
                       {"box", "Error: Cannot connect.  Invalid IP, or opponent is not available."},
                       {"chat-status", "Disconnected"},
                       {"status", "Connection Problem : Cannot connect!"}}));
  EXPECT_TRUE(h.game.internet().disconnected());
}

TEST(Connection, DataAfterAReportedProblemIsIgnored) {
  NetHarness h;
  h.game.internet().TCPClientDataArrival("=MSG=before=");
  h.game.internet().TCPClientError(net::kWsaConnectionReset.number,
                                   net::kWsaConnectionReset.description);
  ASSERT_TRUE(h.game.internet().disconnected());
  h.game.internet().TCPClientDataArrival("=MSG=after=");
  // The server's handler is tried as well: the state set by the client's error silences both.
  h.game.internet().TCPServerDataArrival("=MSG=after=");
  EXPECT_EQ(h.chat.lines, (Strings{"before"}));
}

}  // namespace
}  // namespace kw::test
