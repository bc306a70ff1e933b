/*
 * Loads the main scene in the background while an image breathes over the view, then removes its
 * own node once the world generator has finished. The sequence does the loading, and `Update` does
 * the drawing and waits for the end.
 */
#include "core/loading.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"
#include "interface/interface_attach_to.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr float kBreathDepth = 0.033f;
constexpr float kBreathTempo = 3;

}  // namespace

void Loading::Describe(Fields& fields) {
  fields("loadingImage", loadingImage);
  fields("attachmentTo", attachmentTo);
}

Sequence Loading::LoadSequence() {
  const auto load = Stage::LoadSceneInBackground(std::string(kMainScene));
  load->allowActivation = false;
  while (load->progress < BackgroundLoad::kReady) co_await NextFrame();
  load->allowActivation = true;
  // Set only now, so that `Update` does not look for a generator before the scene may start.
  lookForWorldGenerated_ = true;
}

void Loading::Update() {
  const float breath = kBreathDepth * std::sin(kBreathTempo * Time::Now());
  // The axes change in opposite directions: 0.967 wide goes with 1.033 high.
  loadingImage->SetLocalScale({1 - breath, 1 + breath});
  GetNode().SetLocalPosition3({Camera::Main()->GetNode().Position(), 0});
  attachmentTo->RefreshAttachment(false);

  const Ref<WorldGenerator> generator = lookForWorldGenerated_ ? WorldGenerator::DoesInstanceExist() : nullptr;
  // A generator that does not exist yet keeps the screen up.
  if (generator && !generator->IsGenerationInProgress()) GetNode().Destroy();
}

}  // namespace grubbin
