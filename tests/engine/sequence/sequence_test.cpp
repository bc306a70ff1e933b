/*
 * Checks the coroutines that components run over several frames: in which frame each wait ends,
 * and what stops a sequence or lets it live on. Actor offers small sequences that write the
 * current frame number into the shared marks, and the tests start them on a host, step the engine
 * and compare the numbers. A sequence runs at once up to its first wait that is not yet over, so
 * frame 0 can appear as well. 60 frames make a second.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/scene/stage.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The frames in which the sequences passed their marks.
std::vector<int> marks;

void Mark() { marks.push_back(Time::Frame()); }

class Actor : public Component {
 public:
  // The wait is taken by value, as the coroutine goes on after the caller's temporaries are gone.
  Sequence MarkAfter(Wait wait) {
    co_await std::move(wait);
    Mark();
  }

  Sequence MarkAfterSequence(Sequence inner) {
    co_await std::move(inner);
    Mark();
  }

  /// Does something to itself in its second step, and then marks before and after a wait.
  Sequence Suffer(std::function<void()> blow) {
    // Too long to be stored inside the string object itself. Comparing it with the member later
    // reads both the coroutine's own memory and that of the actor.
    const std::string local(100, 'x');
    co_await NextFrame();
    blow();
    // A sequence that ends at once costs no frame, so the mark after it still belongs to the step
    // that struck the blow.
    co_await EndAtOnce();
    if (local == belongings) Mark();
    co_await NextFrame();
    if (local == belongings) Mark();
  }

  Sequence EndAtOnce() { co_return; }

  Sequence Throw() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }

  std::string belongings = std::string(100, 'x');
};

class SequenceTest : public testing::Test {
 protected:
  // Marks are global, so those of an earlier test are dropped before this one begins.
  SequenceTest() { marks.clear(); }
  static Ref<Actor> MakeActor() { return Node::Create("actor")->AddComponent<Actor>(); }

  TestEngine engine;
  Ref<Actor> actor = MakeActor();
};

TEST_F(SequenceTest, WaitsEndInTheirFrames) {
  actor->Start(actor->MarkAfter(Until([] { return true; })));
  actor->Start(actor->MarkAfter(Seconds(0)));
  actor->Start(actor->MarkAfter(Until([] { return Time::Frame() >= 4; })));
  actor->Start(actor->MarkAfter(Seconds(0.3f)));
  actor->Start(actor->MarkAfter(Seconds(0.31f)));
  actor->Start(actor->MarkAfterSequence(actor->MarkAfter(Seconds(1))));
  engine.Step(100);
  // 0.3 seconds are 18 frames; 0.31 are 18.6, rounded up to 19. At 60 the inner sequence marks
  // first, and the outer follows in the same frame.
  EXPECT_THAT(marks, ElementsAre(0, 1, 4, 18, 19, 60, 60));
}

TEST_F(SequenceTest, TheEndOfTheFrameComesAfterDrawing) {
  // Started while the frame is being drawn, and still finished within it.
  engine.GetEngine().Step([&] { actor->Start(actor->MarkAfter(EndOfFrame())); });
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(SequenceTest, ATweenReachesOneAlsoInNoTime) {
  std::vector<float> steps;
  const auto note = [&steps](float progress) { steps.push_back(progress); };
  actor->Start(Tween(0, note));
  actor->Start(actor->MarkAfterSequence(Tween(2 * kFrameTime, note)));
  engine.Step(5);
  // With no time to fill, the tween reports 1 straight away. The one of two frames reports 0.5 and
  // 1, never 0.
  EXPECT_THAT(steps, ElementsAre(1, 0.5f, 1));
  EXPECT_THAT(marks, ElementsAre(2));
}

TEST_F(SequenceTest, ARunningStepAlwaysFinishes) {
  SequenceHandle handle;
  // They refer to the handle and the actor by reference, as both are set anew in each round; each
  // blow falls a frame after Start has returned the handle.
  const std::function<void()> blows[] = {
      [&] { handle.Stop(); },
      [&] { actor->StopAllSequences(); },
      [&] { actor->GetNode().SetActive(false); },
      [&] { actor->GetNode().SetActive(false), actor->GetNode().SetActive(true); },
      [&] { actor->GetNode().Destroy(); },
      [] { Stage::LoadScene("empty"); },
  };
  for (const auto& blow : blows) {
    actor = MakeActor();
    handle = actor->Start(actor->Suffer(blow));
    engine.Step(3);
    // Started in frame f, struck in f + 1, and read in f + 3: the one mark is that of the blow.
    // The mark due in f + 2 is missing, also where the actor was switched on again at once.
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre(Time::Frame() - 2));
    EXPECT_FALSE(handle.IsRunning());
    // Stopping what has already ended must do nothing.
    handle.Stop();
  }
}

TEST_F(SequenceTest, ItOutlivesItsObjectOnAnotherHost) {
  // The sequence belongs to one actor but runs on another, so destroying its own actor does not
  // stop it.
  MakeActor()->Start(actor->Suffer([&] { actor->GetNode().Destroy(); }));
  engine.Step(3);
  EXPECT_FALSE(actor);
  // The mark in frame 2 compares a member of the actor after its Ref has become empty, so the
  // object's memory has to last as long as the sequence.
  EXPECT_THAT(marks, ElementsAre(1, 2));
}

TEST_F(SequenceTest, WaitingForAnothersSequenceDoesNotOwnIt) {
  const Ref<Actor> other = MakeActor();
  const SequenceHandle ending = other->Start(other->MarkAfter(Seconds(0.1f)));
  const SequenceHandle stopped = other->Start(other->MarkAfter(Seconds(9)));
  // Stopping the one who waits must leave the awaited sequence running, which then still marks in
  // frame 6.
  actor->Start(actor->MarkAfter(Wait::For(ending))).Stop();
  actor->Start(actor->MarkAfter(Wait::For(ending)));
  actor->Start(actor->MarkAfter(Wait::For(stopped)));
  // An empty handle counts as ended, and the wait is over in the next frame.
  actor->Start(actor->MarkAfter(Wait::For({})));
  engine.Step(10);
  other->GetNode().SetActive(false);
  engine.Step(10);
  // The 6 comes from the sequence itself and from its second waiter. Switching off the other host
  // after frame 10 ends the long one without a mark, and its waiter goes on in 11.
  EXPECT_THAT(marks, ElementsAre(1, 6, 6, 11));
}

TEST_F(SequenceTest, AnInactiveHostStartsNothing) {
  actor->GetNode().SetActive(false);
  EXPECT_FALSE(actor->Start(actor->MarkAfterSequence({})).IsRunning());
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(SequenceTest, AnExceptionEndsTheWholeSequenceAndNoOther) {
  // The exception passes from the inner sequence to the outer one, whose mark therefore never
  // comes.
  const SequenceHandle failing = actor->Start(actor->MarkAfterSequence(actor->Throw()));
  const Ref<Actor> doomed = MakeActor();
  // The condition fails once the actor it asks about is destroyed; this too ends just the one
  // sequence.
  actor->Start(actor->MarkAfter(Until([doomed] { return doomed->belongings.empty(); })));
  actor->Start(actor->MarkAfter(Seconds(0.05f)));
  doomed->GetNode().Destroy();
  engine.Step(5);

  EXPECT_FALSE(failing.IsRunning());
  // 0.05 seconds are 3 frames: the third sequence on the same actor is not disturbed by the two
  // failures.
  EXPECT_THAT(marks, ElementsAre(3));
  ExpectProblem("Actor of 'actor': tripped");
  ExpectProblem("empty Ref<Actor>");
}

}  // namespace
}  // namespace grubbin
