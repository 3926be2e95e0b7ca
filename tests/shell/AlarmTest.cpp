// The game's one alarm on a Qt timer: it rings once, through the gate, and a set or a cancel
// after it was set replaces or stops it, even when the ring already waits in the gate.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "net/flow/NetEvents.h"
#include "ui/shell/QtAlarm.h"

namespace kw::test {
namespace {

constexpr int kPatienceMs = 10'000;  // a guard against hanging, not a measure
// Long beside every alarm set here: a ring that was still to come has come after it.
constexpr int kAfterAllMs = 600;

class CountingReconnection final : public ReconnectionEvents {
 public:
  EventGate& Gate() override { return gate; }
  void OnAlarm() override { ++alarms; }
  void OnTryNow() override {}
  void OnGiveUp() override {}

  EventGate gate;
  int alarms = 0;
};

class AlarmTest : public ::testing::Test {
 protected:
  void SetUp() override { alarm.Attach(logic); }
  bool WaitForRings(int rings) {
    return QTest::qWaitFor([&] { return logic.alarms == rings; }, kPatienceMs);
  }
  // Runs `step` inside a handler of the gate, as if a box were up in it.
  void WhileBusy(const std::function<void()>& step) {
    const int before = logic.alarms;
    logic.gate.Run([&] {
      step();
      EXPECT_EQ(logic.alarms, before) << "held by the gate";
    });
  }
  // The alarm has rung, or the ring waits in the gate.
  bool WaitUntilRung() {
    return QTest::qWaitFor([&] { return !alarm.pending(); }, kPatienceMs);
  }

  CountingReconnection logic;
  shell::QtAlarm alarm;
};

TEST_F(AlarmTest, RingsOnceThroughTheGate) {
  alarm.Set(20);
  EXPECT_TRUE(alarm.pending());
  ASSERT_TRUE(WaitForRings(1));
  EXPECT_FALSE(alarm.pending());
  QTest::qWait(kAfterAllMs);
  EXPECT_EQ(logic.alarms, 1) << "once";

  // A ring while a handler runs waits for it to end.
  WhileBusy([&] {
    alarm.Set(0);
    ASSERT_TRUE(WaitUntilRung());
    EXPECT_EQ(logic.gate.pending(), 1u);
  });
  EXPECT_EQ(logic.alarms, 2);
}

TEST_F(AlarmTest, ACancelStopsIt) {
  alarm.Set(20);
  alarm.Cancel();
  EXPECT_FALSE(alarm.pending());
  QTest::qWait(kAfterAllMs);
  EXPECT_EQ(logic.alarms, 0);

  // Rung, but still in the gate when the core cancels it.
  WhileBusy([&] {
    alarm.Set(0);
    ASSERT_TRUE(WaitUntilRung());
    alarm.Cancel();
  });
  EXPECT_EQ(logic.alarms, 0);
  alarm.Cancel();  // nothing set: nothing happens
  QTest::qWait(50);
  EXPECT_EQ(logic.alarms, 0);
}

TEST_F(AlarmTest, ASetReplacesTheOneBefore) {
  struct Case {
    const char* what;
    int first, second;
  };
  const Case cases[] = {{"a sooner one", 300, 20}, {"a later one", 20, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logic.alarms = 0;
    alarm.Set(c.first);
    alarm.Set(c.second);
    ASSERT_TRUE(WaitForRings(1));
    QTest::qWait(kAfterAllMs);
    EXPECT_EQ(logic.alarms, 1) << "the first never rings";
  }

  // The ring of the one before already waits in the gate.
  logic.alarms = 0;
  WhileBusy([&] {
    alarm.Set(0);
    ASSERT_TRUE(WaitUntilRung());
    alarm.Set(20);
  });
  EXPECT_EQ(logic.alarms, 0);
  ASSERT_TRUE(WaitForRings(1));
  QTest::qWait(kAfterAllMs);
  EXPECT_EQ(logic.alarms, 1);
}

}  // namespace
}  // namespace kw::test
