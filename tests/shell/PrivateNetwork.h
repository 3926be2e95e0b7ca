// The shell tests run in a network namespace of their own with only loopback, so that a host
// asking the router, an announcement or a join never sends a packet off this machine. Making
// one needs root; without it, every test that listens or connects skips.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kw::test {

// Enters a new network namespace with loopback up and checks that no link or route leads
// anywhere else. Call first in main, before any thread starts: a namespace is the calling
// thread's, and threads made later inherit it.
void EnterPrivateNetwork();

// Empty when the tests run in a private network; else why not.
const std::string& WhyNotPrivate();

// Whether this namespace has a link or a route past loopback, and which.
std::string LinksPastLoopback();

}  // namespace kw::test

// For a test that listens or connects: it skips unless it runs in the private network.
#define KW_NEEDS_PRIVATE_NETWORK()                                                        \
  do {                                                                                    \
    if (!::kw::test::WhyNotPrivate().empty()) GTEST_SKIP() << ::kw::test::WhyNotPrivate(); \
  } while (false)
