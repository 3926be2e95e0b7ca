// The fixed texts, numbers and settings of the connection, the Internet Game dialog and the
// chat window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Translate.h"

namespace kw::net {

// Both sides use this one port.
inline constexpr std::uint16_t kGamePort = 7543;
// Where a host also waits for another Keel War program, for a fair and private game; a joiner
// tries it first, for at most kFairWaitMs, before the documented port.
inline constexpr std::uint16_t kFairPort = 7544;
inline constexpr int kFairWaitMs = 2000;
// On the private channel each side sends an empty message this often, so that a connection
// that died without closing (a router restarted, Wi-Fi gone) is noticed: after kSilenceMs
// without a byte from the peer it is lost.
inline constexpr int kHeartbeatMs = 5000;
inline constexpr int kSilenceMs = 20'000;
// A connect attempt that gets no answer ends after this long.
inline constexpr int kConnectTimeoutMs = 10'000;
inline constexpr std::string_view kDefaultHostIp = "127.0.0.1";

// Connection problems.
inline constexpr std::string_view kErrorCaption = KW_TR("Error");
inline constexpr std::string_view kDisconnectBox =
    KW_TR("Connection problem detected.  You are no longer connected.");
inline constexpr std::string_view kCannotConnectBox =
    KW_TR("Cannot connect.  Invalid IP, or opponent is not available.");
inline constexpr std::string_view kDisconnectStatus = KW_TR("Connection Problem : Disconnected!");
inline constexpr std::string_view kCannotConnectStatus =
    KW_TR("Connection Problem : Cannot connect!");
// Joining a name that no lookup knows: the box names it, as typed, and ends with the full stop.
inline std::string CannotFindText(std::string_view name) {
  return TrFill(KW_TR("Cannot find %1."), {name});
}
inline constexpr std::string_view kErrorSeparator = "  -  ";
// Hosting, when the port cannot be had: nothing listens, so nothing is lost either. The box
// ends with the cause, as the dialog's status bar shows it.
inline constexpr std::string_view kCannotListenBox =
    KW_TR("Cannot wait for your opponent to connect.");
inline constexpr std::string_view kCannotListenStatus =
    KW_TR("Connection Problem : Cannot wait for opponent!");
inline constexpr std::string_view kSentenceGap = "  ";

// Error numbers as Windows Sockets gives them, which players and peers have always seen.
struct WsaError {
  std::int16_t number;
  std::string_view description;
};
inline constexpr WsaError kWsaAccessDenied{10013, KW_TR("Permission denied")};
inline constexpr WsaError kWsaMessageTooLong{10040, KW_TR("Message too long")};
inline constexpr WsaError kWsaNotSupported{10045, KW_TR("Operation not supported")};
inline constexpr WsaError kWsaAddressInUse{10048, KW_TR("Address already in use")};
inline constexpr WsaError kWsaAddressNotAvailable{10049, KW_TR("Cannot assign requested address")};
inline constexpr WsaError kWsaConnectionAborted{10053, KW_TR("Software caused connection abort")};
inline constexpr WsaError kWsaConnectionReset{10054, KW_TR("Connection reset by peer")};
inline constexpr WsaError kWsaNoBuffers{10055, KW_TR("No buffer space available")};
inline constexpr WsaError kWsaTimedOut{10060, KW_TR("Connection timed out")};
inline constexpr WsaError kWsaRefused{10061, KW_TR("Connection refused")};
inline constexpr WsaError kWsaHostUnreachable{10065, KW_TR("No route to host")};
inline constexpr WsaError kWsaHostNotFound{11001, KW_TR("Host not found")};

// The chat window.
inline constexpr std::string_view kChatOnline = KW_TR("Online");
inline constexpr std::string_view kChatDisconnected = KW_TR("Disconnected");
inline constexpr std::string_view kSays = " says: ";
inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kInvalidMessageNote =
    KW_TR("An invalid message from the opponent was ignored.");

// A fair game between two Keel War programs.
inline std::string PrivateGameText(std::string_view code) {
  return TrFill(KW_TR("This game is private. Your friend's window shows the same code: %1"),
                {code});
}
inline constexpr std::string_view kFaultFalseAnswer =
    KW_TR("The other program answered a shot falsely. The game is over.");
inline constexpr std::string_view kFaultBadOpening =
    KW_TR("The other program's answer does not match the fleet it placed. The game is over.");
inline constexpr std::string_view kFaultIllegalFleet =
    KW_TR("The other program placed a fleet that breaks the rules. The game is over.");
inline constexpr std::string_view kFaultUnannouncedSink =
    KW_TR("The other program did not say that its ship was sunk. The game is over.");
inline constexpr std::string_view kFaultSilentDrop =
    KW_TR("The other program left before its fleet could be checked. The game is over.");
inline constexpr std::string_view kFaultMalformed =
    KW_TR("The other program sent a message that no fair game has. The game is over.");

// The Internet Game dialog.
inline constexpr std::string_view kHostWaitingText =
    KW_TR("Keelwar is now waiting for your opponent to connect.   ");
inline constexpr std::string_view kHostPleaseWaitText = KW_TR("Please wait...");
inline constexpr std::string_view kHostCannotListenText =
    KW_TR("Keelwar cannot wait for your opponent to connect.");
inline constexpr std::string_view kStatusReady = KW_TR("Ready.");
inline constexpr std::string_view kStatusListening = KW_TR("Listening...");
inline constexpr std::string_view kStatusEnterIp = KW_TR("Enter friends IP to join.");
inline constexpr std::string_view kStatusConnecting = KW_TR("Connecting...");
inline constexpr std::string_view kStatusCanceled = KW_TR("Canceled.");
inline constexpr std::string_view kNameCaption = KW_TR("Name");
inline constexpr std::string_view kNamePrompt = KW_TR("Enter PlayerName:");
inline constexpr std::string_view kHostDefaultName = "Player1";
inline constexpr std::string_view kJoinDefaultName = "Player2";

// The router, asked to forward the game port to the host while it listens.
inline constexpr std::string_view kMappingDescription = "Keel War";
inline constexpr int kLeaseSeconds = 3600;
// The whole attempt, discovery and requests, ends after this long.
inline constexpr int kRouterAttemptMs = 3000;
// When the router did not forward the ports, the host panel says so, naming both: a friend's
// Keel War meets on the fair port, any other program on the game port.
inline std::string RouterRefusedText() {
  return TrFill(KW_TR("Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to "
                      "this computer by hand."),
                {std::to_string(kGamePort), std::to_string(kFairPort)});
}

// Games on the local network, announced and found through DNS-SD.
inline constexpr std::string_view kServiceType = "_keelwar._tcp";
inline constexpr std::string_view kGamesHeading = KW_TR("Games on your network:");
inline constexpr std::string_view kLocalSearchUnavailable =
    KW_TR("Local network search is not available.");

}  // namespace kw::net
