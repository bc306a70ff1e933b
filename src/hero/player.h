#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/counts.h"
#include "core/singleton_behaviour.h"
#include "core/token_list.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "hero/poop.h"

namespace grubbin {

class Light;
class PlayerUserInterface;
class TrailingBone;

/// The hero, and what the rest of the game asks about him: whether play is blocked or paused, his hearts, his squad and
/// what he carries. Each chamber makes him anew; only the inventory, the coins and the gems outlive him.
class Player : public SingletonBehaviour<Player> {
 public:
  /// For `ReanimatePlayer`.
  static constexpr int kAllHearts = -1;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void Update() override;

  // Blockers and the game clock

  void AddInputBlocker(std::string_view blocker) { inputBlockers.Add(blocker); }
  void RemoveInputBlocker(std::string_view blocker) { inputBlockers.Remove(blocker); }
  void AddPauseGameplayBlocker(std::string_view blocker) { gameplayBlokcers.Add(blocker); }
  void RemovePauseGameplayBlocker(std::string_view blocker) { gameplayBlokcers.Remove(blocker); }
  /// The same token in both lists, as screens and scripted scenes want it.
  void AddInputAndPauseBlocker(std::string_view blocker);
  void RemoveInputAndPauseBlocker(std::string_view blocker);
  void ClearInputAndGameplayPausedBlockers();
  bool IsInputEnabled() const { return inputBlockers.IsEmpty(); }

  /// Never for an actor of the running scene, nor while `ignoreBlocker` is the only token.
  bool IsGamePlayPaused(Ref<TileObject> actor = {}, std::string_view ignoreBlocker = "") const;
  /// The game clock: this frame's time, or 0 during a pause.
  float GetDeltaTime(Ref<TileObject> actor = {}, std::string_view ignoreBlocker = "") const;
  void StartStunned();
  void StopStunned();

  // Place

  Vec2 GetPosition() const { return GetNode().Position(); }
  static Vec3 CalculatePosition3D(Vec2 position);
  void SetPosition(Vec2 position);
  void ResetBodyPosition();
  Ref<Tile> GetTileUnder() const { return playerTileParent; }
  Ref<Tile> GetTileUnderOld() const { return playerTileParentOld; }
  void UpdateTileUnder();
  /// His tile while it is free, else, while he stands in a cell that blocks, the last free one he stood on while it
  /// still is. A small blocker, such as a torch, leaves room in its cell, where he can stand although no route leads
  /// there: his routes start from this one, and his squad lines up from it.
  Ref<Tile> GetFreeTileUnder() const;
  /// Where his squad gathers when his own cell blocks, or the slots behind him do: he himself, or while he stands in
  /// a blocking cell the middle of his last free one.
  Vec2 GetSquadGatheringPosition() const;
  /// The free neighbours of his free tile (else of his tile, or of his last one) that he can walk to; that tile alone
  /// when there are none, and nothing when he has never stood on a tile.
  std::vector<Ref<Tile>> GetTilesAround() const;
  /// A child of "Helpers".
  Ref<Node> GetHelper(std::string_view name) const;
  Ref<Node> GetAnusTransform() const { return GetHelper("Anus"); }
  void PlayerStopMove(bool andStartIdleAnimationAfter);
  void MoveWithForce(Vec2 force);
  Ref<Body> GetMyRigibody2D() const { return myBody; }
  void StartCreatePortalSequence(std::string_view destination);

  // Look

  bool IsVisible() const { return visible; }
  void SetVisible(bool shown);
  Ref<TileObjectInterface> GetTileObjectInterface() const { return tileObjectInterface; }
  void SetLightColor(Color color);
  /// These two switch his light on and off.
  void SetDefaultLightColor();
  void SetGreyedLightColor();
  bool IsGreyedLightColor() const;
  /// White removes the tint of that name.
  void AddColor(std::string_view name, Color color);
  void RemoveColor(std::string_view name) { colors_.Remove(name); }
  /// The mean of his tints, opaque; white without any.
  Color GetColor() const;

  void StartHappyAnimation();
  void StartFartParticles(bool withHorn);
  void ResetFartTime();
  /// Loops the variant of "idle" or "walks" for the way he faces.
  void LoopFacingAnimation(std::string_view name);
  /// Stops his body's animation and the fart that may lie over it.
  void StopBodyAnimations();

  // Hearts, in halves

  int GetHeartsHalves() const { return hpCurrentHeartsHalves; }
  int GetMaxHeartsHalves() const { return hpMaxHeartsHalves; }
  /// Neither of these two clamps.
  void SetHeartsHalves(int halves);
  void SetMaxHeartsHalves(int halves);
  void HealHeartsHalves(int halves);
  void ResetHeartsHalves() { SetHeartsHalves(hpMaxHeartsHalves); }
  /// Full hearts, and an aura during which nothing hurts him.
  void HealPlayer();

  /// The damage lands after the red flash. Unless `forced`, a hurt that comes while he is protected is dropped.
  void GetHurt(int minusHp, Ref<TileObject> byThis = {}, bool forced = false);
  bool IsHurtInProgress() const { return hurtInProgress; }
  bool IsPlayerDead() const { return playerDead; }
  bool CanBeAttacked() const { return !playerDead && canBeAttacked; }
  void SetCanNotBeAttacked() { canBeAttacked = false; }
  void PlayerDead();
  void ReanimatePlayer(int heartHalves = kAllHearts);
  /// A fifth of every ordinary item is left behind in a bag.
  void DropInventoryOnDeath();

  // The inventory, by element id. None of the static operations needs a hero.

  /// Adds to one entry of `items`, within `kLargestCount`; false, with a log line, for a negative count.
  static bool AddToItems(OrderedMap<int>& items, std::string_view elementId, int count);

  static void AddItemToInventory(Ref<Item> item);
  static void AddItemToInventory(std::string_view elementId, int count);
  static void ConsumeItem(std::string_view id, int num, bool showMessageText);
  /// Its message line tells of `num`, however many he had.
  static void ConsumeItem(Ref<Item> item, int num);
  static int HowManyItemsCollected(std::string_view id) { return itemsCollected->Get(id); }
  static const OrderedMap<int>& GetCollectedItems() { return *itemsCollected; }
  static void SetCollectedItems(const OrderedMap<int>& items) { *itemsCollected = items; }
  static void ClearInventory(bool withCoinsAndGems);

  static void CollectCoins(int num);
  static void CollectGems(int num);
  /// The balance is the caller's to check.
  static void SpendCoins(int num);
  static void SpendGems(int num);
  static int GetCollectedCoins() { return *coinsCollected; }
  static int GetCollectedGems() { return *gemsCollected; }
  /// These two leave the counters on the screen as they are.
  static void SetCollectedCoins(int coins) { *coinsCollected = CappedSum(0, coins); }
  static void SetCollectedGems(int gems) { *gemsCollected = CappedSum(0, gems); }

  /// Takes a picked item out of the chamber once it has fallen silent.
  void PostCollectItem(Ref<Item> item, int num, bool withMessage);

  // The squad

  void AddPoop(Ref<Poop> poop);
  void RemovePoop(Ref<Poop> poop);
  /// How many of this kind and of its upgraded kind walk in formation.
  int GetPoopNumber(Ref<Poop> kind) const;
  const std::vector<Ref<Poop>>& GetMyPoopsList() const { return myPoops; }
  const std::vector<Ref<Poop>>& GetPoopsSummoned() const { return poopsSummoned; }
  /// The squad and then the summoned ones, in a list of the caller's own.
  std::vector<Ref<Poop>> GetAllPoops() const;
  void MoveAllMyPoopsToFormationsPoints(Poop::State changeStateTo = Poop::State::FollowingPlayer);
  void MoveMyPoopToFormationPoint(Ref<Poop> poop, Poop::State changeStateTo = Poop::State::FollowingPlayer);

  static inline PerRun<OrderedMap<int>> itemsCollected;
  static inline PerRun<int> coinsCollected{0};
  static inline PerRun<int> gemsCollected{0};

  // Authored

  float distanceToGrabItem = 2;
  /// Adds to an object's own reach when he walks up to it.
  float distanceAroundPlayer = 1;
  float hurtCooldownTime = 0.8f;
  /// The length of the red flash, and of each half of a blink.
  float reanimateFlashingTime = 0.2f;
  float reanimateCooldownTime = 2;
  Color hurtScreenColor;
  Color bloodColor{1, 0, 0, 1};
  Ref<CircleCollider> myCollider;
  Ref<AnimationFramework> animationFramework;
  Ref<Light> myLight;
  Ref<TrailingBone> bodyBone1;
  Ref<TrailingBone> bodyBone2;
  Ref<SoundsForTileObject> soundsForObject;
  Ref<Node> meshShadowSceneObject;
  Ref<TileObjectModificators> tileObjectModificators;

  // In play

  Ref<Body> myBody;
  Ref<ItemsDropper> itemsDropper;
  Ref<TileObjectInterface> tileObjectInterface;
  TokenList inputBlockers;
  TokenList gameplayBlokcers;
  Ref<Tile> playerTileParent;
  Ref<Tile> playerTileParentOld;
  /// In rising `sortPriority`.
  std::vector<Ref<Poop>> myPoops;
  std::vector<Ref<Poop>> poopsSummoned;
  int hpMaxHeartsHalves = 6;
  int hpCurrentHeartsHalves = 6;
  bool playerDead = false;
  bool canBeAttacked = true;
  bool visible = true;
  bool hurtInProgress = false;
  bool healInProgress = false;
  bool deathAnimationInProgress = false;

 private:
  bool IsIdle() const;
  bool IsPooping() const;
  void UpdateSquadSlots();
  void UpdateIdleFart();
  void UpdateLook();
  void UpdateGlobalOptions();
  Sequence HappySequence();
  Sequence CreatePortalSequence(std::string destination);
  Sequence PostCollectItemSequence(Ref<Item> item, int num, bool withMessage);
  void SendToSlot(Ref<Poop> poop, Poop::State changeStateTo);

  bool IsProtected() const;
  void RefreshHeartsRow() const;
  void UpdateHurtHiding();
  void SetHurted(bool hurted);
  Sequence HurtSequence(int minusHp, Ref<TileObject> byThis);
  Sequence DeathSequence();
  Sequence HealSequence();

  Ref<PlayerUserInterface> controls_;
  OrderedMap<int> myPoopsDictionary_;
  OrderedMap<Color> colors_;
  /// Where he stood when the slots were last handed out.
  Vec2 fartFormationPosition_{0};
  Ref<Tile> lastFreeTile_;
  float fartTimer_ = 0;
  float hurtCooldown_ = 0;
  float reanimateCooldown_ = 0;
  float reanimateFlashingTimer_ = 0;
  bool happyInProgress_ = false;
};

}  // namespace grubbin
