// The real game, timed. docs/performance.md has the goals and the last figures.
#include <benchmark/benchmark.h>

#include "engine/host/memory_report.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "hero/player.h"
#include "support/game/playtest.h"
#include "world/chamber.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"
#include "world/world_changer_info.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr int kFieldSide = 60;
constexpr int kSquadSize = 15;
constexpr int kUsualEnemies = 40;

/// Open ground with the start in its middle.
TestFiles Field() {
  std::string text = "backgrounds: [Backgrounds/Meadow]\ngrid: |\n";
  for (int y = 0; y < kFieldSide; ++y) {
    std::string row(kFieldSide, '.');
    if (y == kFieldSide / 2) row[kFieldSide / 2] = '@';
    text += "  " + row + "\n";
  }
  return {{"Chambers/field.yaml", text}};
}

/// A fight that never ends, because nobody can die.
class Battle {
 public:
  explicit Battle(int enemyCount) {
    game.Hero()->AddInputBlocker("benchmark");
    game.Hero()->canBeAttacked = false;
    for (int i = 0; i < kSquadSize; ++i) {
      const std::array kinds{"Poops/APoop", "Poops/Mushpoop", "Poops/Firepoop"};
      game.AddPoop(kinds[i % kinds.size()])->immortal = true;
    }
    for (int i = 0; i < enemyCount; ++i) {
      const std::array kinds{"Enemies/Buttling", "Enemies/Buttcrawler", "Enemies/Buttling", "Enemies/Skelbutt"};
      // A sunflower's spiral spreads any number of them evenly round the hero.
      const Vec2 place = DirectionOf(2.4f * static_cast<float>(i)) * (2 + 0.6f * std::sqrt(static_cast<float>(i)));
      enemies_.push_back(game.Place(kinds[i % kinds.size()], Vec2i(glm::round(place))));
      enemies_.back()->immortal = true;
    }
    for (int frame = 0; frame < 300; ++frame) Step();
  }

  void Step(const std::function<void()>& draw = {}) {
    constexpr int kFramesBetweenOrders = 20;
    if (++frame_ % kFramesBetweenOrders == 0) enemies_[frame_ / kFramesBetweenOrders % enemies_.size()]->OnTouchUp(1);
    game.GetEngine().Step(draw);
  }

  Playtest game{{.chamber = "field", .files = Field()}};

 private:
  std::vector<Ref<TileObject>> enemies_;
  int frame_ = 0;
};

void BattleStep(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  for (auto _ : state) battle.Step();
}

void BattleDraw(benchmark::State& state) {
  Battle battle(kUsualEnemies);
  OffscreenView view;
  const auto draw = [&view] { view.Draw(Screen::Width(), Screen::Height()); };
  battle.Step(draw);
  for (auto _ : state) battle.Step(draw);
}

/// The town, the chamber with the most ground drawn over ground, as the window would show it.
void TownDraw(benchmark::State& state) {
  Playtest game({.chamber = "chamber_town"});
  OffscreenView view;
  const auto draw = [&view] { view.Draw(Screen::Width(), Screen::Height()); };
  game.GetEngine().Step(draw);
  for (auto _ : state) game.GetEngine().Step(draw);
}

/// The largest first.
std::vector<std::string> CampaignChambers() {
  constexpr std::string_view kFolder = "Chambers/";
  std::vector<std::string> ids;
  for (const std::string& path : Resources::List(kFolder, ".yaml")) {
    if (const std::string id = path.substr(kFolder.size()); id.starts_with("chamber_")) ids.push_back(id);
  }
  const auto size = [](const std::string& id) { return Chamber::Load(id)->GetMyChamberLow().tilesLowList.size(); };
  std::ranges::sort(ids, std::greater(), size);
  return ids;
}

/// What an exit does, without the walk and the fades.
void ChangeChamber(Playtest& game, const std::string& id) {
  WorldGenerator::Instance()->OnChangeWorld(id, "start", false, {});
  World::Instance()->AfterStandardFadeAction();
  World::Instance()->ClearArrays();
  Stage::LoadScene(std::string(kMainScene));
  game.Step(3);  // The load, the generation, and every object's first frame.
}

void ChamberChange(benchmark::State& state) {
  Playtest game({.chamber = "arena"});
  const std::string largest = CampaignChambers().front();
  state.SetLabel(largest);
  ChangeChamber(game, largest);
  for (auto _ : state) ChangeChamber(game, largest);
}

/// Goes round and round the campaign, drawing each chamber. Memory must stay where the first rounds left it. Beside
/// the peak it gives the parts of the resident set at the peak.
void ChamberTour(benchmark::State& state) {
  Playtest game({.chamber = "arena"});
  const std::vector<std::string> chambers = CampaignChambers();
  OffscreenView view;
  std::size_t changes = 0;
  MemoryReport most;
  for (auto _ : state) {
    ChangeChamber(game, chambers[changes++ % chambers.size()]);
    view.Draw(Screen::Width(), Screen::Height());
    game.Log().lines.clear();
    if (MemoryReport now = MemoryReport::Take(); now.resident > most.resident) most = now;
    if (changes == 2 * chambers.size()) state.counters["MiBInTwoRounds"] = most.resident;
  }
  state.counters["MiBAtMost"] = most.resident;
  // The high-water mark, which a change passes between the samples taken after each one.
  state.counters["MiBPeak"] = MemoryReport::Take().peak;
  state.counters["GraphicsLibraries"] = most.graphicsLibraries;
  state.counters["Atlas"] = most.atlas;
  state.counters["AtlasFilled"] = most.atlasFilled;
  state.counters["Drawings"] = most.drawingTextures;
  state.counters["RunTimeTextures"] = most.uploadTextures + most.texturePixels;
  state.counters["MallocInUse"] = most.mallocInUse;
}

void PathSearch(benchmark::State& state) {
  Playtest game({.chamber = "field", .files = Field()});
  const Vec2i start = World::GetTiledPosition(game.Hero()->GetPosition());
  const Vec2i beyondTheBarrier = start + Vec2i(kFieldSide, 0);
  for (auto _ : state) benchmark::DoNotOptimize(TilesPathfinding::GetTiledPath(start, beyondTheBarrier, {}));
}

BENCHMARK(BattleStep)->Arg(10)->Arg(kUsualEnemies)->Arg(160)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleDraw)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TownDraw)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChamberChange)->Unit(benchmark::kMillisecond);
BENCHMARK(ChamberTour)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PathSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grubbin

int main(int argc, char** argv) {
  grubbin::SetPrintedLogLevel(grubbin::LogLevel::Off);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
