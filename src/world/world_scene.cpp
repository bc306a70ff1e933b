// The world's part in the scene "main": its start and end, its lights and its conversations.
#include "core/animation_framework.h"
#include "core/global_settings.h"
#include "core/music_manager.h"
#include "core/place_text_info.h"
#include "core/texts_from_csv.h"
#include "economy/wheel_of_fartune_screen.h"
#include "enemies/boss_health_bar.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/you_grubbind_screen.h"
#include "saves/save_slots_manager.h"
#include "story/conversation_background.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/quest_manager.h"
#include "world/tile_object_light.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_chambers.h"
#include "world/world_changer_info.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

// Used for both closing and opening, so the two fades take equally long.
constexpr float kIrisTime = 1.6f;
constexpr float kWaitAfterCameraMove = 0.2f;
constexpr float kBannerDepth = -500;

bool IsMainScene() { return Stage::SceneName() == kMainScene; }

// Chamber changes and restarts both end here. The scene loaded is "main" again, so the chamber to
// build must already stand in the chamber-change record.
void CloseIrisAndReload(Vec2 point, std::function<void()> afterFade) {
  FadeManager::Instance()->StartFadeOutWithPoop(kIrisTime, point, std::string(kMainScene), std::move(afterFade));
}

}  // namespace

void World::Describe(Fields& fields) {
  fields("bulletTransform", bulletTransform);
  fields("playTimeEnabled", playTimeEnabled);
  fields("tileEmptyTemplate", tileEmptyTemplate_);
  fields("tileBarrierTemplate", tileBarrierTemplate_);
  fields("tileObjectInvisibleBlockerTemplate", tileObjectInvisibleBlockerTemplate_);
  fields("conversationObjectTemplate", conversationObjectTemplate_);
  fields("placeTextInfoTemplate", placeTextInfoTemplate_);
}

// The cursor and the texts are needed in every scene, the grid and the pools only in "main".
void World::OnCreated() {
  UpdateCursorVisibility();
  TextsFromCSV::LoadUnlessLoaded();
  if (!IsMainScene()) return;

  // The grid is static, so tiles of the chamber before could still be in it. It has to be empty
  // before GenerateWorld fills it.
  tilesArray->Clear();
  tileEmptyPool_ = Pool::CreatePool(tileEmptyTemplate_, &GetNode());
  tileBarrierPool_ = Pool::CreatePool(tileBarrierTemplate_, &GetNode());
  tileInvisibleBlockerPool_ = Pool::CreatePool(tileObjectInvisibleBlockerTemplate_, &GetNode());
  SingletonBehaviour::OnCreated();
}

void World::OnFirstActive() {
  GlobalSettings::SetMusicVolume(GlobalSettings::MusicVolume());
  GlobalSettings::SetSoundsVolume(GlobalSettings::SoundsVolume());
  TileObject::ClearActorList();
  if (const auto conversations = ConversationManager::DoesInstanceExist()) conversations->onConversationEvent.Clear();
  if (!IsMainScene()) return;

  // Comes before the chamber is built, so that nothing its objects show during generation is
  // hidden again.
  ResetLongLivedScreens();
  // The restart flag is read here and cleared only after OnSceneStart, so handlers of that event
  // still see it.
  WorldGenerator::Instance()->GenerateWorld(*restart);
  PreloadConversationPictures();
  // Walks the tiles of the grid, so the chamber must stand by now.
  OnSceneStart();
  *restart = false;
  // Comes last, so that the iris opens on a finished chamber.
  OpenChamber();
}

void World::ResetLongLivedScreens() {
  WheelOfFartuneScreen::Instance()->ImmediatelyHideWheelOfFartuneScreen();
  Start(YouGrubbindScreen::Instance()->HideAnimationSequence(false));
  BossHealthBar::Instance()->Hide(BossHealthBar::kMainBlocker);
  CameraManager::Instance()->StartInterfaceIntoCamera();
  IngameInterface::Instance()->ResetVisibleBlockers();
  IngameInterface::Instance()->ShowIngameInterface("");
}

void World::OpenChamber() {
  const bool cutscene = myChamberLow->cutsceneWithHiddenPoops;
  if (!myChamberLow->placeTextInfo.empty()) StartPlaceTextInfo(myChamberLow->placeTextInfo);
  // The start position was set by GenerateWorld. In a cutscene with hidden poops the iris opens
  // around the camera instead, and the hero gets no idle loop below.
  FadeManager::Instance()->StartFadeInWithPoop(
      kIrisTime, cutscene ? Camera::Main()->GetNode().Position() : WorldGenerator::Instance()->GetStartPosition());
  MusicManager::Instance()->PlayExplorationMusic(*myChamberLow);

  const Ref<IngameInterface> hud = IngameInterface::Instance();
  hud->poopsPanel->ResetAllButtons();
  hud->LookForNewTrackingEntries(QuestManager::GetCurrentQuest());
  if (!cutscene) Player::Instance()->LoopFacingAnimation("idle");
}

void World::LateUpdate() {
  if (!IsMainScene()) return;
  // Repeated each frame in a developer run, so a change of debugHideCursor shows during play.
  if (WorldChambers::Instance()->debugRun) UpdateCursorVisibility();
  // Adds a fixed step per call, so the play time counts frames rather than clock time.
  if (playTimeEnabled) SaveSlotsManager::Instance()->UpdatePlayTime(kFrameTime);
}

void World::UpdateCursorVisibility() {
  // Without a WorldChambers the cursor is left as it is.
  if (const auto chambers = WorldChambers::DoesInstanceExist()) Screen::SetCursorVisible(!chambers->debugHideCursor);
}

void World::OnSceneStart() { RaiseOnEveryObject(&TileObject::onSceneStart); }
void World::OnSceneExit() { RaiseOnEveryObject(&TileObject::onSceneExit); }

// `event` is a pointer to a member of TileObject, which lets one loop serve both the start and the
// exit event.
void World::RaiseOnEveryObject(Event<> TileObject::* event) {
  for (const Ref<Tile>& tile : tilesArray->Tiles()) {
    // The tile's list is copied because a handler may add or remove objects on the tile while the
    // loop runs. Guarded takes each handler on its own, as in GenerateWorld.
    for (const Ref<TileObject>& object : Snapshot(tile->tileObjects)) {
      if (object) object->Guarded((*object).*event);
    }
  }
}

void World::ChangeScene(const TileObject_StartExit& exit) {
  // The link passed on is the exit's own, so the exits at both ends share one id: leaving through
  // "cave" means arriving at "cave".
  ChangeScene(exit.GetNextChamberName(), exit.GetLinkId(), exit.GetFadeOutPosition());
}

void World::ChangeScene(std::string_view nextChamberName, std::string_view nextChamberStartId, Vec2 fadeOutPosition,
                        const ChamberChangeOptions& options) {
  IngameInterface::Instance()->ClearIngameQuestTrackingEntries();
  Player::Instance()->AddInputBlocker("world_scene_change");
  // Fills the record before the fade, so it holds the hearts and the squad as they were at the
  // moment of leaving.
  WorldGenerator::Instance()->OnChangeWorld(nextChamberName, nextChamberStartId, false, options);
  CloseIrisAndReload(fadeOutPosition, [world = Ref(this)] { world->AfterStandardFadeAction(); });
}

// Saves the chamber being left, although the record already names the next one. The default
// options have no delay, which matters here: a save still waiting would be lost with the scene.
void World::AfterStandardFadeAction() {
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("AfterStandardFadeAction");
}

// A tutorial death outside an adventure restarts the chamber in play. Otherwise the hero goes to
// the adventure's chamber if one has started, to the same chamber in a developer run, or to the
// town.
void World::RestartScene(bool tutorialDeath) {
  const Ref<Player> hero = Player::Instance();
  const Ref<WorldGenerator> generator = WorldGenerator::Instance();
  // As at a chamber change: the markers would otherwise look for targets of the chamber that is thrown away.
  IngameInterface::Instance()->ClearIngameQuestTrackingEntries();
  hero->AddInputBlocker("world_scene_restart");
  if (!tutorialDeath) generator->RememberWorldAsAChamberLow("RestartScene !tutorialDeath");
  // Emptied before OnChangeWorld, which copies the squad into the record when this isn't a full
  // restart. The hero then arrives without poops.
  hero->myPoops.clear();

  // Whether this is empty also decides the restart flag, so the fallback name may be filled in
  // only after that.
  std::string nextChamber = SaveSlotsManager::Instance()->adventureStarted;
  *restart = nextChamber.empty() && tutorialDeath;
  // On a full restart this name has no effect, because OnChangeWorld then takes the chamber in
  // play.
  if (nextChamber.empty()) nextChamber = WorldChambers::Instance()->debugRun ? myChamberLow->chamberId : kTownChamberId;
  generator->OnChangeWorld(nextChamber, kStartLink, *restart, {});
  // Has to follow OnChangeWorld, whose CreatePlayerLow would put the hero's present hearts back
  // over the full ones.
  chamberChangerInfo->StartWithRecoveredHp();

  IngameInterface::Instance()->ResetVisibleBlockers();
  // The iris closes on the hero's light. After a tutorial death nothing is saved, neither here nor
  // above, so the stored chamber stays as it was.
  CloseIrisAndReload(hero->myLight->GetNode().Position(), [world = Ref(this), tutorialDeath] {
    if (!tutorialDeath) world->AfterStandardFadeAction();
  });
}

// Someone may speak in the first frames. Made then, the cloud would stall them and lie apart from the chamber's
// pictures.
void World::PreloadConversationPictures() const {
  if (!conversationObjectTemplate_) return;
  PreloadPictures(conversationObjectTemplate_->GetNode());
  // The background piece is a template of its own and is not reached through the node above.
  if (const auto& piece = conversationObjectTemplate_->backgroundTemplate) PreloadPictures(piece->GetNode());
}

void World::StartPlaceTextInfo(std::string_view textId) {
  Node& camera = Camera::Main()->GetNode();
  // Made a child of the camera, so the banner moves along with it.
  const Ref<Node> banner = Instantiate(placeTextInfoTemplate_, &camera);
  banner->SetPosition3({camera.Position(), kBannerDepth});
  banner->GetComponent<PlaceTextInfo>()->text = Localised(textId);
}

// Colours the hero's light together with those of the chamber, and expects a hero to exist.
void World::SetLightsColor(Color color) {
  for (const Ref<TileObjectLight>& light : lightsOnTheMap) {
    if (light) light->SetColor(color);
  }
  Player::Instance()->SetLightColor(color);
}

// May run without a hero: the chamber's lights are still greyed. SetDefaultLightsColor works the
// same way.
void World::SetGreyedLightsColor() {
  for (const Ref<TileObjectLight>& light : lightsOnTheMap) {
    if (light) light->SetGreyedColor();
  }
  if (const Ref<Player> hero = Player::DoesInstanceExist()) hero->SetGreyedLightColor();
}

void World::SetDefaultLightsColor() {
  for (const Ref<TileObjectLight>& light : lightsOnTheMap) {
    if (light) light->SetDefaultColor();
  }
  if (const Ref<Player> hero = Player::DoesInstanceExist()) hero->SetDefaultLightColor();
}

void World::StartConversation(ConversationNames names, Ref<TileObject> speaker, ConversationOptions options) {
  Start(ConversationSequence(std::move(names), speaker, std::move(options)));
}

void World::StartConversation(std::string_view name, Ref<TileObject> speaker, ConversationOptions options) {
  // Wraps the name in a list of one element, so that single and multiple conversations take the
  // same path.
  StartConversation(std::make_shared<std::vector<std::string>>(1, std::string(name)), speaker, std::move(options));
}

// Runs as a sequence because it may have to wait for the camera. The list and the options are held
// by value, so they last beyond the call that started it.
Sequence World::ConversationSequence(ConversationNames names, Ref<TileObject> speaker, ConversationOptions options) {
  const Ref<CameraManager> camera = CameraManager::Instance();
  // Only a conversation that moves the camera itself has to wait, so that two movements don't
  // overlap. One without camera movement goes on at once.
  if (options.cameraMovementEnabled && camera->moveInProgress) {
    co_await Until([camera] { return !camera->moveInProgress; });
    co_await Seconds(kWaitAfterCameraMove);
  }

  // One object serves all conversations of this world. The check comes after the wait, so a second
  // sequence that waited as well finds the object the first one made.
  if (!currentConversationObject) currentConversationObject = Instantiate(conversationObjectTemplate_);
  currentConversationObject->LoadConversationWith(std::move(names));

  Node& node = currentConversationObject->GetNode();
  // A speaker without such a point is used at its own position.
  const Ref<Node> point = speaker->GetHelperWith("ConversationPoint");
  // The parent is set first, because the local scale of 1 below is relative to the speaker.
  node.SetParent(&speaker->GetNode());
  node.SetPosition3((point ? *point : speaker->GetNode()).Position3());
  node.SetLocalScale(1);
  // The last argument is false in a chamber with hidden poops.
  currentConversationObject->StartConversation(speaker, std::move(options), !myChamberLow->cutsceneWithHiddenPoops);
}

// Needs the conversation object, so a ConversationSequence must have got past its camera wait
// before.
void World::AddConversation(std::string_view name) { currentConversationObject->AddConversationWith(name); }

// The object stays after a conversation ends, so its existence alone proves nothing and its flag
// is asked too.
bool World::IsConversationInProgress() const {
  return currentConversationObject && currentConversationObject->conversationInProgress;
}

bool World::IsConversationWith(Ref<TileObject> speaker) const {
  // The first test makes a null speaker give false, even if the conversation itself reports no
  // object.
  return speaker && IsConversationInProgress() && GetTileObjectDuringConversation() == speaker;
}

Ref<TileObject> World::GetTileObjectDuringConversation() const {
  return currentConversationObject ? currentConversationObject->GetTileObjectDuringConversation() : nullptr;
}

void World::CancelReturnOfCameraInTheEnd() {
  // Does nothing before the first conversation has created the object.
  if (currentConversationObject) currentConversationObject->CancelReturnOfCameraInTheEnd();
}

}  // namespace grubbin
