// These run tools/install-packages, with which ./play and ./check begin. Nothing is installed: the script's path holds
// only stand-ins and the few tools it needs, the stand-in `id` says who runs it, and a file of the test's says which
// system it is.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/host/build_info.h"
#include "support/files.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Where the search path of this process finds `tool`.
fs::path OnPath(const std::string& tool) {
  std::istringstream folders(std::getenv("PATH"));
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((fs::path(folder) / tool).c_str(), X_OK) == 0) return fs::path(folder) / tool;
  }
  return {};
}

class InstallPackages : public testing::Test {
 protected:
  void SetUp() override {
    SetSystem("debian");
    fs::create_directory(standIns);
    for (const char* tool : {"bash", "awk", "grep", "dirname", "env"}) {
      fs::create_symlink(OnPath(tool), standIns / tool);
    }
    // Two of the packages of the section "play" are missing.
    StandIn("dpkg-query", R"([[ " cmake mold " == *" ${*: -1} "* ]] && echo not-installed || echo installed)");
    StandIn("apt-get", fmt::format(R"(echo "$*" >> '{}'; exit ${{APT_STATUS:-0}})", aptGetRuns.string()));
  }

  /// What the script reads of the system that it runs on.
  void SetSystem(std::string_view id) const { std::ofstream(osRelease) << "NAME=Some\nID=" << id << '\n'; }

  void StandIn(const std::string& name, const std::string& body) const {
    std::ofstream(standIns / name) << "#!/usr/bin/env bash\n" << body << '\n';
    fs::permissions(standIns / name, fs::perms::owner_all);
  }

  struct Outcome {
    int status;
    std::string output;
  };

  Outcome Install(const std::string& environment = "") const {
    const fs::path script = BuildInfo::SourceFolder() / "tools/install-packages";
    const std::string command = fmt::format("env PATH='{}' GRUBBIN_OS_RELEASE='{}' {} '{}' play 2>&1",
                                            standIns.string(), osRelease.string(), environment, script.string());
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), pipe)) output += line.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  std::string AptGetRuns() const { return ContentsOf(aptGetRuns); }

  TempFolder home;
  fs::path standIns = home.Path() / "bin";
  fs::path osRelease = home.Path() / "os-release";
  fs::path aptGetRuns = home.Path() / "apt-get runs";
};

TEST_F(InstallPackages, AUserWhoCannotInstallIsToldWhatIsMissingAndWhatToRun) {
  StandIn("id", "echo 1000");
  struct Case {
    const char* name;
    std::string sudo;
    std::string complaint;
  };
  // Without a terminal for the password, sudo fails at once, as this one does.
  const Case cases[] = {
      {"no sudo", "", "could not be installed, as there is no sudo: cmake mold\n"},
      {"sudo that asks for a password with no terminal", "echo 'sudo: a password is required' >&2; exit 1",
       "sudo: a password is required\nThese packages are missing and could not be installed, as said above: cmake "
       "mold\n"},
  };
  for (const auto& [name, sudo, complaint] : cases) {
    fs::remove(standIns / "sudo");
    if (!sudo.empty()) StandIn("sudo", sudo);
    const auto [status, output] = Install();
    EXPECT_EQ(status, 1) << name;
    EXPECT_THAT(output, HasSubstr(complaint)) << name;
    EXPECT_THAT(output, HasSubstr("\nRun this as root, then try again: apt-get install --no-install-recommends cmake "
                                  "mold\n(tools/packages.txt lists every package that Grubbin needs.)\n"))
        << name;
    EXPECT_THAT(output, Not(HasSubstr("not found"))) << name;
    EXPECT_EQ(AptGetRuns(), "") << name;
  }
}

TEST_F(InstallPackages, WhatIsMissingIsInstalledThroughSudoOrAsRootAndAFailureIsTold) {
  StandIn("sudo", R"(exec "$@")");
  StandIn("id", "echo 1000");
  const std::string install = "update -qq\ninstall -y -qq --no-install-recommends cmake mold\n";

  EXPECT_EQ(Install().status, 0);
  EXPECT_EQ(AptGetRuns(), install);

  StandIn("id", "echo 0");
  fs::remove(standIns / "sudo");
  const auto [status, output] = Install("APT_STATUS=100");
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, HasSubstr("could not be installed, as said above: cmake mold\n"));
  EXPECT_THAT(output, HasSubstr("\nRun this, then try again: apt-get install --no-install-recommends cmake mold\n"));
  EXPECT_EQ(AptGetRuns(), install + "update -qq\n");
}

// Elsewhere the names of the packages may differ, so it only says what to look for.
TEST_F(InstallPackages, AnotherSystemIsToldWhatIsNeededAndNothingIsInstalled) {
  SetSystem("fedora");
  StandIn("id", "echo 1000");
  const auto [status, output] = Install();
  EXPECT_EQ(status, 0);
  EXPECT_THAT(output, testing::StartsWith("This is not Debian, so nothing is installed. Grubbin needs the equivalents "
                                          "of: clang-19 cmake "));
  EXPECT_EQ(AptGetRuns(), "");
}

}  // namespace
}  // namespace grubbin
