// What the chat window, the Internet Game dialog and the transport hand to the logic. Each
// event enters through the game's gate; the parts of the game that own each (ChatLog,
// InternetSession, HostingAndBrowsing) implement them, so these windows need
// no more of it.
#pragma once

#include <string_view>
#include <vector>

#include "net/LocalNetwork.h"
#include "ui/flow/EventGate.h"

namespace kw {

class ChatEvents {
 public:
  virtual EventGate& Gate() = 0;
  virtual void OnSend(std::string_view text) = 0;  // the chat window's "&Send"

 protected:
  ~ChatEvents() = default;
};

class InternetDialogEvents {
 public:
  virtual EventGate& Gate() = 0;
  virtual void OnHost() = 0;
  virtual void OnJoin() = 0;
  virtual void OnConnect() = 0;
  virtual void OnBack() = 0;
  virtual void OnCancel() = 0;  // also the dialog's close box
  // An entry of the found games chosen by click, Enter or Space: its index in the list shown.
  virtual void OnFoundGameChosen(int index) = 0;

 protected:
  ~InternetDialogEvents() = default;
};

// What the router and the local network's service discovery answer, each later than asked.
class LocalNetworkEvents {
 public:
  virtual EventGate& Gate() = 0;
  virtual void OnPortMapped(std::string_view externalAddress) = 0;
  virtual void OnPortNotMapped() = 0;  // no router, a refusal, or a lease that was lost
  // Every announcement resolved so far, the same game at each of its addresses.
  virtual void OnLocalGamesChanged(const std::vector<net::FoundGame>& found) = 0;
  virtual void OnLocalSearchUnavailable() = 0;

 protected:
  ~LocalNetworkEvents() = default;
};

// A dropped internet game that waits for the friend: the alarm that times its retries and its
// end, and the main window's two buttons while it waits.
class ReconnectionEvents {
 public:
  virtual EventGate& Gate() = 0;
  virtual void OnAlarm() = 0;
  virtual void OnTryNow() = 0;  // "Try Now"
  virtual void OnGiveUp() = 0;  // "Give Up"

 protected:
  ~ReconnectionEvents() = default;
};

class TransportEvents {
 public:
  virtual EventGate& Gate() = 0;
  virtual void TCPServerConnectionRequest() = 0;
  virtual void TCPClientConnect() = 0;
  virtual void TCPServerDataArrival(std::string_view text) = 0;
  virtual void TCPClientDataArrival(std::string_view text) = 0;
  virtual void TCPServerError(int number, std::string_view description) = 0;
  virtual void TCPClientError(int number, std::string_view description) = 0;

 protected:
  ~TransportEvents() = default;
};

}  // namespace kw
