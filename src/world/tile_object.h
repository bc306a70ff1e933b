#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool_element_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "world/gameplay_target.h"
#include "world/stored_keys.h"

namespace grubbin {

class AnimationFramework;
class Body;
class Character;
class CircleCollider;
class Collider;
class Enemy;
class Item;
class ItemsDropper;
class Poop;
class Recipe;
class SelectionMarker;
class Skeleton;
class SoundsForTileObject;
class SpriteRenderer;
class StateMachineEngine;
class Tile;
class TileObjectAnimations;
class TileObjectButton;
class TileObjectCollider;
class TileObjectInterface;
class TileObjectLight;
class TileObjectModificators;
class TileObject_Container;
class TileObject_EffortBlocker;

struct DeathOptions {
  /// No sound, particles or drops.
  bool silentMode = false;
  /// Only restores a stored death: it also runs on a dead object, and no quest counts it.
  bool generated = false;
  bool stopSounds = true;
};

/// How a kind replays a stored death while its chamber is built.
inline constexpr DeathOptions kStoredDeath{.silentMode = true, .generated = true};

inline constexpr float kUnlimitedSight = std::numeric_limits<float>::max();

/// Is told whether a real path led to the target.
using ArrivalAction = std::function<void(bool pathExists)>;

struct MoveOptions {
  /// The route is planned again only while the target is nearer than this.
  float distanceToSee = kUnlimitedSight;
  /// The mover attacks from afar, with `additionalDistanceAround` as its range.
  bool shootingTileObject = false;
  float additionalDistanceAround = 0;
  ArrivalAction onArrive{};
  /// Walked instead of a planned route.
  std::optional<std::vector<Vec2>> pointsObtainedBefore{};
};

/// The base of everything placed in a chamber. It stands on a tile, can be tapped, hurt, killed and moved along the
/// grid, and turns into stored keys and back. A kind overrides the virtual operations and adds handlers to the events
/// in `OnAwakeAndRegisterDelegates`; the engine's hooks belong to this class.
class TileObject : public PoolElementBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override { onLateUpdate(); }

  /// The last step of creation, which a pooled object goes through only once.
  virtual void OnAwakeAndRegisterDelegates() {}

  // Actors: the objects of a scripted scene, for which the game's pause does not hold. Two adds need two removals.

  static void AddActor(Ref<TileObject> actor);
  static void RemoveActor(Ref<TileObject> actor);
  static bool IsActorPlaying(Ref<TileObject> actor);
  static void ClearActorList();

  /// This frame's step of the game clock as this object sees it: 0 while the game is paused for it.
  float GameDeltaTime();
  bool IsPausedForMe();

  // Place

  Vec2 GetPosition() const { return GetNode().Position(); }
  void SetPosition(Vec2 position);
  Vec2 GetTrueColliderPosition() const;
  Vec2 GetWhateverColliderPosition() const;
  Vec2 GetColliderCenter() const;
  Vec2 GetClickPointHelperPosition() const;
  Vec2 GetStandPosition() const;
  Vec3 GetThrowStartPosition() const;
  Ref<Node> GetActionPointSceneObject() const { return actionPoint; }
  bool IsActionPointExists() const { return static_cast<bool>(actionPoint); }
  /// Where the hero stands to act on it.
  Vec2 GetActionPosition(bool directTowardObject = false, Vec2 fromPosition = Vec2(0)) const;
  /// A child of "Helpers", or none.
  Ref<Node> GetHelperWith(std::string_view name) const { return helpersDict.Get(name); }
  float GetPositionHeight() const { return positionHeight; }
  void SetPositionHeight(float height) { positionHeight = height; }
  float CalculateSortingZ() const;
  virtual void UpdateSortZ();
  /// The parent of the nodes that movers use as bare points.
  static Ref<Node> GetTargetPointsParentTransform();

  /// Joins `tile`, or the one under it. Unless forced or given a tile, an object that is not `isMoving` stays put.
  void UpdateTileParent(Ref<Tile> tile = {}, bool forced = false);
  void OnTileObjectAdded(Ref<Tile> newTile, Ref<Tile> oldTile, bool duringGameplay);
  /// Leaves its tile and the world's lists, and goes back to its pool.
  void DestroyTileObjectFromWorld(bool destroySceneObject = false);

  /// Whether it takes part in taps and blocking. Not the engine's `SetEnabled`, which stops its steps.
  void SetEnable(bool enable);
  bool IsEnable() { return tileObjectEnabled && AdditionalEnableCondition(); }
  virtual bool AdditionalEnableCondition() { return true; }
  void SetBlocking(bool blocking);
  virtual bool IsTileObjectBlocking(bool testFlying, bool testSeeing);

  // Hit points, death and freezing

  virtual int GetStartHP() { return startHp; }
  virtual int GetCurrentHP() { return hp; }
  void ResetCurrentHP() { hp = GetStartHP(); }
  void SetCurrentHP(int newHp);
  bool IsDead() const { return dead; }
  /// Dead from a stored death that its chamber replayed when it was built, not from anything in this visit.
  bool DiedInReplay() const { return dead && deathReplayed_; }

  /// The way to deal damage. It runs `TileObjectHurtedBy` on the victim, so the hurt outlives whatever dealt it.
  SequenceHandle Hurt(int minusHp, Ref<TileObject> perpetrator = {}, bool silentMode = false, std::string meta = "");
  virtual Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta);
  virtual bool CanHurtTileObject(Ref<TileObject> target) { return target->canBeHurt; }
  Sequence FlashHurtedSequence(float seconds);
  /// Starts `PlayDeadSequence` on this object.
  SequenceHandle Kill(Ref<TileObject> perpetrator = {}, DeathOptions options = {});
  virtual Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options);
  virtual void Explode() {}
  virtual void RespawnTileObject();
  void CreateDefaultParticlesOnDestruct();
  void ShowLeftovers(bool silentMode);
  void HideLeftovers();
  Sequence StartDeadFallSequence(Ref<Node> falling);

  virtual bool CanBeFrozen() { return canBeFrozen; }
  virtual void StartFrozen();
  virtual void UpdateFrozenTileObject();
  bool IsFrozenInProgress() { return CanBeFrozen() && frozenTimer > 0; }

  // Taps and the poops that they send

  bool IsClickedOnTileObject(Vec2 clickPosition);
  /// Sends one poop for each tap.
  virtual void OnTouchUp(int tapCount);
  /// The hero has reached it.
  void OnTouchTileObject();
  virtual void OnTouchAction() {}
  virtual bool IsInRangeOfPlayer();
  virtual bool CanSendPoopOnMe([[maybe_unused]] Ref<TileObject> poop) { return canSendPoopsOnMe; }
  virtual bool IsMaxPoopsSent();
  virtual void AddPoopAttacking(Ref<Poop> poop);
  virtual void RemovePoopAttacking(Ref<Poop> poop);
  void UpdatePoopsAttackingMe();
  Ref<Poop> GetPoopToAttackMeFromIdle(Ref<Recipe> recipe);
  /// Cancels the attack of the poop that it picks.
  Ref<Poop> GetPoopToAttackMeFromAttacking(Ref<Recipe> recipe);
  bool TryToSendPoopOnMe(Ref<Poop> poop, int& tapCount);
  virtual bool TakeDecisionAboutAttack([[maybe_unused]] bool onlyStates) { return true; }

  // Movement. A move may arrive inside the call that starts it.

  void TileObjectMove(GameplayTarget& target, MoveOptions options = {});
  void TileObjectMove(Ref<Node> targetPoint, MoveOptions options = {});
  void TileObjectMoveChangeTargetSceneObject(GameplayTarget& target, ArrivalAction onArrive);
  /// Without calling the arrival action.
  void StopMove();
  /// Takes at least one frame.
  Sequence WaitForTileObjectMove();
  bool IsInMove() const { return moveInProgress; }

  struct Route {
    std::vector<Vec2> points;
    /// False for a route that only leads as near as it can.
    bool reachesTarget = false;
  };
  Route GetPath(Vec2 targetPos, float targetDistanceAround, bool isPoint = false, bool shootingTileObject = false,
                float additionalDistanceAround = 0);

  struct PathTest {
    bool exists = false;
    /// From here to the route's last point.
    float targetDistance = 0;

    explicit operator bool() const { return exists; }
  };
  PathTest TryPath(const GameplayTarget& target, bool shootingTileObject = false, float additionalDistanceAround = 0);

  Vec2 GetPositionOnRadiusTowards(Vec2 targetPosition, float targetRadius) const;
  bool LookForObstacles(Vec2 position, Vec2 direction, float distance, bool testFly, bool testSee) const;
  void SetSpeedMultiplier(std::string_view name, float factor);
  void RemoveSpeedMultiplier(std::string_view name) { speedMultiplayers.Remove(name); }
  virtual float GetTileObjectSpeed();
  virtual float GetDistanceToSee() { return kUnlimitedSight; }
  static constexpr float GetStopThreshold() { return 0.05f; }

  // Stored state. A kind calls its base's operation first, and then writes or reads its own keys.

  virtual StoredKeys GetSerializedDictionary(Ref<Tile> tile) { return GetCommonSerializedString(tile); }
  virtual void DeserializeFromDictionary(const StoredKeys& data) { CommonDeserializeFromString(data); }
  /// For an object that is created during play.
  virtual void DeserializeFromString(std::string_view id);
  StoredKeys GetCommonSerializedString(Ref<Tile> tile);
  void CommonDeserializeFromString(const StoredKeys& data);

  // Look

  void SetMyColor(Color color);
  void AddColorMultiplier(std::string_view name, Color color);
  void RemoveColorMultiplier(std::string_view name) { colorMultipliers.Remove(name); }
  /// The average of the multipliers; white without any.
  Color CalculateColorMultiplier() const;
  void UpdateColorForModificators();

  /// Relative to `startScale`.
  void SetScale(Vec2 scale);
  void SetStartScale(float scale);
  void SetRotation(float degrees) { GetNode().SetRotation(degrees); }
  /// Faces left for a negative direction, and right otherwise.
  void SetFlipX(float direction);
  void UpdateFlipX();

  /// Direction 1 dies away, any other shakes evenly. Without a target it shakes the main sprite.
  void StartThrilling(float time, float amplitude, float frequency, int direction = 1, Ref<Node> target = {},
                      bool duringDead = false);
  void StartThrillingOnHurt(float strength = 1, Ref<Node> target = {});
  void StopThrilling();
  void StartSquashing(float strength = 1);

  virtual void SetVisible(bool visible, bool visibleOnScreen = true);
  void SetShadowVisible(bool visible);
  void OnVisibleTileObject();
  void OnNotVisibleTileObject();
  bool IsVisible() const { return isVisible; }
  bool IsVisibleOnScreen() const { return isVisibleOnScreen; }
  /// Any time but 0 fades the light out, whatever `visible` says.
  void SetLightVisible(bool visible, float time = 0);

  Ref<SpriteRenderer> GetSpriteRenderer();
  void LookForSpriteRenderer();
  Ref<AnimationFramework> GetAnimationFramework();
  Ref<Skeleton> GetSkeleton() const;

  // Sounds. A name that the object lacks is passed over.

  bool IsSoundExist(std::string_view name) const;
  bool IsSoundPlaying(std::string_view name) const;
  void PlaySound(std::string_view name, bool loop = false);
  void StopSound(std::string_view name);
  void SetSoundVolumePostMultiplier(std::string_view name, float factor);

  Ref<TileObjectInterface> GetTileObjectInterface() const { return tileObjectInterface; }
  Ref<TileObjectCollider> GetTileObjectCollider() const { return tileObjectCollider; }
  Ref<ItemsDropper> GetItemsDropper() const { return itemsDropper; }
  Ref<TileObjectLight> GetLight() const { return myLight; }
  Ref<Collider> GetCollider() const { return myCollider2D; }
  Ref<CircleCollider> GetCircleCollider() const { return myCircleCollider2D; }
  Ref<Collider> GetClickCollider() const { return collider2DForClicking; }
  const std::vector<Ref<Poop>>& GetPoopsAttacking() const { return poopsAttackingMe; }

  // Authored

  int startHp = 1;
  bool immortal = false;
  bool easySearchTurnedOn = false;
  bool canBeHurt = false;
  bool thrillOnHit = false;
  bool isBlocking = false;
  bool updatingZ = true;
  float sortingZOffset = 0;
  bool isMoving = false;
  bool flippingX = false;
  bool canSendPoopsOnMe = false;
  bool canShootToMe = true;
  /// -1 is no limit.
  int maxPoopsToSend = -1;
  float distanceAroundMe = 1;
  bool canFlyThroughMe = true;
  bool canSeeThrough = false;
  bool isFlying = false;
  bool hideOnDead = false;
  /// Multiplies the speed of whoever walks on its tile.
  float speedModificator = 1;
  bool artificialBlockers = false;
  bool alwaysSkeletonVisible = false;
  bool canBeFrozen = false;
  float multiplyFreezeTime = 1;
  bool destroyTileObjectOnLeftOver = false;
  bool animationOnLeftOver = true;
  Vec2 interfaceOffset{0};
  bool conversationActor = false;
  bool ignoreDuringChamberSaving = false;
  bool summoned = false;
  bool canBeInfectedByPoisonCloud = false;
  bool createButttrapOnInfectedTileObject = false;
  bool defaultParticlesOnDestruct = false;
  Color defaultParticlesColor;
  Color myColor;
  /// A negative one mirrors the object.
  float startScale = 1;
  /// In percent.
  int respawnProbability = 0;
  std::vector<Ref<Recipe>> recipeOrder;
  Ref<SpriteRenderer> leftOverSpriteRenderer;
  Ref<SpriteRenderer> frozenSpriteRenderer;
  Ref<Node> meshSceneObject;
  Ref<Node> meshShadowSceneObject;
  Ref<Node> trueColliderSceneObject;
  Ref<SelectionMarker> selectionMarker;
  Ref<TileObject_EffortBlocker> effortTileObject;

  // Authored, or else found on the object's own node when it is created

  Ref<TileObjectAnimations> attackAnimations;
  Ref<TileObjectButton> buttonTileObject;
  Ref<TileObjectModificators> tileObjectModificators;
  Ref<TileObject_Container> myContainer;
  /// On the child "Sounds".
  Ref<SoundsForTileObject> soundsForObject;

  // Found when it is created

  Ref<Enemy> myEnemy;
  Ref<Poop> myPoop;
  Ref<Character> myCharacter;
  Ref<Item> myItem;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Node> meshTransform;
  Ref<AnimationFramework> animationFramework;
  Ref<StateMachineEngine> myStateMachineEngine;
  Ref<Body> myBody;
  Ref<Collider> myCollider2D;
  Ref<CircleCollider> myCircleCollider2D;
  Ref<TileObjectCollider> tileObjectCollider;
  Ref<Collider> collider2DForClicking;
  Ref<TileObjectLight> myLight;
  Ref<ItemsDropper> itemsDropper;
  OrderedMap<Ref<Node>> helpersDict;
  Ref<Node> actionPoint;
  Ref<Node> throwStartPointTransform;

  // In play

  Ref<Tile> tileParent;
  int hp = 1;
  bool dead = false;
  float frozenTimer = -1;
  /// From its cell's centre; added on its first frame.
  Vec3 onStartOffset{0};
  bool tileObjectEnabled = true;
  bool isVisible = true;
  bool isVisibleOnScreen = false;
  bool firstUpdate = true;
  float positionHeight = 0;
  Ref<TileObjectInterface> tileObjectInterface;
  std::vector<Ref<TileObject>> artificialBlockersList;
  std::vector<Ref<Poop>> poopsAttackingMe;
  OrderedMap<float> speedMultiplayers;
  OrderedMap<Color> colorMultipliers;
  /// The caller's own target, not a copy.
  GameplayTarget* moveTarget = &pointTarget_;
  ArrivalAction actionOnArrive;
  Vec2 moveForce{0};
  bool moveInProgress = false;
  bool thrillInProgress = false;
  bool squashInProgress = false;

  /// Once for each placement: when the whole chamber stands, or at once for an object that is created during play.
  Event<> onGenerated;
  Event<> onSceneStart;
  Event<> onSceneExit;
  /// Something was put on its tile, or walked onto it.
  Event<> onStandOnGenerating;
  Event<> onStandOnGameplay;
  Event<> onHurted;
  /// With the perpetrator, if any.
  Event<Ref<TileObject>> onKilled;
  Event<> onFirstUpdate;
  /// Every frame while it is alive.
  Event<> onUpdateGeneric;
  /// Every frame while it is on screen, dead or alive.
  Event<> onUpdateVisibleOnly;
  Event<> onFixedUpdate;
  Event<> onLateUpdate;

 private:
  friend class PathFollower;

  void FindParts();
  void FindColliders();
  void RegisterOwnHandlers();
  void OnUseDelegate();
  void OnGenerateTileObject();
  void OnFirstUpdateDelegate();
  void CreateArtificialBlockers();
  void UpdateOnScreen();
  void OfferToPadCursor();

  void SetHurtFlash(float value);
  void Die(Ref<TileObject> perpetrator, DeathOptions options);
  void StopSoundsOfTheLiving();
  void RefuseTap();

  void StartMove(GameplayTarget& target, MoveOptions options);
  Sequence MoveSequence(GameplayTarget* target, MoveOptions options);
  bool IgnoresTargetDistance() const;
  /// Tells whether it has finished the route; otherwise the shooter walks up like anybody else.
  bool AimFromAfar(Route& route, Vec2 targetPos, float targetDistanceAround, float range) const;

  void OnUpdateFlipX();
  Sequence ThrillAnimationSequence(float time, float amplitude, float frequency, int direction, bool duringDead);
  Sequence SquashAnimationSequence(float time, float amplitude);
  Sequence LightFadeOutSequence(float time);
  void SetSkeletonActive(bool active);

  static inline PerRun<std::vector<Ref<TileObject>>> actorsList_;

  GameplayTarget pointTarget_;
  SequenceHandle moveSequenceHandle_;
  SequenceHandle thrillSequenceHandle_;
  Ref<Node> shaken_;
  float squashProgress_ = 0;
  Vec2 flipPositionOld_{0};
  int oldPoopAttackingMeCount_ = 0;
  /// Scenery keeps the depth that its barrier tile gave it.
  bool hasBarrierDepth_ = false;
  bool deathReplayed_ = false;

  friend class TileMechanic_Barrier;
};

}  // namespace grubbin
