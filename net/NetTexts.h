// The fixed texts, numbers and settings of the connection, the Internet Game dialog and the
// chat window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
inline constexpr std::string_view kErrorCaption = "Error";
inline constexpr std::string_view kDisconnectBox =
    "Connection problem detected.  You are no longer connected.";
inline constexpr std::string_view kCannotConnectBox =
    "Cannot connect.  Invalid IP, or opponent is not available.";
inline constexpr std::string_view kDisconnectStatus = "Connection Problem : Disconnected!";
inline constexpr std::string_view kCannotConnectStatus = "Connection Problem : Cannot connect!";
// Joining a name that no lookup knows: the box names it, as typed, and ends with the full stop.
inline constexpr std::string_view kCannotFindBox = "Cannot find ";
inline constexpr std::string_view kFullStop = ".";
inline constexpr std::string_view kErrorSeparator = "  -  ";
// Hosting, when the port cannot be had: nothing listens, so nothing is lost either. The box
// ends with the cause, as the dialog's status bar shows it.
inline constexpr std::string_view kCannotListenBox = "Cannot wait for your opponent to connect.";
inline constexpr std::string_view kCannotListenStatus =
    "Connection Problem : Cannot wait for opponent!";
inline constexpr std::string_view kSentenceGap = "  ";

// Error numbers as Windows Sockets gives them, which players and peers have always seen.
struct WsaError {
  std::int16_t number;
  std::string_view description;
};
inline constexpr WsaError kWsaAccessDenied{10013, "Permission denied"};
inline constexpr WsaError kWsaMessageTooLong{10040, "Message too long"};
inline constexpr WsaError kWsaNotSupported{10045, "Operation not supported"};
inline constexpr WsaError kWsaAddressInUse{10048, "Address already in use"};
inline constexpr WsaError kWsaAddressNotAvailable{10049, "Cannot assign requested address"};
inline constexpr WsaError kWsaConnectionAborted{10053, "Software caused connection abort"};
inline constexpr WsaError kWsaConnectionReset{10054, "Connection reset by peer"};
inline constexpr WsaError kWsaNoBuffers{10055, "No buffer space available"};
inline constexpr WsaError kWsaTimedOut{10060, "Connection timed out"};
inline constexpr WsaError kWsaRefused{10061, "Connection refused"};
inline constexpr WsaError kWsaHostUnreachable{10065, "No route to host"};
inline constexpr WsaError kWsaHostNotFound{11001, "Host not found"};

// The chat window.
inline constexpr std::string_view kChatOnline = "Online";
inline constexpr std::string_view kChatDisconnected = "Disconnected";
inline constexpr std::string_view kSays = " says: ";
inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kInvalidMessageNote =
    "An invalid message from the opponent was ignored.";

// A fair game between two Keel War programs.
inline std::string PrivateGameText(std::string_view code) {
  return "This game is private. Your friend's window shows the same code: " + std::string(code);
}
inline constexpr std::string_view kFaultFalseAnswer =
    "The other program answered a shot falsely. The game is over.";
inline constexpr std::string_view kFaultBadOpening =
    "The other program's answer does not match the fleet it placed. The game is over.";
inline constexpr std::string_view kFaultIllegalFleet =
    "The other program placed a fleet that breaks the rules. The game is over.";
inline constexpr std::string_view kFaultUnannouncedSink =
    "The other program did not say that its ship was sunk. The game is over.";
inline constexpr std::string_view kFaultSilentDrop =
    "The other program left before its fleet could be checked. The game is over.";
inline constexpr std::string_view kFaultMalformed =
    "The other program sent a message that no fair game has. The game is over.";

// The Internet Game dialog.
inline constexpr std::string_view kHostWaitingText =
    "Keelwar is now waiting for your opponent to connect.   ";
inline constexpr std::string_view kHostPleaseWaitText = "Please wait...";
inline constexpr std::string_view kHostCannotListenText =
    "Keelwar cannot wait for your opponent to connect.";
inline constexpr std::string_view kStatusReady = "Ready.";
inline constexpr std::string_view kStatusListening = "Listening...";
inline constexpr std::string_view kStatusEnterIp = "Enter friends IP to join.";
inline constexpr std::string_view kStatusConnecting = "Connecting...";
inline constexpr std::string_view kStatusCanceled = "Canceled.";
inline constexpr std::string_view kNameCaption = "Name";
inline constexpr std::string_view kNamePrompt = "Enter PlayerName:";
inline constexpr std::string_view kHostDefaultName = "Player1";
inline constexpr std::string_view kJoinDefaultName = "Player2";

// The router, asked to forward the game port to the host while it listens.
inline constexpr std::string_view kMappingDescription = "Keel War";
inline constexpr int kLeaseSeconds = 3600;
// The whole attempt, discovery and requests, ends after this long.
inline constexpr int kRouterAttemptMs = 3000;
// When the router did not forward the port, the host panel says so, naming it.
inline std::string RouterRefusedText() {
  const std::string port = std::to_string(kGamePort);
  return "Your router did not open port " + port + ". Forward TCP port " + port +
         " to this computer by hand.";
}

// Games on the local network, announced and found through DNS-SD.
inline constexpr std::string_view kServiceType = "_keelwar._tcp";
inline constexpr std::string_view kGamesHeading = "Games on your network:";
inline constexpr std::string_view kLocalSearchUnavailable =
    "Local network search is not available.";

}  // namespace kw::net
