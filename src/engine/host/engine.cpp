#include "engine/host/engine.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/audio.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/scene/step_lists.h"
#include "engine/sequence/sequence_scheduler.h"
#include "engine/services/services.h"
#include "engine/skeleton/skeleton.h"

namespace grubbin {
namespace {

PerRun<Launch> launch;

// Left to itself, glibc moves large blocks into its heap once a few were freed, where the pictures of past chambers
// leave holes that it cannot give back: over 100 MiB in a long game.
void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

const Launch& Launch::Current() { return *launch; }

Engine::Engine(EngineSettings settings) {
  KeepLargeBlocksOutOfTheHeap();
  ResetPerRunState();
  *launch = std::move(settings.launch);
  Random::Seed(settings.seed);
  RegisterEngineComponents(settings.components);
  Resources::Mount(settings.contentFolders, std::move(settings.components));
  // Last, so that a start that fails for another reason has not touched the saves.
  services_ = std::make_unique<Services>(std::move(settings.services));
}

Engine::~Engine() {
  Stage::DestroyEverything();
  ResetPerRunState();
}

void Engine::Step(const std::function<void()>& draw) {
  Time::BeginFrame();
  InputFeed::BeginFrame();
  services_->Pump();

  StepLists::RunFixedUpdate();
  Physics::Step();

  StepLists::RunFirstActive();
  StepLists::RunUpdate();

  SequenceScheduler::ResumeDue();
  Skeleton::AdvanceAll(kFrameTime);

  StepLists::RunLateUpdate();
  if (draw) draw();
  SequenceScheduler::ResumeAtEndOfFrame();
  Stage::EndFrame();
  Audio::Update();
}

void Engine::NotifyAppPause(bool paused) { StepLists::NotifyAppPause(paused); }

}  // namespace grubbin
