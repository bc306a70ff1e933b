/*
 * Queues and plays the starry interlude, using per-run values that outlast a change of chamber.
 * One caller queues a conversation, another asks `DoShowDuckInStart` and stores where play goes
 * on. Once the duck is generated, the cutscene and the sparkles run side by side. The cutscene
 * ends by changing to the stored chamber, which must therefore be set by then.
 */
#include "story/character_duck_in_stars.h"

#include "core/animation_framework.h"
#include "core/message_text_infos_manager.h"
#include "engine/base/random.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "interface/particles_manager.h"
#include "interface/play_state.h"
#include "story/conversation_object.h"
#include "story/staging.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kZoom = -1.5f;
constexpr float kZoomTime = 1;
constexpr Vec2 kCameraLift{0, 0.33f};
constexpr int kHeroOrder = 100;

constexpr float kBeforeAppearing = 1.2f;
constexpr float kBeforeSpeaking = 0.7f;
constexpr float kAfterSpeaking = 0.8f;
constexpr float kAfterDisappearing = 1;

constexpr Vec2 kStarRadius{1, 8};
constexpr int kMostStarsAtOnce = 29;
constexpr float kLongestStarPause = 0.2f;

}  // namespace

// There is a single place in the queue, so a second call replaces the first.
void Character_DuckInStars::SetCutsceneInStarsToQueueConversation(std::string_view conversation,
                                                                  std::string_view whenEnterToChamber) {
  *queueDuckInStarsCutscene_ = true;
  *duckConversation_ = conversation;
  *duckWhenEnterToChamber_ = whenEnterToChamber;
}

void Character_DuckInStars::ResetCutsceneInStarsToQueueConversation() {
  *queueDuckInStarsCutscene_ = false;
  duckConversation_->clear();
  duckWhenEnterToChamber_->clear();
}

void Character_DuckInStars::SetCutsceneInStarsNextChamber(std::string_view nextChamber, std::string_view nextStart) {
  *nextChamberName_ = nextChamber;
  *nextChamberStartId_ = nextStart;
}

bool Character_DuckInStars::DoShowDuckInStart(std::string_view nextChamber) {
  // Queued for chamber "a", the interlude comes before "a" but not before "b"; queued with no
  // chamber, it comes before either.
  return *queueDuckInStarsCutscene_ && (duckWhenEnterToChamber_->empty() || *duckWhenEnterToChamber_ == nextChamber);
}

void Character_DuckInStars::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Character_DuckInStars::OnGeneratedDelegate);
}

void Character_DuckInStars::OnGeneratedDelegate() {
  IngameInterface::Instance()->HideIngameInterfaceImmediately();
  CameraManager::Instance()->AdditionalOrthoCameraTo(kZoom, kZoomTime, CameraManager::OrthoChangeType::Linear, false);
  Start(CutsceneSequence());
  Start(FullscreenSparksSequence());
  MessageTextInfosManager::Instance()->ClearAllMessages();
}

// Only the flag is cleared at the start. The conversation's name has to stay, as it is read after
// several waits.
Sequence Character_DuckInStars::CutsceneSequence() {
  const auto hero = Player::Instance();
  const auto camera = CameraManager::Instance();
  *queueDuckInStarsCutscene_ = false;
  SetVisible(false);
  SetMyColor(kWhite);
  // The scene change at the end lifts both tokens.
  HideHud("aftertutorial");
  hero->AddInputBlocker("cutscene");
  hero->GetNode().SetLocalScale({-1, 1});
  hero->animationFramework->SetOrderInLayer(kHeroOrder);
  co_await NextFrame();

  hero->animationFramework->SetStartPose();
  hero->animationFramework->StartAnimation("listen", true);
  // Following goes off first, or it could pull the camera back from the position set next.
  camera->SetFollowingEnabled(false);
  // Halfway between the two, then lifted: a hero at (2, 0) and a duck at (4, 2) give (3, 1.33).
  camera->SetPositionTo(Lerp(hero->GetPosition(), GetPosition(), 0.5f) + kCameraLift);
  co_await Seconds(kBeforeAppearing);

  SetVisible(true);
  Staging::StartDuckSparks(this);
  // Track 1 keeps this loop going while "appear" and "idle" follow each other on track 0.
  Loop("loop", 1);
  co_await PlayThrough("appear");
  Loop("idle");
  co_await Seconds(kBeforeSpeaking);

  // Camera movement is off so that the conversation keeps the framing chosen above.
  Talk({*duckConversation_}, {.talkAnimation = "speak", .idleAnimation = "idle", .cameraMovementEnabled = false});
  co_await ConversationObject::WaitForConversation();
  co_await Seconds(kAfterSpeaking);

  Staging::StopDuckSparks(this);
  co_await PlayThrough("disappear");
  SetVisible(false);
  co_await Seconds(kAfterDisappearing);
  World::Instance()->ChangeScene(*nextChamberName_, *nextChamberStartId_, camera->GetPosition());
}

// Has no end of its own and goes on beside the cutscene.
Sequence Character_DuckInStars::FullscreenSparksSequence() {
  while (true) {
    // At least one star is made per burst. The limit is rolled anew at each test, so bursts tend
    // to stop well below the maximum: with 10 made, any roll up to 10 ends it.
    int made = 0;
    do {
      ParticlesManager::Instance()->CreateParticleInTheRadius("Particles/Sparkle", Vec3(MainCameraPosition(), 0),
                                                              kStarRadius, IngameInterface::RandomParticleColor());
    } while (++made < Random::Range(1, kMostStarsAtOnce + 1));
    co_await Seconds(Random::Range(0.0f, kLongestStarPause));
  }
}

}  // namespace grubbin
