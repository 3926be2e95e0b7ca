// Loads the network module from its library beside the program (net/shell/NetModule.h).
#pragma once

namespace kw {
struct NetModule;
namespace shell {

// Null, with a warning naming the library and the cause, when it cannot be loaded.
const NetModule* LoadNetModuleBesideProgram();

}  // namespace shell
}  // namespace kw
