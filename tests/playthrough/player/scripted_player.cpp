/*
 * Runs the hero turn by turn: the goals here and in story.cpp hand Pursue a move and an end
 * condition, and it takes turns until the condition holds or patience runs out. A turn answers a
 * screen if the hero is not free; otherwise squad, enemies and foraging come first, and the move
 * is made only if none of them took the turn. Pursue adds the frames each turn took to frames_,
 * the clock for both patience and PlayTime.
 */
#include "playthrough/player/scripted_player.h"

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// For one goal or one quest.
constexpr int kPatience = 15 * 60 * kFramesPerSecond;

}  // namespace

void ScriptedPlayer::StartFirstSlot() {
  hands_->StartFirstSlot();
  WaitUntil([this] { return !game_.ChamberId().empty(); });
}

void ScriptedPlayer::WaitUntil(const Condition& done) {
  Pursue([this] { Steer(Vec2(0)); }, done);
}

void ScriptedPlayer::WalkTo(Vec2 place) {
  Pursue([&] { StepTowards(place); }, [&] { return IsFree() && Distance(game_.Hero()->GetPosition(), place) < 1; });
}

void ScriptedPlayer::Touch(Ref<TileObject> object, const Condition& done) {
  Pursue([&] { StepToTouch(object); }, done);
}

bool ScriptedPlayer::IsFree() const {
  return game_.RunUntilPlayable(0s) && !game_.Hero()->IsGamePlayPaused() &&
         !CameraManager::Instance()->moveInProgress && IngameInterface::Instance()->IsInterfaceVisible();
}

void ScriptedPlayer::Pursue(const Move& move, const Condition& done) {
  Ref<Quest> quest;
  for (int end = frames_ + kPatience; !done();) {
    // The deadline moves whenever the current quest changes, so a long pursuit such as
    // PlayStoryUntil gets fresh patience for each quest, while a goal within one quest has a
    // single allowance.
    if (std::exchange(quest, QuestManager::GetCurrentQuest()) != quest) end = frames_ + kPatience;
    if (frames_ > end) GiveUp();
    const int start = Time::Frame();
    const std::string before = intent_;
    TakeTurn(move);
    if (intent_ != before) LogInfo("Player: {:.0f} s, {}: {}", PlayTime().count(), game_.ChamberId(), intent_);
    // A turn that ran no frames would leave the game unchanged and the patience unspent, and the
    // loop could spin forever.
    if (Time::Frame() == start) game_.Step();
    frames_ += Time::Frame() - start;
    KeepCount();
  }
}

void ScriptedPlayer::TakeTurn(const Move& move) {
  if (!IsFree()) return AttendToScreen();
  survey_.emplace(game_.Hero()->GetPosition());
  dangers_.emplace();
  if (!FillSquad() && !Fight() && !Forage()) move();
}

void ScriptedPlayer::KeepCount() {
  const Ref<Player> hero = game_.Hero();
  // A new hero object is taken up only once he is free, and then just sets the baseline: 6 halves
  // on the old hero and 4 on the new one are no loss, while 6 to 4 on the same hero adds 2.
  if (!hero || (hero != lastHero_ && !IsFree())) return;
  const int halves = hero->GetHeartsHalves();
  if (std::exchange(lastHero_, hero) == hero && halves < lastHalfHearts_) {
    halfHeartsLost_ += lastHalfHearts_ - halves;
    if (halves == 0) ++deaths_;
    LogInfo("Player: is down to {} half-hearts", halves);
  }
  lastHalfHearts_ = halves;
}

void ScriptedPlayer::Intend(std::string_view verb, Ref<TileObject> object) {
  intent_ = object ? fmt::format("{} {}", verb, object->elementId) : std::string(verb);
}

void ScriptedPlayer::GiveUp() const {
  std::string where = Stage::SceneName();
  if (const Ref<Player> hero = game_.Hero()) {
    where = fmt::format("{} at ({:.1f}, {:.1f}) with {} poops, held by [{}]", game_.ChamberId(), hero->GetPosition().x,
                        hero->GetPosition().y, hero->myPoops.size(), Join(hero->inputBlockers.Tokens(), ", "));
  }
  if (const char* file = std::getenv("GRUBBIN_STUCK_PNG")) game_.Screenshot(file);
  throw std::runtime_error(fmt::format("Stuck in {}, trying to {}.", where, intent_));
}

}  // namespace grubbin
