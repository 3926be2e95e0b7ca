// The part of the program that speaks TCP: the transport and the machine's addresses, on Qt
// Network, and libsodium's digests and salts for a fair game. The program loads it from a library
// of its own when the first internet game needs it (Qt Network and what it brings cost the
// start-up some 1.5 ms and 1.4 MB); the tests link it.
#pragma once

#include <memory>
#include <string>

#include "ui/flow/Ports.h"

namespace kw {

class TransportEvents;

struct NetModule {
  // A transport on the game's port, handing its events to the logic.
  std::unique_ptr<Network> (*makeTransport)(TransportEvents& logic);
  // This machine's addresses as "Your IP" shows them, IPv4 first.
  std::string (*machineAddresses)();
  // SHA-256 and salts for a fair game: one for the whole run, kept by the module.
  FairCrypto& (*crypto)();
};

// The module as linked into this binary.
const NetModule& LinkedNetModule();

// The name of the library that holds it, beside the program, and the C name of its table.
inline constexpr const char* kNetModuleFile = "libkeelwar_net.so";
inline constexpr const char* kNetModuleEntry = "keelwar_net_module";

}  // namespace kw
