/*
 * Carries a tile object through its life: it finds its parts once on creation, resets itself when
 * taken into use, gets its interface and blockers when generated, and then runs a frame update and
 * a physics step. Much of the behaviour hangs on delegates such as onGenerated and
 * onUpdateVisibleOnly, which RegisterOwnHandlers fills and Update fires according to whether the
 * object is dead or on the screen. Loading does not move the object: it leaves an offset in
 * onStartOffset that the first Update applies, and saving allows for an offset still waiting
 * there.
 */
#include "world/tile_object.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "chamber_objects/tile_object_container.h"
#include "chamber_objects/tile_object_effort_blocker.h"
#include "core/animation_framework.h"
#include "core/input_manager.h"
#include "core/physics_extensions.h"
#include "core/sounds_for_tile_object.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "interface/selection_marker.h"
#include "story/character.h"
#include "world/state_machine_engine.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_button.h"
#include "world/tile_object_collider.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_light.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kArtificialBlockerId = "Others/ArtificialBlocker";
constexpr float kSmallestMoveForce = 0.001f;

template <class T>
void FindUnlessAuthored(Ref<T>& field, const Node& node) {
  // A ref that is already set, for example through Describe, wins over a search of the node.
  if (!field) field = node.GetComponent<T>();
}

}  // namespace

void TileObject::Describe(Fields& fields) {
  PoolElementBehaviour::Describe(fields);
  fields("startHp", startHp);
  fields("immortal", immortal);
  fields("easySearchTurnedOn", easySearchTurnedOn);
  fields("canBeHurt", canBeHurt);
  fields("thrillOnHit", thrillOnHit);
  fields("isBlocking", isBlocking);
  fields("updatingZ", updatingZ);
  fields("sortingZOffset", sortingZOffset);
  fields("isMoving", isMoving);
  fields("flippingX", flippingX);
  fields("canSendPoopsOnMe", canSendPoopsOnMe);
  fields("canShootToMe", canShootToMe);
  fields("maxPoopsToSend", maxPoopsToSend);
  fields("distanceAroundMe", distanceAroundMe);
  fields("canFlyThroughMe", canFlyThroughMe);
  fields("canSeeThrough", canSeeThrough);
  fields("isFlying", isFlying);
  fields("hideOnDead", hideOnDead);
  fields("speedModificator", speedModificator);
  fields("artificialBlockers", artificialBlockers);
  fields("alwaysSkeletonVisible", alwaysSkeletonVisible);
  fields("canBeFrozen", canBeFrozen);
  fields("multiplyFreezeTime", multiplyFreezeTime);
  fields("destroyTileObjectOnLeftOver", destroyTileObjectOnLeftOver);
  fields("animationOnLeftOver", animationOnLeftOver);
  fields("interfaceOffset", interfaceOffset);
  fields("conversationActor", conversationActor);
  fields("ignoreDuringChamberSaving", ignoreDuringChamberSaving);
  fields("summoned", summoned);
  fields("canBeInfectedByPoisonCloud", canBeInfectedByPoisonCloud);
  fields("createButttrapOnInfectedTileObject", createButttrapOnInfectedTileObject);
  fields("defaultParticlesOnDestruct", defaultParticlesOnDestruct);
  fields("defaultParticlesColor", defaultParticlesColor);
  fields("myColor", myColor);
  fields("startScale", startScale);
  fields("respawnProbability", respawnProbability);
  fields("recipeOrder", recipeOrder);
  fields("leftOverSpriteRenderer", leftOverSpriteRenderer);
  fields("frozenSpriteRenderer", frozenSpriteRenderer);
  fields("meshSceneObject", meshSceneObject);
  fields("meshShadowSceneObject", meshShadowSceneObject);
  fields("trueColliderSceneObject", trueColliderSceneObject);
  fields("selectionMarker", selectionMarker);
  fields("effortTileObject", effortTileObject);
  fields("attackAnimations", attackAnimations);
  fields("buttonTileObject", buttonTileObject);
  fields("tileObjectModificators", tileObjectModificators);
  fields("myContainer", myContainer);
  fields("soundsForObject", soundsForObject);
}

// The order matters: RegisterOwnHandlers looks at tileObjectModificators, which FindParts fills,
// and without that search it would create a second one beside a component already on the node.
void TileObject::OnCreated() {
  HideLeftovers();
  FindParts();
  FindColliders();
  RegisterOwnHandlers();
  OnAwakeAndRegisterDelegates();
}

void TileObject::FindParts() {
  const Node& node = GetNode();
  myEnemy = node.GetComponent<Enemy>();
  myPoop = node.GetComponent<Poop>();
  myCharacter = node.GetComponent<Character>();
  myItem = node.GetComponent<Item>();
  myStateMachineEngine = node.GetComponent<StateMachineEngine>();
  itemsDropper = node.GetComponent<ItemsDropper>();
  myBody = node.GetComponent<Body>();
  myLight = node.GetComponent<TileObjectLight>();
  FindUnlessAuthored(myContainer, node);
  FindUnlessAuthored(attackAnimations, node);
  FindUnlessAuthored(buttonTileObject, node);
  FindUnlessAuthored(tileObjectModificators, node);
  if (!soundsForObject) soundsForObject = node.Find<SoundsForTileObject>("Sounds");

  if (soundsForObject) soundsForObject->myTileOject = this;
  if (GetAnimationFramework()) animationFramework->SetMyTileObject(this);
  if (myLight) World::Instance()->lightsOnTheMap.push_back(myLight);

  if (const Ref<Node> helpers = node.Find("Helpers")) {
    for (const Ref<Node>& helper : helpers->Children()) helpersDict[helper->Name()] = helper;
  }
  actionPoint = GetHelperWith("ActionPoint");
  throwStartPointTransform = GetHelperWith("ThrowStartPoint");

  if (recipeOrder.empty() && canSendPoopsOnMe) {
    for (const auto& [name, recipe] : RecipesManager::Instance()->recipesDict) recipeOrder.push_back(recipe);
    std::ranges::reverse(recipeOrder);
  }
}

void TileObject::FindColliders() {
  collider2DForClicking = GetNode().Find<Collider>("ColliderClick");
  tileObjectCollider = GetNode().Find<TileObjectCollider>("Collider");
  // With a TileObjectCollider, the two fields below are not filled here. A null myCollider2D is
  // allowed for: SetBlocking then does nothing and GetColliderCenter gives the object's own
  // position.
  if (tileObjectCollider) return;
  myCollider2D = GetNode().Find<Collider>("Collider");
  myCircleCollider2D = GetNode().Find<CircleCollider>("Collider");
}

void TileObject::RegisterOwnHandlers() {
  onGenerated.Add(this, &TileObject::OnGenerateTileObject);
  onGenerated.Add(this, &TileObject::RespawnTileObject);
  onUse.Add(this, &TileObject::OnUseDelegate);
  onFirstUpdate.Add(this, &TileObject::OnFirstUpdateDelegate);
  if (flippingX) onUpdateVisibleOnly.Add(this, &TileObject::OnUpdateFlipX);
  if (canBeFrozen && frozenSpriteRenderer) onUpdateGeneric.Add(this, &TileObject::UpdateFrozenTileObject);

  if (canBeHurt && !tileObjectModificators) {
    // Only an object that gets its modificators here also gets the colour handler, and that
    // handler runs only while the object is on the screen.
    tileObjectModificators = Node::Create("Modificators", &GetNode())->AddComponent<TileObjectModificators>();
    onUpdateVisibleOnly.Add(this, &TileObject::UpdateColorForModificators);
  }
  if (tileObjectModificators) tileObjectModificators->myTileObject = this;
}

void TileObject::OnUseDelegate() {
  // UpdateTileParent, when given no tile, returns early for an object that does not move and still
  // has one, so an old tileParent would keep a reused object off its new tile.
  tileParent = nullptr;
  SetMyColor(myColor);
  SetScale(Vec2(1));
  ResetCurrentHP();
  dead = false;

  // Going back to the pool may have cut these short.
  SetHurtFlash(0);
  StopThrilling();
  // StartSquashing starts nothing while this is true, so a squash cut short would block later ones
  // for good.
  squashInProgress = false;
}

void TileObject::OnGenerateTileObject() {
  if (canBeHurt || effortTileObject || buttonTileObject) {
    // An object generated a second time would otherwise leave its first interface behind.
    if (tileObjectInterface) tileObjectInterface->GetNode().Destroy();
    tileObjectInterface = TileObjectInterface::CreateInterface(this, interfaceOffset);
  }
  if (artificialBlockers) CreateArtificialBlockers();

  if (!tileParent) {
    LogInfo("{}", Name());
  } else if (tileParent->IsBarrier()) {
    SetEnable(false);
    canSendPoopsOnMe = false;
  }
}

void TileObject::CreateArtificialBlockers() {
  // Counting starts at 1 and stops at the first missing number: helpers 1, 2 and 4 give two
  // blockers. Where both kinds carry the same number, the solid one is taken.
  for (int n = 1;; ++n) {
    const Ref<Node> solid = GetHelperWith(fmt::format("ArtificialHelper{}", n));
    const Ref<Node> marker = solid ? solid : GetHelperWith(fmt::format("NoColliderArtificialHelper{}", n));
    if (!marker) return;
    const Ref<TileObject> blocker = World::Instance()->CreateTileObjectIngame(
        World::GetPositionAlignedToTiles(marker->Position()), kArtificialBlockerId);
    if (!blocker) return;
    if (!solid) blocker->GetNode().Find("Collider")->SetActive(false);
    // SetBlocking passes its change on to this list, so the blockers open and close with their
    // owner.
    artificialBlockersList.push_back(blocker);
  }
}

void TileObject::OnFirstActive() {
  // The object starts as off the screen, so UpdateOnScreen is not run until OnVisibleTileObject is
  // called.
  OnNotVisibleTileObject();
  if (!hasBarrierDepth_) UpdateSortZ();
  if (myLight) myLight->OnStartLight();
}

void TileObject::OnFirstUpdateDelegate() {
  if (onStartOffset != Vec3(0)) GetNode().SetPosition3(GetNode().Position3() + onStartOffset);
  // The offset may have changed the position that the depth is worked out from, so it is taken
  // again; an object with hasBarrierDepth_ keeps the depth it has.
  if (!hasBarrierDepth_) UpdateSortZ();
}

void TileObject::Update() {
  if (std::exchange(firstUpdate, false)) onFirstUpdate();
  // A first-frame handler may have removed it, and it must not join a tile again.
  if (!GetNode().IsActiveInHierarchy()) return;
  UpdateTileParent();
  UpdatePoopsAttackingMe();
  if (selectionMarker && InputManager::Instance()->inputType == InputType::Pad) OfferToPadCursor();
  // Dead objects still follow their tile, and run onUpdateVisibleOnly while on the screen; the
  // generic handlers, such as the freeze countdown, stop.
  if (!dead) onUpdateGeneric();
  if (isVisibleOnScreen) UpdateOnScreen();
}

void TileObject::UpdateOnScreen() {
  if (animationFramework && !animationFramework->ignoreGameplayPause) {
    // A time scale of 0 holds the animation at its present frame during a pause, and the default
    // scale is written back each frame after it.
    animationFramework->SetTimeScale(IsPausedForMe() ? 0 : animationFramework->GetDefaultTimeScale());
  }
  if (myStateMachineEngine) myStateMachineEngine->paused = IsPausedForMe();
  if (updatingZ) UpdateSortZ();
  onUpdateVisibleOnly();
}

void TileObject::FixedUpdate() {
  // moveForce outlasts the frame in which Advance set it, so a pause has to be tested here, or the
  // body would be pushed on in a paused game.
  if (myBody && Length(moveForce) > kSmallestMoveForce && GameDeltaTime() > 0) {
    PhysicsExtensions::AddForce(*myBody, moveForce);
  }
  onFixedUpdate();
}

void TileObject::AddActor(Ref<TileObject> actor) { actorsList_->push_back(actor); }
void TileObject::RemoveActor(Ref<TileObject> actor) { RemoveFirst(*actorsList_, actor); }
bool TileObject::IsActorPlaying(Ref<TileObject> actor) { return actor && Contains(*actorsList_, actor); }
void TileObject::ClearActorList() { actorsList_->clear(); }

float TileObject::GameDeltaTime() { return Player::Instance()->GetDeltaTime(this); }
bool TileObject::IsPausedForMe() { return Player::Instance()->IsGamePlayPaused(this); }

StoredKeys TileObject::GetCommonSerializedString(Ref<Tile> tile) {
  UpdateTileParent(tile);
  // Before the first Update the stored offset has not moved the object yet, so it is added here.
  // With the tile at (4, 2) and an offset of (0.3, 0), the object at (4, 2) stores 0.3, and so
  // does the same object at (4.3, 2) after that Update, with nothing added.
  const Vec2 pendingOffset = firstUpdate ? Vec2(onStartOffset) : Vec2(0);
  const Vec2 offset = GetPosition() - tileParent->GetPosition() + pendingOffset;

  StoredKeys keys;
  keys.Write("elementId", elementId);
  keys.Write("dead", dead);
  keys.Write("offsetX", offset.x);
  keys.Write("offsetY", offset.y);
  return keys;
}

void TileObject::CommonDeserializeFromString(const StoredKeys& data) {
  data.Read("dead", dead);
  // Only noted here and applied by OnFirstUpdateDelegate; a SetPosition before the first Update
  // clears it. Missing keys mean no offset.
  onStartOffset = {data.ReadOr("offsetX", 0.0f), data.ReadOr("offsetY", 0.0f), 0};
  SetMyColor(myColor);
}

void TileObject::DeserializeFromString(std::string_view id) {
  CommonDeserializeFromString({{"elementId", std::string(id)}});
}

}  // namespace grubbin
