#pragma once

#include "engine/base/time.h"
#include "playthrough/player/dangers.h"
#include "playthrough/player/hands.h"
#include "playthrough/player/survey.h"

namespace grubbin {

class Quest;
class TileObject_FloorPoopstatue;

/// How a scripted player goes about it.
struct Habits {
  /// Dodges, and uses his farts.
  bool careful = true;
  bool fights = true;
  /// Picks things up, harvests, breaks crates open and shops, where that is no long way off.
  bool forages = true;
  /// Or else leaves the wheel, and wakes up in town.
  bool spinsTheWheel = true;
};

/// Plays as a person does. It reads the game's state to decide on its input, and never writes it.
///
/// It keeps no plan: several times a second it deals with the most urgent thing, be that a screen, an enemy, its squad
/// or something worth picking up, and otherwise makes one move towards its goal. So it carries on after a death, a
/// cut-scene or a restart. When a goal takes too long it throws, and says where it stood and what it was trying.
class ScriptedPlayer {
 public:
  using Condition = std::function<bool()>;
  using Move = std::function<void()>;

  explicit ScriptedPlayer(Playtest& game) : game_(game), hands_(Hands::For(game)) {}

  // Goals

  /// From the logo or the title, until a chamber is in play.
  void StartFirstSlot();
  /// Plays whatever quest is current.
  void PlayStoryUntil(const Condition& done);
  void TravelTo(const std::string& chamber);
  void WalkTo(Vec2 place);
  /// Each of these three finds its chamber by itself.
  void TalkTo(const std::string& elementId);
  void Defeat(const std::string& elementId, const Condition& stopEarly = [] { return false; });
  /// `source` is the item itself, or what has to be beaten for it.
  void Gather(const std::string& itemId, int count, const std::string& source);
  void Touch(Ref<TileObject> object, const Condition& done);
  /// Only reads on and defends itself.
  void WaitUntil(const Condition& done);

  /// Whether the hero takes commands.
  bool IsFree() const;
  int Deaths() const { return deaths_; }
  int HalfHeartsLost() const { return halfHeartsLost_; }
  GameTime PlayTime() const { return GameTime(static_cast<float>(frames_) * kFrameTime); }

  Habits habits;

 private:
  /// A limit for `Nearest` that only rules out what lies behind an obstacle.
  static constexpr float kAnyOpenWay = std::numeric_limits<float>::max();

  // scripted_player.cpp
  void Pursue(const Move& move, const Condition& done);
  void TakeTurn(const Move& move);
  void KeepCount();
  void Intend(std::string_view verb, Ref<TileObject> object = {});
  [[noreturn]] void GiveUp() const;

  // screens.cpp
  void AttendToScreen();
  void AttendToWheel();
  static Ref<UpgradeSlot> NextUpgrade();

  // story.cpp
  void AdvanceStory();
  void AdvanceQuest(Ref<Quest> quest);
  /// Tells whether he is there, and otherwise makes a move on the way.
  bool Reach(const std::string& chamber);
  void SeekAndTouch(const std::string& elementId);
  void SeekAndTake(const std::string& elementId, const std::string& chamber);
  void WalkToMarker(std::string_view name);

  // moves.cpp
  void Steer(Vec2 wish);
  /// Clears the way if it has to.
  void StepTowards(Vec2 place);
  void StepToTouch(Ref<TileObject> object);
  /// Walks up to an item, and sends poops at anything else.
  void StepToTake(Ref<TileObject> object);
  void StepToBreak(Ref<TileObject> target);
  void StepToOpen(Ref<TileObject_FloorPoopstatue> door);
  /// Tells whether it sent one.
  bool SendIdlePoopAt(Ref<TileObject> target);
  /// The one with the shortest walk, of those within it. Without a limit, also one behind an obstacle.
  Ref<TileObject> Nearest(const std::function<bool(Ref<TileObject>)>& wanted,
                          float longestWalk = std::numeric_limits<float>::infinity()) const;

  // fighting.cpp
  /// Each of the needs tells whether it took the turn.
  bool Fight();
  bool UseFart(Ref<Enemy> foe);
  Ref<Enemy> ChooseFoe() const;

  // provisions.cpp
  bool FillSquad();
  bool Forage();
  /// Gathers what that kind of poop is made of.
  void StepToRecruit(std::string_view recipeName);
  bool IsWorthADetour(Ref<TileObject> object) const;
  /// Gives up on what it has been after for too long.
  void SpendPatienceOn(Ref<TileObject> object);

  Playtest& game_;
  std::unique_ptr<Hands> hands_;
  /// Both as of this turn.
  std::optional<Survey> survey_;
  std::optional<Dangers> dangers_;

  std::string intent_;
  Ref<TileObject> detour_;
  int detourStart_ = 0;
  Vec2 heldUpAt_{0};
  int heldUpSince_ = 0;
  std::vector<Ref<TileObject>> givenUp_;

  int frames_ = 0;
  int deaths_ = 0;
  int halfHeartsLost_ = 0;
  int lastHalfHearts_ = 0;
  Ref<Player> lastHero_;
};

}  // namespace grubbin
