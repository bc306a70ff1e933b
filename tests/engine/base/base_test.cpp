/*
 * Exercises the small helpers the engine rests on: number parsing, splitting, scoped values, a
 * worker thread, colours, names, curves, random ranges and affine transforms. Outside the worker
 * tests these are plain calls compared with known answers. The worker tests share local variables
 * between two threads without a lock. They rely on promises, or on stopping the worker, to make
 * sure its writes are done before the test thread reads them.
 */
#include <future>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/names.h"
#include "engine/base/random.h"
#include "engine/base/scoped_value.h"
#include "engine/base/strings.h"
#include "engine/base/worker.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

// The gap before 3 leaves 1 and 2 as numbers without an enumerator, which the lookup by number has
// to refuse.
enum class Mood { Calm, Cross = 3 };

TEST(Strings, NumbersMustBeWholeTextsThatFit) {
  EXPECT_EQ(TryParseInt("-12"), -12);
  EXPECT_EQ(TryParseFloat("0.25"), 0.25f);
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* bad : {"", "1x", " 1", "1.5", "2147483648"}) EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
  // The C library's own parsing takes "nan" and "inf", so they need refusing here, and 1e99 lies
  // beyond the largest float, about 3.4e38.
  for (const char* bad : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_EQ(TryParseFloat(bad), std::nullopt) << bad;
  EXPECT_EQ(TryParseUnsigned("18446744073709551615"), UINT64_MAX);
  // The last one is 2 to the power 64, one above UINT64_MAX. A sign is refused even where the
  // number would fit.
  for (const char* bad : {"-5", "+5", "18446744073709551616"}) EXPECT_EQ(TryParseUnsigned(bad), std::nullopt) << bad;
}

TEST(Strings, SplitKeepsEmptyParts) { EXPECT_THAT(Split(":a::", ':'), ElementsAre("", "a", "", "")); }

// Scopes nest, and a scope left by a fault still gives the old value back.
TEST(ScopedValue, GivesBackWhatTheVariableHadHoweverItsScopeEnds) {
  std::string mode = "world";
  {
    const ScopedValue outer(mode, std::string("interface"));
    EXPECT_EQ(mode, "interface");
    {
      const ScopedValue inner(mode, std::string("menu"));
      EXPECT_EQ(mode, "menu");
    }
    EXPECT_EQ(mode, "interface");
    // Unwinding destroys the inner scope before the exception is caught, so what comes back is
    // "interface", the value that scope replaced, and not the outermost "world".
    EXPECT_THROW(
        {
          const ScopedValue failing(mode, std::string("broken"));
          throw std::runtime_error("fault");
        },
        std::runtime_error);
    EXPECT_EQ(mode, "interface");
  }
  EXPECT_EQ(mode, "world");
}

TEST(Worker, RunsTasksInTheirOrderOnAThreadOfItsOwn) {
  Worker worker;
  std::vector<std::thread::id> ranOn;
  std::promise<void> done;
  for (int i = 0; i < 3; ++i) worker.Add([&ranOn](std::string&) { ranOn.push_back(std::this_thread::get_id()); });
  // Held up until all are added, so that the one put first runs before those added earlier.
  std::promise<void> added;
  // share() makes the capture copyable, which a plain future is not.
  worker.Add([held = added.get_future().share()](std::string&) { held.wait(); });
  std::vector<int> order;
  worker.Add([&order](std::string&) { order.push_back(1); });
  worker.Add([&order, &done](std::string&) {
    order.push_back(2);
    done.set_value();
  });
  // Whether the worker already waits in the held task or has yet to reach it, this one still comes
  // before 1 and 2.
  worker.Add(Worker::Order::First, [&order](std::string&) { order.push_back(0); });
  added.set_value();
  // The task that sets this is the last in the queue, so by now the writes to both vectors are
  // finished.
  done.get_future().wait();
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
  ASSERT_EQ(ranOn.size(), 3u);
  EXPECT_NE(ranOn[0], std::this_thread::get_id());
}

// Once it has run every task there was, the thread runs its idle task, and runs it again only after more tasks.
TEST(Worker, RunsItsIdleTaskOnItsThreadEachTimeItRunsOutOfTasks) {
  std::vector<std::string> log;
  std::thread::id idleOn;
  std::promise<void> firstIdle;
  // Declared after what its idle task captures, so the worker is destroyed before those variables
  // are.
  Worker worker([&](std::string&) {
    if (log.empty() || log.back() != "idle") idleOn = std::this_thread::get_id();
    log.emplace_back("idle");
    // The third entry is the idle run after "1" and "2". The log only grows, so the promise is set
    // once; setting it twice would throw.
    if (log.size() == 3) firstIdle.set_value();
  });
  std::promise<void> added;
  worker.Add([held = added.get_future().share(), &log](std::string&) {
    held.wait();
    log.emplace_back("1");
  });
  worker.Add([&log](std::string&) { log.emplace_back("2"); });
  added.set_value();
  // A time limit turns an idle task that does not run into a failure instead of a hang.
  ASSERT_EQ(firstIdle.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  std::promise<void> third;
  worker.Add([&](std::string&) {
    log.emplace_back("3");
    third.set_value();
  });
  third.get_future().wait();
  // The promise is set while task 3 is still running, so the idle run after it is known to be in
  // the log only once the worker has stopped.
  worker.Stop();
  EXPECT_THAT(log, ElementsAre("1", "2", "idle", "3", "idle"));
  EXPECT_NE(idleOn, std::this_thread::get_id());
}

// What a task finds wrong, or throws, is reported on the main thread, and the tasks after it still run.
TEST(Worker, ReportsWhatItsTasksFindWrongOrThrowOnTheMainThread) {
  Worker worker;
  worker.Add([](std::string& problem) { problem = "a drawing is broken"; });
  worker.Add([](std::string&) { throw std::runtime_error("out of pixels"); });
  std::promise<void> done;
  worker.Add([&done](std::string&) { done.set_value(); });
  done.get_future().wait();
  worker.Stop();
  worker.ReportProblems();
  ExpectProblem("a drawing is broken");
  ExpectProblem("out of pixels");
}

TEST(Color, HexRoundTrips) {
  EXPECT_EQ(Color::FromHex("#82d743")->ToHex(), "82D743FF");
  EXPECT_EQ(Color::FromHex("00000080")->ToHex(), "00000080");
  // "-12345" has six characters, so checking the length alone would let it through.
  for (const char* bad : {"", "12345", "GG0000", "-12345"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(Names, EnumeratorsAndClassesAreNamed) {
  EXPECT_EQ(EnumName(Mood::Cross), "Cross");
  EXPECT_EQ(EnumFromName<Mood>("Calm"), Mood::Calm);
  EXPECT_EQ(EnumFromName<Mood>(""), std::nullopt);
  EXPECT_EQ(EnumFromNumber<Mood>(2), std::nullopt);
  EXPECT_EQ(TypeName<Curve>(), "Curve");
}

TEST(Curve, PassesThroughItsPointsWithoutOvershooting) {
  const Curve curve{{0, 0}, {0.1f, 0.95f}, {0.5f, 1}, {1, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.95f);
  // The tolerance allows about 0 to 1, the range of the points' own heights, and x also runs past
  // both ends of the curve.
  for (float x = -1; x < 2; x += 0.01f) EXPECT_THAT(curve.Evaluate(x), testing::FloatNear(0.5f, 0.5001f)) << x;
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Curve::Arc().Evaluate(0.5f), 1);
  EXPECT_THROW((Curve{{1, 0}, {1, 1}}), std::invalid_argument);
}

TEST(Random, WholeRangesLeaveOutTheirUpperEnd) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Affine, InvertsAlsoWhenAnAxisIsFlat) {
  const Affine mirrored = Affine::From({3, 4}, 30, {-2, 0.5f});
  EXPECT_LT(Distance(mirrored.InversePoint(mirrored.Point({1, 2})), {1, 2}), 1e-5f);
  // On the flat axis there is nothing to divide by, so it gives 0, while the other gives (5 - 1) /
  // 2 = 2.
  EXPECT_EQ(Affine::From({1, 1}, 0, {2, 0}).InversePoint({5, 9}), Vec2(2, 0));
  EXPECT_EQ(Normalized({0, 0}), Vec2(0));
}

}  // namespace
}  // namespace grubbin
