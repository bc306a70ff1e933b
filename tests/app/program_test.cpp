// These start the real program, as a player or a script would.
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/math.h"
#include "engine/host/build_info.h"
#include "engine/services/sqlite_store.h"
#include "support/files.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  /// A run of the program, whose standard output and error are read together.
  class Run {
   public:
    /// `shellSetup` is run first, by the shell that then becomes the program.
    explicit Run(const std::string& command, std::string_view shellSetup = "")
        : pipe_(popen(fmt::format("{} echo $$; exec {} 2>&1", shellSetup, command).c_str(), "r")) {
      pid_ = std::stoi(ReadLine());
    }

    void ReadUntil(std::string_view text) {
      while (!std::feof(pipe_) && output.find(text) == std::string::npos) output += ReadLine();
    }
    void Signal(int signal) const { kill(pid_, signal); }
    int Finish() {
      while (!std::feof(pipe_)) output += ReadLine();
      const int status = pclose(pipe_);
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

   private:
    std::string ReadLine() {
      std::array<char, 1024> line{};
      return std::fgets(line.data(), line.size(), pipe_) ? line.data() : "";
    }

    std::FILE* pipe_;
    int pid_;
  };

  /// Where a run starts: with no display unless one is named, after the shell has run `shellSetup`, and with the
  /// variables of `environment` over the usual ones.
  struct Surroundings {
    std::string display;
    std::string shellSetup;
    std::string environment;
  };

  Run Start(const std::string& arguments, const Surroundings& around = {}) const {
    const std::string displays = around.display.empty() ? "-u DISPLAY" : "DISPLAY=" + around.display;
    return Run(fmt::format("env -u WAYLAND_DISPLAY {0} XDG_RUNTIME_DIR='{1}' XDG_DATA_HOME='{1}' {2} '{3}' {4}",
                           displays, home.Path().string(), around.environment,
                           (BuildInfo::BuildFolder() / "grubbin").string(), arguments),
               around.shellSetup);
  }

  std::string FileText(const std::string& name) const { return ContentsOf(home.Path() / name); }

  TempFolder home;
};

/// A display of its own in memory, for a run with a real window, gone with this. It never resets: a server resets
/// when its last client leaves, as each look at its windows does, and hangs up on a window asked for meanwhile.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : server_(
            popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null", "r")) {
    pid_ = std::stoi(ReadLine(server_));
    const std::string number = ReadLine(server_);
    if (number.empty()) throw std::runtime_error("Xvfb, which tools/packages.txt lists, did not start.");
    name_ = ":" + number.substr(0, number.find('\n'));
  }
  ~VirtualDisplay() {
    kill(pid_, SIGTERM);
    pclose(server_);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }

  /// The id of a window of that title, or "" when none is open.
  std::string WindowOf(const std::string& title) const {
    const std::string tree = Output("xwininfo -root -tree -display " + name_);
    const size_t named = tree.find(" \"" + title + '"');
    if (named == std::string::npos) return "";
    const size_t line = tree.rfind('\n', named) + 1;
    return tree.substr(tree.find_first_not_of(' ', line), named - tree.find_first_not_of(' ', line));
  }

  /// The id of a window of that title once one is open, or "" when none opens within a minute.
  std::string AwaitWindow(const std::string& title) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::string window;
    while ((window = WindowOf(title)).empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return window;
  }

  /// As a player who closes the window would.
  void Close(const std::string& window) const { Output(fmt::format("xkill -display {} -id {}", name_, window)); }
  /// As a player who drags its edge would, through the display and not the program.
  void Resize(const std::string& window, Vec2i size) const {
    Output(fmt::format("DISPLAY={} xdotool windowsize {} {} {}", name_, window, size.x, size.y));
  }

 private:
  static std::string Output(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (std::string line = ReadLine(pipe); !line.empty(); line = ReadLine(pipe)) output += line;
    pclose(pipe);
    return output;
  }

  static std::string ReadLine(std::FILE* pipe) {
    std::array<char, 1024> line{};
    return std::fgets(line.data(), line.size(), pipe) ? line.data() : "";
  }

  std::FILE* server_;
  int pid_ = 0;
  std::string name_;
};

TEST_F(Program, BadInputGivesOneLineAndNoSave) {
  home.Write("file", "");
  struct Case {
    std::string arguments;
    std::string complaint;
    std::string environment;
  };
  // Those that name no folder for the saves would otherwise play a frame and save it somewhere unasked.
  const Case cases[] = {
      {"--colour", "--colour"},
      {"--size 12x", "--size"},
      {"--frames -1", "--frames"},
      {"--seed -5", "--seed"},
      {"--seed 18446744073709551616", "--seed"},
      {"--chamber chamber_town", "--dev"},
      {"--probe-url a --probe-url b --probe-url c", "at most two"},
      {"--headless --dev --chamber nowhere", "no chamber 'nowhere'"},
      {"--headless --dev --scene ../nowhere", "no scene"},
      {"--headless --data-dir " + (home.Path() / "file/saves").string(), "file/saves"},
      {"--headless --frames 1 --data-dir ''", "--data-dir"},
      {"--headless --frames 1", "--data-dir", "XDG_DATA_HOME=relative HOME=relative"},
      {"", "display"},
  };
  for (const auto& [arguments, complaint, environment] : cases) {
    // From the temporary folder, where a relative folder would be made.
    Run run =
        Start(arguments, {.shellSetup = fmt::format("cd '{}';", home.Path().string()), .environment = environment});
    EXPECT_EQ(run.Finish(), 1) << arguments << ' ' << environment;
    EXPECT_THAT(run.output, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
  }
  EXPECT_THAT(FileText("grubbin/saves.db"), testing::Not(HasSubstr("slot1")));
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "relative"));
}

TEST_F(Program, AStartThatFailsShowsItsLineInABoxWhereThereIsADisplay) {
  const VirtualDisplay display;
  home.Write("file", "");
  const std::string unusable = "--data-dir " + (home.Path() / "file/saves").string();

  Run headless = Start("--headless " + unusable, {.display = display.Name()});
  EXPECT_EQ(headless.Finish(), 1);
  EXPECT_EQ(display.WindowOf("Grubbin"), "");

  Run windowed = Start(unusable, {.display = display.Name()});
  windowed.ReadUntil("Cannot keep saved games");
  const std::string box = display.AwaitWindow("Grubbin");
  ASSERT_NE(box, "");
  // The box waits for the player, and the game ends once it is closed.
  display.Close(box);
  EXPECT_EQ(windowed.Finish(), 1);
  EXPECT_THAT(windowed.output, HasSubstr("file/saves"));
}

// Width and height from a PNG's header, as the option that sets a window's size writes them.
std::string SizeOfPng(const std::string& png) {
  constexpr std::size_t kWidthAt = 16;
  const auto word = [&png](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4 && i < png.size(); ++i) value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  return fmt::format("{}x{}", word(kWidthAt), word(kWidthAt + 4));
}

TEST_F(Program, AWindowResizedAsAWindowManagerDoesIsDrawnAtItsNewSize) {
  const VirtualDisplay display;
  const std::filesystem::path shot = home.Path() / "last.png";
  Run run = Start(fmt::format("--dev --scene menu --size 800x600 --frames 300 --screenshot {}", shot.string()),
                  {.display = display.Name()});
  const std::string window = display.AwaitWindow("Grubbin");
  ASSERT_NE(window, "");
  // Once the game is under way: a window being set up may still be given the size it was asked for.
  run.ReadUntil("controlsType");
  display.Resize(window, {1280, 720});
  EXPECT_EQ(run.Finish(), 0) << run.output;
  EXPECT_EQ(SizeOfPng(FileText("last.png")), "1280x720");
}

// Under the sanitizers this also shows that a windowed run leaks nothing of its own, and that what the libraries keep
// is told apart.
TEST_F(Program, AWindowedRunEndsCleanly) {
  const VirtualDisplay display;
  Run run = Start("--dev --chamber chamber_town --frames 120", {.display = display.Name()});
  EXPECT_EQ(run.Finish(), 0) << run.output;
  EXPECT_THAT(run.output, testing::Not(HasSubstr("Sanitizer"))) << run.output;
}

TEST_F(Program, ASignalSavesAndASecondCopyIsRefused) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Run first = Start("--headless --dev --chamber chamber_town");
    first.ReadUntil("GenerateWorld");
    Run second = Start("--headless --dev --frames 1");
    EXPECT_EQ(second.Finish(), 1) << second.output;

    first.Signal(signal);
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_THAT(first.output, HasSubstr("onPause"));
  }
  EXPECT_THAT(FileText("grubbin/dev/saves.db"), HasSubstr("currentChamber=chamber_town"));
  EXPECT_EQ(FileText("grubbin/saves.db"), "");
}

// Started to outlive its terminal, with hang-ups ignored, it is still running, and holding its saves, after one.
TEST_F(Program, AHangUpThatWasIgnoredAtTheStartLeavesItRunning) {
  Run first = Start("--headless --dev --chamber chamber_town", {.shellSetup = "trap '' HUP;"});
  first.ReadUntil("GenerateWorld");
  first.Signal(SIGHUP);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Run second = Start("--headless --dev --frames 1");
  EXPECT_EQ(second.Finish(), 1) << second.output;

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Finish(), 0);
}

TEST_F(Program, AnExitThatCouldNotSaveSaysSoAndTheLastSaveStaysWhole) {
  const std::filesystem::path folder = home.Path() / "saves";
  const std::string arguments = "--headless --dev --data-dir " + folder.string();
  ASSERT_EQ(Start(arguments + " --chamber chamber_road --frames 2").Finish(), 0);

  // As on a full disk: no file may grow, and writing past the limit fails instead of ending the program.
  Run full = Start(arguments + " --chamber chamber_town --frames 60", {.shellSetup = "trap '' XFSZ; ulimit -f 0;"});
  EXPECT_EQ(full.Finish(), 1);
  EXPECT_THAT(full.output, testing::EndsWith("\ngrubbin: The game could not be saved before it ended; it will go on "
                                             "from the last save.\n"));
  {
    const SqliteStore store(folder);
    EXPECT_THAT(store.Get("slot1.header").value_or(""), HasSubstr("currentChamber=chamber_road"));
    EXPECT_FALSE(store.Has("slot1.chamber_town"));
  }
  EXPECT_EQ(Start(arguments + " --chamber chamber_town --frames 2").Finish(), 0);
}

// The box hears no signal of its own, and a log-out or a service manager that ends the game must not wait for a click.
TEST_F(Program, ASignalEndsTheGameAtOnceWhileTheBoxOfAFailedSaveWaits) {
  const VirtualDisplay display;
  const std::string arguments = "--dev --data-dir " + (home.Path() / "saves").string();
  ASSERT_EQ(Start(arguments + " --headless --chamber chamber_road --frames 2").Finish(), 0);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // The save as the window closes fails, as on a full disk.
    Run run = Start(arguments + " --chamber chamber_town --frames 60",
                    {.display = display.Name(), .shellSetup = "trap '' XFSZ; ulimit -f 0;"});
    run.ReadUntil("could not be saved before it ended");
    std::string box = display.AwaitWindow("Grubbin");
    ASSERT_NE(box, "");

    run.Signal(signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!box.empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      box = display.WindowOf("Grubbin");
    }
    EXPECT_EQ(box, "") << "signal " << signal << " left the box waiting";
    if (!box.empty()) display.Close(box);
    EXPECT_EQ(run.Finish(), 1);
    EXPECT_THAT(run.output,
                testing::EndsWith("could not be saved before it ended; it will go on from the last save.\n"));
  }
}

TEST_F(Program, AKillAroundASaveLeavesTheOldOneOrTheNewOneWhole) {
  constexpr int kLatestMicrosecond = 8000;
  std::mt19937 dice(1);
  std::map<std::string, int> outcomes;
  for (int kill = 0; kill < FromEnvironment("GRUBBIN_KILLS", 4); ++kill) {
    const std::filesystem::path folder = home.Path() / std::to_string(kill);
    const std::string arguments = "--headless --dev --data-dir " + folder.string();
    ASSERT_EQ(Start(arguments + " --chamber chamber_road --frames 2").Finish(), 0);
    Run run = Start(arguments + " --chamber chamber_town");
    run.ReadUntil("GenerateWorld");
    std::this_thread::sleep_for(std::chrono::microseconds(dice() % kLatestMicrosecond));
    run.Signal(SIGKILL);
    run.Finish();

    const SqliteStore store(folder);
    const std::string chamber = store.Has("slot1.chamber_town") ? "chamber_town" : "chamber_road";
    EXPECT_TRUE(store.Has("slot1.chamber_road"));
    EXPECT_THAT(store.Get("slot1.header").value_or(""), HasSubstr("currentChamber=" + chamber));
    ++outcomes[chamber];
  }
  fmt::print("{} kills left the old save, and {} the new one.\n", outcomes["chamber_road"], outcomes["chamber_town"]);
}

TEST_F(Program, TheSameSeedGivesTheSamePicture) {
  const auto pictureOf = [this](int seed) {
    Run run = Start(
        fmt::format("--headless --dev --chamber chamber_road --frames 400 --size 480x270 --seed {} --screenshot {}",
                    seed, (home.Path() / "last.png").string()));
    EXPECT_EQ(run.Finish(), 0) << run.output;
    return FileText("last.png");
  };
  const std::string picture = pictureOf(1);
  EXPECT_TRUE(pictureOf(1) == picture);
  EXPECT_FALSE(pictureOf(2) == picture);
}

TEST_F(Program, AStartPastTheTitleSpeaksTheStoredLanguage) {
  const auto pictureIn = [this](const std::string& language) {
    const std::filesystem::path folder = home.Path() / language;
    {
      SqliteStore store(folder);
      store.Set("settings", "language=" + language + "\n");
      EXPECT_TRUE(store.Commit());
    }
    // By this frame the chamber's name is on its banner.
    Run run =
        Start(fmt::format("--headless --dev --chamber chamber_town --frames 240 --size 480x270 --seed 1 --data-dir {} "
                          "--screenshot {}",
                          folder.string(), (folder / "last.png").string()));
    EXPECT_EQ(run.Finish(), 0) << run.output;
    return ContentsOf(folder / "last.png");
  };
  const std::string english = pictureIn("en");
  EXPECT_FALSE(english.empty());
  EXPECT_TRUE(pictureIn("de") != english);
}

}  // namespace
}  // namespace grubbin
