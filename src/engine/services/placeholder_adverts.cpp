#include "engine/services/placeholder_adverts.h"

#include "engine/base/problems.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"

namespace grubbin {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kRaysDegreesPerSecond = 12;
constexpr float kSwayDegrees = 5;
constexpr float kSwayRadiansPerSecond = 5;

Ref<Node> MakeCard() {
  const Ref<Node> original = Resources::LoadTemplate(PlaceholderAdverts::kCardTemplate);
  if (!original) {
    ReportProblem("There is no template '{}'", PlaceholderAdverts::kCardTemplate);
    return {};
  }
  const Ref<Camera> camera = Camera::ForLayer(kInterfaceLayer);
  const Ref<Node> card = Instantiate(original, camera ? &camera->GetNode() : nullptr);
  card->SetLayerRecursively(kInterfaceLayer);
  return card;
}

/// A card may lack any of the parts that move.
void Pose(const Node& card, float elapsed) {
  // The smaller of the time shown and the time left lets one curve serve both ends: at 0.1 s, or
  // with 0.1 s left, the board has half its scale.
  const float left = PlaceholderAdverts::kSeconds - elapsed;
  if (const Ref<Node> board = card.Find("Board")) {
    board->SetLocalScale(glm::smoothstep(0.0f, kPopSeconds, std::min(elapsed, left)));
  }
  if (const Ref<Node> rays = card.Find("Board/Rays")) rays->SetLocalRotation(elapsed * kRaysDegreesPerSecond);
  if (const Ref<Node> product = card.Find("Board/Product")) {
    product->SetLocalRotation(kSwayDegrees * std::sin(elapsed * kSwayRadiansPerSecond));
  }
  if (const Ref<Renderer> coin = card.Find<Renderer>("Board/Coin")) {
    coin->progress = elapsed / PlaceholderAdverts::kSeconds;
  }
  if (const Ref<Text> countdown = card.Find<Text>("Board/Countdown")) {
    // Rounded up, so the count starts at 4 and shows 1 during the last second.
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  }
}

}  // namespace

void PlaceholderAdverts::ShowRewardedVideo(Completion<bool, std::string> done) {
  const Ref<Node> card = IsRewardedVideoAvailable() ? MakeCard() : nullptr;
  if (!card) return done.Post(false, kAdvertiser);
  Pose(*card, 0);
  showing_ = Showing{card, std::move(done)};
}

void PlaceholderAdverts::Pump() {
  if (!showing_) return;
  const Ref<Node> card = showing_->card;
  const float elapsed = static_cast<float>(++showing_->frames) / kFramesPerSecond;
  // Empty once something else has destroyed the card, such as a scene load; the show then ends
  // without a reward.
  if (card) {
    Pose(*card, elapsed);
    if (elapsed < kSeconds) return;
    card->Destroy();
  }
  showing_->done.Post(static_cast<bool>(card), kAdvertiser);
  showing_.reset();
}

}  // namespace grubbin
