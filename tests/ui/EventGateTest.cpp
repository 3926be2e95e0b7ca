/*
 * Checks when EventGate runs handlers that arrive while another is running, by the order in which
 * they write to a trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/flow/EventGate.h"

namespace kw {
namespace {

TEST(EventGate, EventsDuringAHandlerWaitForTheOutermostToReturnAndKeepTheirOrder) {
  EventGate gate;
  std::string trace;
  gate.Run([&] {
    trace += "a(";
    gate.Run([&] { trace += "b"; });
    gate.Run([&] {
      trace += "c(";
      gate.Run([&] { trace += "d"; });
      trace += ")";
    });
    EXPECT_EQ(gate.pending(), 2u);
    trace += ")";
  });
  // d arrives while c runs, so it waits until c has written its closing bracket.
  EXPECT_EQ(trace, "a()bc()d");
  EXPECT_FALSE(gate.busy());
}

TEST(EventGate, OpenWhileDeliversEventsDuringTheWait) {
  EventGate gate;
  std::string trace;
  gate.Run([&] {
    gate.Run([&] { trace += "queued "; });
    gate.OpenWhile([&] { gate.Run([&] { trace += "during "; }); });
    gate.Run([&] { trace += "after"; });
    trace += "end ";
  });
  // The handler already queued goes before the one raised during the wait.
  EXPECT_EQ(trace, "queued during end after");
}

}  // namespace
}  // namespace kw
