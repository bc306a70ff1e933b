/*
 * Covers the services as a game reaches them, through the static getters of `Services`, which need
 * a living `Services` or `Engine` behind them. Completions tie a callback to an owner and run it
 * on a later frame, so many tests step the engine and then look at what was recorded. Others swap
 * in fakes, or change environment variables and programs to see how the desktop side reacts.
 */
#include "engine/services/services.h"

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/stage.h"
#include "engine/services/placeholder_adverts.h"
#include "engine/text/text.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  // The old value is copied before it is replaced, as `setenv` may invalidate the pointer that
  // `getenv` gave. Only the pointer to the name is kept, so the name has to outlive this object.
  Variable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, not left empty.
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Records how each advert ended, in order: true for watched to the end, false for cut short or
// refused.
struct Viewer : Component {
  void Watch() { Services::GetAdverts().ShowRewardedVideo({this, &Viewer::OnEnded}); }
  void OnEnded(bool completed, const std::string&) { endings.push_back(completed); }

  std::vector<bool> endings;
};

TEST(Completion, ComesAFrameLaterUnlessItsOwnerIsGoneAndOutlivesAFailingNeighbour) {
  TestEngine engine;
  const Ref<Node> owner = Node::Create("Owner");
  const Ref<Node> doomed = Node::Create("Doomed");
  std::vector<int> frames;
  // One completion can be posted more than once, and each post runs the callback again.
  const Completion<> note(owner, [&] { frames.push_back(Time::Frame()); });

  // Posted ahead of `note` for the same frame, so its exception must neither leave `Step` nor keep
  // `note` from running.
  Completion<>(owner, [] { throw std::runtime_error("slipped"); }).Post();
  note.Post();
  // Runs in frame 1, so what it posts is due in frame 2. The owner of the inner completion is
  // destroyed before that, and its callback must be dropped.
  Completion<>(owner, [&] {
    note.Post();
    Completion<>(doomed, [] { ADD_FAILURE() << "ran without its owner"; }).Post();
    doomed->Destroy();
  }).Post();
  // One without a callback may be posted, and nothing happens.
  Completion<>().Post();
  engine.Step(3);

  EXPECT_THAT(frames, ElementsAre(1, 2));
  ExpectProblem("slipped");
}

TEST(PlaceholderAdverts, CountsDownToItsRewardAndIsCutShortByASceneLoad) {
  TestEngine engine;
  const Ref<Viewer> viewer = Node::Create("Viewer")->AddComponent<Viewer>();
  // The viewer has to survive the scene load below to hear that its last advert was cut short.
  viewer->GetNode().KeepAcrossScenes();
  Services::GetAdverts().Initialise();

  viewer->Watch();
  const Ref<Text> countdown = Stage::Find("Countdown")->GetComponent<Text>();
  EXPECT_EQ(countdown->text, "4");
  EXPECT_FALSE(Services::GetAdverts().IsRewardedVideoAvailable());
  // A second request while an advert is showing ends at once as not completed, which is the first
  // `false` in the list, and leaves the countdown running.
  viewer->Watch();
  // Stops one frame short of the full time, so the single step after it shows the exact frame of
  // the reward.
  engine.Step(static_cast<int>(PlaceholderAdverts::kSeconds * kFramesPerSecond) - 1);
  EXPECT_EQ(countdown->text, "1");
  EXPECT_THAT(viewer->endings, ElementsAre(false));
  engine.Step();
  EXPECT_THAT(viewer->endings, ElementsAre(false, true));
  EXPECT_FALSE(countdown);

  viewer->Watch();
  // Loading a scene takes the running advert away, and its viewer is told `false` rather than
  // nothing.
  engine.LoadScene("empty");
  engine.Step();
  EXPECT_THAT(viewer->endings, ElementsAre(false, true, false));
  EXPECT_TRUE(Services::GetAdverts().IsRewardedVideoAvailable());
}

TEST(Services, ReplacementsAreUsedAndPumpedAndOutliveTheRun) {
  // Declared outside the inner block, so the fakes outlive the first engine and can be handed to a
  // second one.
  const FakeServices fakes;
  fakes.cloud->frames = 3;
  fakes.adverts->cancelled = true;
  fakes.store->failCommitNumber = 2;
  {
    Engine engine({.services = {.replacements = fakes.Set()}});
    const Ref<Viewer> viewer = Node::Create("Viewer")->AddComponent<Viewer>();
    int signedInAt = 0;
    Services::GetCloud().SignIn({viewer, [&](bool) { signedInAt = Time::Frame(); }});
    Services::GetAdverts().Initialise();
    viewer->Watch();
    // Five frames go past the third, where the sign-in is due; the fake gets its frames only if
    // the engine pumps it.
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    EXPECT_EQ(signedInAt, 3);
    EXPECT_THAT(viewer->endings, ElementsAre(false));

    Services::GetStore().Set("coins", "1");
    EXPECT_TRUE(Services::GetStore().Commit());
    Services::GetStore().Set("coins", "2");
    EXPECT_FALSE(Services::GetStore().Commit());
  }
  // The engine of the block above is gone, and with it the access to services.
  EXPECT_THROW(Services::GetStore(), std::logic_error);

  fakes.Restart();
  const Engine engine({.services = {.replacements = fakes.Set()}});
  // The second commit was made to fail, so the "2" never reached the part of the store that
  // survives a restart.
  EXPECT_EQ(Services::GetStore().Get("coins"), "1");
  EXPECT_FALSE(Services::GetCloud().IsSignedIn());
}

TEST(Analytics, EventsGoToTheLog) {
  const Services services({});
  const LogCapture log;
  Services::GetAnalytics().SendEvent("playerDied", {{"chamber", "cave"}, {"byThis", "null"}});
  EXPECT_EQ(log.Count(R"(playerDied chamber="cave" byThis="null")"), 1);
}

TEST(Desktop, TheLanguageComesFromTheHighestLocaleVariable) {
  using enum SystemLanguage;
  // An empty variable counts as not set, so the next one decides. "kok_IN" must not pass for
  // Korean by its first two letters, the region tells the two kinds of Chinese apart, and "C" in
  // the highest variable gives English although LANG names another language.
  const struct {
    const char *all, *messages, *lang;
    SystemLanguage language;
  } cases[] = {
      {"", "", "", English},
      {"", "", "de_AT.UTF-8", German},
      {"", "", "es@euro", Spanish},
      {"", "", "kok_IN", English},
      {"", "", "zh_SG", ChineseSimplified},
      {"", "zh_HK.UTF-8", "de_DE", ChineseTraditional},
      {"pt_PT", "ja_JP", "de_DE", Portuguese},
      {"C", "", "uk_UA", English},
  };
  // Made once, before the variables change, so `Language()` has to read the environment at each
  // call.
  const Services services({});
  for (const auto& test : cases) {
    const Variable all("LC_ALL", test.all), messages("LC_MESSAGES", test.messages), lang("LANG", test.lang);
    EXPECT_EQ(Services::GetDesktop().Language(), test.language) << test.all << '/' << test.messages << '/' << test.lang;
  }
}

TEST(Desktop, OnlyAWebAddressReachesTheBrowserAndAsOneUntouchedArgument) {
  const TempFolder programs;
  const std::filesystem::path pipe = programs.Path() / "opened";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  programs.Write("xdg-open", fmt::format("#!/bin/sh\nprintf '%s:%s\\n' $# \"$1\" > '{}'\n", pipe.string()));
  std::filesystem::permissions(programs.Path() / "xdg-open", std::filesystem::perms::owner_all);
  const Variable path("PATH", programs.Path());
  const Services services({});
  const LogCapture log;

  for (const char* other : {"", "--help", "file:///etc/passwd"}) Services::GetDesktop().OpenWebAddress(other);
  EXPECT_EQ(log.Count("is not a web address"), 3);

  // A shell would split this at the space and the semicolon and run the part in brackets.
  Services::GetDesktop().OpenWebAddress("https://example.org/a b;$(exit)");
  // Still the three lines from before, so the start was not reported as failed. It is checked
  // before the pipe is opened, which would wait forever if no program had been started.
  ASSERT_EQ(log.lines.size(), 3u);
  std::string opened;
  std::ifstream reader(pipe);
  std::getline(reader, opened);
  EXPECT_EQ(opened, "1:https://example.org/a b;$(exit)");
}

TEST(ServiceSettings, TheDataFolderFollowsTheDesktopConvention) {
  const Variable home("HOME", "/home/ann");
  // A relative XDG_DATA_HOME is ignored like an empty one, and the folder below HOME is used.
  for (const auto& [dataHome, folder] : {std::pair{"/data", "/data/grubbin"},
                                         {"", "/home/ann/.local/share/grubbin"},
                                         {"relative", "/home/ann/.local/share/grubbin"}}) {
    const Variable variable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(ServiceSettings::DefaultDataFolder(), folder);
  }
}

}  // namespace
}  // namespace grubbin
