/*
 * Checks the life of nodes and components: when hooks run, how scenes are loaded and copied, how
 * transforms, events and screen sizes behave, and that a new engine starts afresh. Helper
 * components write what happens to them into one shared journal, and the tests take it and compare
 * its order. Taking it also empties it, so each comparison covers only what came since the last.
 * Frames pass only when a test calls Step, which lets it tell immediate effects from deferred
 * ones.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Witness : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("friend", companion);
    fields("friends", companions);
  }
  // The count shows how much of a scene exists when the first hook runs.
  void OnCreated() override { Note(fmt::format("created, sees {}", Stage::FindAllOfType<Witness>().size())); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstActive() override { Note("first"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  // Naming the companion uses its Ref, so this shows whether the companion can still be reached at
  // this point.
  void OnDestroyed() override { Note(companion ? "destroyed beside " + companion->Name() : "destroyed"); }

  Ref<Witness> companion;
  std::vector<Ref<Node>> companions;

 private:
  void Note(const std::string& what) const { journal.push_back(Name() + " " + what); }
};

class Stepper : public Component {
 public:
  void Update() override { step(); }
  // By default a step writes the node's name; tests put their own function in its place.
  std::function<void()> step = [this] { journal.push_back(Name()); };
};

class EarlyStepper : public Stepper {
 public:
  // A lower priority steps first, whatever the age.
  static constexpr int kStepPriority = -1;
};

class Placer : public Component {
 public:
  void OnEnabled() override { Note("enabled"); }
  void OnFirstActive() override { Note("first"); }
  // Writes the width found while the hook runs, so the journal tells which size each call belonged
  // to.
  void OnScreenResized() override { Note(fmt::format("placed for {}", Screen::Width())); }

 private:
  void Note(const std::string& what) const { journal.push_back(Name() + " " + what); }
};

class EarlyPlacer : public Placer {
 public:
  static constexpr int kStepPriority = -1;
};

class SceneTest : public testing::Test {
 protected:
  // The journal is global and outlives a test, so leftovers of the one before must go. The engine
  // is already built when this runs.
  SceneTest() { journal.clear(); }

  TestEngine engine{{{"Scenes/pair.yaml", R"(
children:
  A: {components: {Witness: {friend: ../B}}}
  B: {components: {Witness: {}}}
)"},
                     {"Family.yaml", R"(
components: {Witness: {friend: Child, friends: [Child, /Stranger]}}
children:
  Child: {position: [1, 2, 3], active: false, components: {Witness: {friend: ..}}}
)"},
                     {"Stranger.yaml", "{}"}},
                    RegistryOf<Witness>()};
};

// A node is created and enabled at once, but OnFirstActive waits for the first step, and the first
// fixed update comes only in the second.
TEST_F(SceneTest, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<Node> node = Node::Create("A");
  node->AddComponent<Witness>();
  engine.Step(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("A created, sees 1", "A enabled", "A first", "A update", "A late", "A fixed",
                                         "A update", "A late"));
  node->Destroy();
  // A second call before the end of the frame changes nothing: each of the last hooks still runs
  // once.
  node->Destroy();
  // The node stays usable until the end of the next step, in which it is still updated.
  EXPECT_TRUE(node);
  engine.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A fixed", "A update", "A late", "A disabled", "A destroyed"));
  EXPECT_FALSE(node);
}

TEST_F(SceneTest, StepsGoByPriorityThenAgeAndWhatIsNewWaitsAFrame) {
  const Ref<Node> old = Node::Create("old");
  old->AddComponent<Stepper>();
  old->SetActive(false);
  const Ref<Stepper> maker = Node::Create("maker")->AddComponent<Stepper>();
  // Makes two steppers in the middle of a step and then switches itself off, so that it acts only
  // once.
  maker->step = [maker] {
    Node::Create("early")->AddComponent<EarlyStepper>();
    Node::Create("young")->AddComponent<Stepper>();
    maker->SetEnabled(false);
  };
  engine.Step();
  // Neither newcomer steps in the frame in which it was made.
  EXPECT_THAT(TakeJournal(), IsEmpty());
  engine.Step();
  old->SetActive(true);
  engine.Step();
  // The second step gives early and young. In the third, old comes before young although it was
  // activated later: age counts from creation.
  EXPECT_THAT(TakeJournal(), ElementsAre("early", "young", "early", "old", "young"));
}

TEST_F(SceneTest, AStaleRefCostsOneStepAndNeverSeesALaterObject) {
  const Ref<Node> gone = Node::Create("gone");
  gone->Destroy();
  engine.Step();
  // The nodes made after the destruction could take the place of the old one; the Ref must still
  // count as empty. The parent is there for the path in the report.
  Node::Create("user", Node::Create("top"))->AddComponent<Stepper>()->step = [gone] { gone->SetActive(false); };
  Node::Create("bystander")->AddComponent<Stepper>();
  engine.Step();

  EXPECT_EQ(gone, nullptr);
  // The exception ends only the step of the component that threw; the next one runs as usual.
  EXPECT_THAT(TakeJournal(), ElementsAre("bystander"));
  ExpectProblem("Stepper of 'top/user': use of an empty Ref<Node>");
}

TEST_F(SceneTest, ALoadEndsTheOldSceneBuildsAllOfTheNewAndKeepsWhatAsksFor) {
  engine.LoadScene("pair");
  // Placed under a node of the scene that is about to end, and so has to be freed from it to
  // survive.
  const Ref<Node> kept = Node::Create("kept", Stage::Find("A"));
  kept->KeepAcrossScenes();
  // Drops the notes of the first load; the two "disabled" below come from SetActive, as a load
  // does not disable again what is inactive.
  TakeJournal();
  Stage::Find("A")->SetActive(false);
  Stage::Find("B")->SetActive(false);

  engine.LoadScene("PAIR");
  // A still reaches B in its last hook, so nothing may be freed before those hooks have run. In
  // the new scene both are created before either is enabled, which is why A already sees 2.
  EXPECT_THAT(TakeJournal(), ElementsAre("A disabled", "B disabled", "A destroyed beside B", "B destroyed",
                                         "A created, sees 2", "B created, sees 2", "A enabled", "B enabled"));
  ASSERT_TRUE(kept);
  // Active although its former parent was switched off: it no longer hangs below A.
  EXPECT_TRUE(kept->IsActiveInHierarchy());

  engine.LoadScene("nowhere");
  ExpectProblem("there is no scene 'nowhere'");
  // A scene that does not exist is reported and leaves the present one standing.
  EXPECT_TRUE(Stage::Find("A"));
}

TEST_F(SceneTest, ABackgroundLoadHoldsUntilItIsLetIn) {
  const auto load = Stage::LoadSceneInBackground("pair");
  load->allowActivation = false;
  engine.Step(5);
  // Held at kReady however many frames pass; one step after permission is enough to enter.
  EXPECT_EQ(load->progress, BackgroundLoad::kReady);
  EXPECT_EQ(Stage::SceneName(), "");
  load->allowActivation = true;
  engine.Step();
  EXPECT_EQ(Stage::SceneName(), "pair");
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndItsInactivePartsAreCreatedLater) {
  const Ref<Witness> first = Instantiate(Resources::Load<Witness>("family"));
  // The copy is put below its own original. It must not contain itself, hence the single child
  // expected further down.
  const Ref<Witness> second = Instantiate(first, &first->GetNode());
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Family created, sees 1", "Family enabled", "Family created, sees 2", "Family enabled"));

  const Ref<Node> child = second->GetNode().Find("Child");
  EXPECT_EQ(second->GetNode().ChildCount(), 1);
  // References within the copied tree are turned to the copy, in both directions, while /Stranger
  // goes on meaning the shared template.
  EXPECT_EQ(second->companion, child->GetComponent<Witness>());
  EXPECT_EQ(second->companion->companion, second);
  EXPECT_THAT(second->companions, ElementsAre(child, Resources::LoadTemplate("Stranger")));
  EXPECT_EQ(child->LocalPosition3(), Vec3(1, 2, 3));

  child->SetActive(true);
  // Its creation was put off until now. It sees the two Family nodes and itself; the child of the
  // first is still inactive and not counted.
  EXPECT_THAT(TakeJournal(), ElementsAre("Child created, sees 3", "Child enabled"));
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndBearZeroScales) {
  const Ref<Node> parent = Node::Create("parent");
  const Ref<Node> child = Node::Create("child");
  child->SetPosition3({4, 2, 7});
  parent->SetPosition3({2, 2, 5});
  parent->SetLocalScale({-2, 1});
  child->SetParent(parent);
  // The child keeps its place in the world: (4 - 2) / -2 = -1 in x, 0 in y, and 7 - 5 = 2 in z,
  // which the scale leaves alone.
  EXPECT_EQ(child->LocalPosition3(), Vec3(-1, 0, 2));
  EXPECT_EQ(child->Scale(), Vec2(1));

  parent->SetLocalRotation(90);
  // The local -1 times the scale -2 gives 2 to the right, turned by 90 degrees 2 upwards, and
  // added to (2, 2) this makes (2, 4).
  EXPECT_LT(Distance(child->Position(), {2, 4}), 1e-5f);
  parent->SetLocalScale(0);
  child->SetPosition({9, 9});
  // Under a zero scale every local position lands on the parent, so the request for (9, 9) cannot
  // be met, but must not yield infinities either.
  EXPECT_EQ(child->Position(), Vec2(2, 2));
  // A node may not hang below its own descendant.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AnEventBearsChangesDuringItsDispatch) {
  const Ref<Node> a = Node::Create("a");
  const Ref<Node> b = Node::Create("b");
  const Ref<Node> c = Node::Create("c");
  Event<int> event;
  // The inner function holds the name by value, as it is called long after this one has returned.
  const auto note = [](std::string name) { return [name](int n) { journal.push_back(name + std::to_string(n)); }; };
  // Removes itself while it runs, and adds enough listeners to make a growing list move. The text,
  // too long to be stored inside the string object, is read afterwards to show that the running
  // function is still whole.
  event.Add(a, [&, text = std::string(100, 'a')](int) {
    event.RemoveAllOf(a);
    event.RemoveAllOf(b);
    for (int i = 0; i < 20; ++i) event.Add(c, [](int) {});
    event.Add(a, note("new"));
    journal.push_back(text.substr(99));
  });
  event.Add(b, note("b"));
  event.Add(c, note("c"));

  event(1);
  c->Destroy();
  engine.Step();
  event(2);
  // In the first call b is already removed and "new" not yet due. By the second, c has been
  // destroyed and its listeners with it.
  EXPECT_THAT(TakeJournal(), ElementsAre("a", "c1", "new2"));
}

TEST_F(SceneTest, ANewScreenSizeReachesWhatHasStartedInStepOrderAndWhatStartsLaterAtItsStart) {
  Node::Create("old")->AddComponent<Placer>();
  const Ref<Node> hidden = Node::Create("hidden");
  hidden->AddComponent<Placer>();
  Node::Create("early")->AddComponent<EarlyPlacer>();
  engine.Step(2);
  // It has already started, so it is still told of new sizes while inactive.
  hidden->SetActive(false);
  Node::Create("late")->AddComponent<Placer>();
  TakeJournal();

  Screen::Set(800, 600);
  // The same size again is no change and causes no second round.
  Screen::Set(800, 600);
  Screen::Set(1000, 600);
  engine.Step();
  // The notes for 800 show that the first change was passed on before the next came. Late had not
  // started, so it hears only the size in force at its start.
  EXPECT_THAT(TakeJournal(), ElementsAre("early placed for 800", "old placed for 800", "hidden placed for 800",
                                         "early placed for 1000", "old placed for 1000", "hidden placed for 1000",
                                         "late first", "late placed for 1000"));
  engine.Step();
  hidden->SetActive(true);
  // Nothing is placed again: it got the last size while it was hidden.
  EXPECT_THAT(TakeJournal(), ElementsAre("hidden enabled"));
}

TEST(Engine, ANewRunStartsFromNothing) {
  // Static, so the variable itself outlives both engines; only its value goes back to 7 for each.
  static PerRun<int> counter{7};
  for (int run = 0; run < 2; ++run) {
    TestEngine engine;
    EXPECT_EQ((*counter)++, 7);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_THAT(Stage::TopNodes(), IsEmpty());
    // Keeping a node carries it over scenes, not into the next engine.
    Node::Create("kept")->KeepAcrossScenes();
    engine.Step();
  }
}

}  // namespace
}  // namespace grubbin
