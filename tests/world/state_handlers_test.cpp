// Handlers are bound by their names, so the compiler passes over one that is misspelt or private. This reads the
// game's headers to find those.
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host/build_info.h"
#include "support/files.h"

namespace grubbin {
namespace {

// Collects classes, their states and their handlers from header text, then lists the handlers that
// cannot be bound. Headers may be read in any order, because bases are looked up in Unbound(),
// after the reading.
class HandlerCheck {
 public:
  void Read(const std::string& header) {
    // The patterns lean on the layout: classes start at the margin, access labels after one space
    // and handlers after two. A forward declaration does not match, as its semicolon comes before
    // any brace. The greedy group 5 splits a name at its last underscore, so On_LateUpdate gives
    // On and LateUpdate.
    static const std::regex kToken(
        R"(\nclass (\w+)(?: final)?(?:\s+: public (\w+))?[^;{]*\{|\n (public|protected|private):)"
        R"(|\n  GRUBBIN_STATES\(\w+,([^)]*)\)|\n  (?:virtual )?(?:void|Sequence) ([A-Z]\w*)_(\w+)\()");
    // Tokens belong to the class seen last. A std::map keeps its elements in place, so this
    // pointer survives later insertions.
    Kind* kind = nullptr;
    bool isPublic = false;
    for (std::sregex_iterator token(header.begin(), header.end(), kToken), end; token != end; ++token) {
      const std::smatch& part = *token;
      if (part[1].matched) {
        kind = &kinds_[part[1]];
        // Without a base this is empty, and the empty name ends the climb in HasState.
        kind->base = part[2];
        isPublic = false;
      } else if (part[3].matched) {
        isPublic = part[3] == "public";
      } else if (kind && part[4].matched) {
        kind->states = Split(std::regex_replace(part[4].str(), std::regex(R"(\s)"), ""), ',');
      } else if (kind) {
        kind->handlers.push_back({part[5], part[6], isPublic});
      }
    }
  }

  std::vector<std::string> Unbound() const {
    constexpr std::array kEvents{"Enter", "Exit", "Update", "LateUpdate", "FixedUpdate"};
    std::vector<std::string> unbound;
    for (const auto& [name, kind] : kinds_) {
      for (const Handler& handler : kind.handlers) {
        if (handler.isPublic && Contains(kEvents, handler.event) && HasState(name, handler.state)) continue;
        unbound.push_back(fmt::format("{}::{}_{}", name, handler.state, handler.event));
      }
    }
    return unbound;
  }

 private:
  struct Handler {
    std::string state;
    std::string event;
    bool isPublic;
  };

  struct Kind {
    std::string base;
    std::vector<std::string> states;
    std::vector<Handler> handlers;
  };

  bool HasState(const std::string& name, const std::string& state) const {
    const auto kind = kinds_.find(name);
    if (kind == kinds_.end()) return false;
    // A class with its own list is judged by that alone; one without climbs to its base.
    return kind->second.states.empty() ? HasState(kind->second.base, state) : Contains(kind->second.states, state);
  }

  std::map<std::string, Kind> kinds_;
};

TEST(StateHandlers, NoneIsMisspeltOrPrivate) {
  HandlerCheck check;
  for (const auto& file : std::filesystem::recursive_directory_iterator(BuildInfo::SourceFolder() / "src")) {
    if (file.path().extension() == ".h") check.Read(ContentsOf(file.path()));
  }
  // Known faults, which show that the check still understands the headers.
  check.Read(R"(
class Faulty : public Poop {
 public:
  void Scared_Enter();
  void Scard_Enter();
  void Scared_Updat();
 private:
  Sequence Dead_Enter();
};)");
  // The match is exact, so a fault in a real header fails the test too. Classes come in order of
  // name, handlers in order of declaration.
  EXPECT_THAT(check.Unbound(),
              testing::ElementsAre("Faulty::Scard_Enter", "Faulty::Scared_Updat", "Faulty::Dead_Enter"));
}

}  // namespace
}  // namespace grubbin
