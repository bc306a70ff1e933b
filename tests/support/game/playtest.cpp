/*
 * Drives the whole game frame by frame for a test. `Launch` builds an engine from the stored
 * options, and everything after that advances through `Step`, so game time passes only when a call
 * asks for it. Input is fed in first and then frames are run, which lets the game notice it.
 * Waiting is done by `RunUntil` with a limit in game time; set-up that runs out of time throws
 * through `Require`, while other waits hand the outcome back to the test.
 */
#include "support/game/playtest.h"

#include "app/game_components.h"
#include "app/game_start.h"
#include "core/global_settings.h"
#include "engine/base/problems.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_view.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "saves/cloud_transfer.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

/// On no button, and off the hero.
const Vec2 kFreePixel{640, 620};

// Rounds to the nearest frame, because a float product can land just below the whole number that
// was meant.
int FramesOf(GameTime time) { return static_cast<int>(std::lround(time.count() * kFramesPerSecond)); }

// The generator is asked first: outside a chamber there is none, and the instances further down
// are used without a check of their own.
bool IsPlayable() {
  const auto generator = WorldGenerator::DoesInstanceExist();
  if (!generator || generator->IsGenerationInProgress()) return false;
  return !FadeManager::Instance()->IsFadeInProgress() && Player::Instance()->IsInputEnabled() &&
         !IngameInterface::Instance()->IsShowInProgress();
}

/// For set-up that a test cannot go on without. What was reported so far mostly says why.
void Require(bool done, std::string_view what) {
  if (done) return;
  std::string message = fmt::format("Playtest: {} in scene '{}'.", what, Stage::SceneName());
  // Taking the problems empties the list, so they are reported once, as part of the exception.
  for (const std::string& problem : TakeProblems()) message += "\n  " + problem;
  throw std::runtime_error(message);
}

// A tile object's click collider comes before a button's, and a plain collider last. The answer
// can be null, for which `PixelOf` falls back on the node's position.
Ref<Collider> HitAreaOf(const Node& node) {
  if (const auto object = node.GetComponent<TileObject>()) return object->GetClickCollider();
  const auto button = node.GetComponent<MenuButton>();
  return button ? button->myCollider : node.GetComponent<Collider>();
}

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)) {
  Launch(options_.scene, options_.chamber);
  // Without a chamber the caller gets the scene after its first frame and does its own waiting.
  if (options_.chamber.empty()) return;
  // The tutorial opens with a talk, which is the test's to play.
  const auto opened = [] { return Time::Frame() > 3 && !FadeManager::Instance()->IsFadeInProgress(); };
  // The absence of a fade alone would also hold before one has begun, hence the wait for the first
  // frames to pass.
  Require(RunUntil(opened), "the chamber did not open");
  // If the hero has no input yet, the wait is skipped and the test takes over at once. Otherwise
  // running out of the 5 s is no failure.
  if (Hero()->IsInputEnabled()) std::ignore = RunUntilPlayable(5s);
  for (const std::string& poop : options_.squad) AddPoop(poop);
}

Playtest::~Playtest() = default;

// Serves the first start and each restart, with the same seed, files and services from `options_`.
// The previous engine must be gone by then. The step at the end loads the scene.
void Playtest::Launch(const std::string& scene, const std::string& chamber) {
  engine_ = std::make_unique<Engine>(EngineSettings{
      .contentFolders = TestContentFolders(scratch_, options_.files),
      .components = GameComponents(),
      .seed = options_.seed,
      .launch = {.developer = options_.developer, .pad = options_.controls == InputType::Pad, .chamber = chamber},
      .services = {.dataFolder = options_.dataFolder,
                   .cloudFolder = options_.cloudFolder,
                   .cloudRecords = CloudTransfer::IsRecordName,
                   .replacements = options_.services.Set()},
  });
  ResizeScreen(options_.screen);
  StartGame(scene);
  if (!chamber.empty()) GlobalSettings::SetControlsType(options_.controls);
  Step();
}

void Playtest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void Playtest::Run(GameTime time) { Step(FramesOf(time)); }

// The condition is tested once more after the last frame: a limit of two frames allows two steps
// and three tests. If it holds at the start, no frame is run.
bool Playtest::RunUntil(const std::function<bool()>& condition, GameTime limit) {
  for (int left = FramesOf(limit); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

// Counts by the frame counter, so the answer is a whole number of frames in seconds. After a
// failure it is the limit, and the test carries on.
float Playtest::TimeUntil(const std::function<bool()>& condition, GameTime limit) {
  const int start = Time::Frame();
  EXPECT_TRUE(RunUntil(condition, limit)) << "It did not happen within " << limit.count() << " s.";
  return static_cast<float>(Time::Frame() - start) * kFrameTime;
}

bool Playtest::RunUntilScene(std::string_view name, GameTime limit) {
  return RunUntil([name] { return Stage::SceneName() == name; }, limit);
}

bool Playtest::RunUntilPlayable(GameTime limit) { return RunUntil(IsPlayable, limit); }

bool Playtest::RunUntilInChamber(std::string_view id, GameTime limit) {
  return RunUntil([&] { return ChamberId() == id && IsPlayable(); }, limit);
}

Ref<Player> Playtest::Hero() const { return Player::DoesInstanceExist(); }

std::string Playtest::ChamberId() const {
  const Ref<World> world = World::DoesInstanceExist();
  return world && world->myChamberLow ? world->myChamberLow->chamberId : "";
}

Ref<TileObject> Playtest::Place(std::string_view elementId, Vec2i cellsFromHero) {
  const Vec2i cell = World::GetTiledPosition(Hero()->GetPosition()) + cellsFromHero;
  const Ref<TileObject> object = World::Instance()->CreateTileObjectIngame(cell.x, cell.y, elementId);
  Require(static_cast<bool>(object), fmt::format("'{}' could not be placed", elementId));
  Step(2);
  return object;
}

std::vector<Ref<TileObject>> Playtest::FindAll(std::string_view elementId) const {
  return World::Instance()->GetTileObjectsWith(elementId);
}

Ref<TileObject> Playtest::Find(std::string_view elementId) const {
  return World::Instance()->GetTileObjectWith(elementId);
}

Ref<TileObject> Playtest::AddPoop(std::string_view elementId) {
  const Ref<Poop> poop = PlayerUserInterface::Instance()->MakePoopWith(elementId, true, Hero()->GetPosition());
  Require(static_cast<bool>(poop), fmt::format("'{}' is no poop", elementId));
  Hero()->AddPoop(poop);
  Step(2);
  return poop;
}

// The tile is looked up again after the move, since it follows from the new position. The camera
// goes along because `PixelOf` works through it, and later taps would miss otherwise.
void Playtest::Teleport(Vec2 position) {
  Hero()->SetPosition(position);
  Hero()->UpdateTileUnder();
  CameraManager::Instance()->SetPositionTo(position);
  Step(2);
}

Vec2 Playtest::PixelOf(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

Vec2 Playtest::PixelOf(const Node& node) {
  const Ref<Collider> area = HitAreaOf(node);
  return Camera::ForLayer(node.Layer())->WorldToScreen(area ? area->Bounds().Centre() : node.Position());
}

// The pointer moves before the button goes down, so that the press begins at this pixel. The
// button stays down until `Release`, with any `DragTo` in between.
void Playtest::Press(Vec2 pixel) {
  InputFeed::MoveMouse(pixel);
  InputFeed::SetMouseButton(true);
  Step(2);
}

void Playtest::DragTo(Vec2 pixel) {
  InputFeed::MoveMouse(pixel);
  Step();
}

// The joystick turns a release into a tap of its own, and a click that was used up takes a frame to be forgotten.
void Playtest::Release() {
  InputFeed::SetMouseButton(false);
  Step(GlobalSettings::ControlsType() == InputType::TouchJoystick ? 3 : 2);
}

bool Playtest::DragSlowly(float degrees, int frames, float reach, const std::function<bool()>& arrived) {
  const Vec2 hero = PixelOf(Hero()->GetPosition());
  // The step on the screen that matches one world unit in that direction, at the present zoom.
  const Vec2 unit = PixelOf(Hero()->GetPosition() + DirectionOf(Radians(degrees))) - hero;
  Press(hero + unit);
  bool done = false;
  for (int frame = 0; frame < frames && !done; ++frame) {
    // With a reach of 2 over 100 frames, frame 50 puts the finger 1 + 2 * 50 / 100 = 2 units out.
    DragTo(hero + unit * (1 + reach * static_cast<float>(frame) / static_cast<float>(frames)));
    done = arrived();
  }
  // Lifts the finger whether or not he arrived, so that no held button leaks into the next input.
  Release();
  return done;
}

void Playtest::TapPixel(Vec2 pixel) {
  Press(pixel);
  Release();
}

void Playtest::Press(PadButton button) {
  // One frame held and one frame let go, so that pressing the same button twice counts as two
  // presses.
  for (const bool held : {true, false}) {
    InputFeed::SetPadButton(button, held);
    Step();
  }
}

void Playtest::Press(Key key) {
  for (const bool held : {true, false}) {
    InputFeed::SetKey(key, held);
    Step();
  }
}

bool Playtest::SkipConversation(GameTime limit) {
  const auto over = [] {
    const Ref<World> world = World::DoesInstanceExist();
    return !world || !world->IsConversationInProgress();
  };
  // Each round gives the talk 0.6 s to end by itself before the next tap. The limit is looked at
  // between rounds, so the call can overrun it slightly.
  for (const int end = Time::Frame() + FramesOf(limit); !RunUntil(over, 0.6s);) {
    if (Time::Frame() > end) return false;
    options_.controls == InputType::Pad ? Press(PadButton::AButtonPad) : TapPixel(kFreePixel);
  }
  return true;
}

// The pad has no pointer, so its tests press the buttons as its focus would.
void Playtest::Click(Ref<MenuButton> button) {
  options_.controls == InputType::Pad ? void(button->Start(button->OnClickUp())) : Tap(button);
  Run(0.2s);
}

void Playtest::OpenMainMenu() {
  Require(RunUntilScene("menu"), "the title did not come");
  const Ref<Titlescreen> title = Titlescreen::Instance();
  Run(1.2s);  // It is deaf for its first second.
  if (title->popupGDPRObject->IsActiveInHierarchy())
    Click(title->popupGDPRObject->GetComponentInChildren<MenuButton>());
  // The menu may already be up, and then a further tap could hit something in it.
  if (!title->IsStartCompleted()) {
    options_.controls == InputType::Pad ? Press(PadButton::AButtonPad) : TapPixel(kFreePixel);
    Require(RunUntil([title] { return title->IsStartCompleted(); }), "the main menu did not come");
  }
  Run(0.2s);
}

void Playtest::StartSlot(int number) {
  OpenMainMenu();
  const Ref<Titlescreen> title = Titlescreen::Instance();
  Click(title->menuButtonStartButton);
  // Slots count from 1 and the buttons from 0; `at` throws for a number past the last button.
  Click(title->slotsScreenInstance->buttonSlot.at(number - 1));
}

void Playtest::QuitAndRestart(std::string scene) {
  // The order matters: the game hears of the pause while it still runs, then the engine is
  // destroyed, and only then do the services drop what a process would lose. The new engine starts
  // on what is left.
  engine_->NotifyAppPause(true);
  engine_.reset();
  options_.services.Restart();
  Launch(scene, "");
}

void Playtest::QuitAndResume() {
  // Remembered before the quit, because a start without a chamber leaves the controls to the
  // stored settings.
  const InputType controls = GlobalSettings::ControlsType();
  QuitAndRestart();
  StartSlot();
  GlobalSettings::SetControlsType(controls);
  Require(RunUntilPlayable(), "play did not resume");
}

std::string Playtest::Record(const std::string& key) const {
  // Reads the fake store, so a playtest that has reset `services.store` must not call this.
  const auto& records = options_.services.store->committed;
  return records.contains(key) ? records.at(key) : "";
}

void Playtest::Screenshot(const std::string& pngFile, int width, int height) const {
  OffscreenView().Photograph(width, height).SavePng(pngFile);
}

}  // namespace grubbin
