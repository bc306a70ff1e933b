#include "engine/host/host.h"

#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/host/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/memory_report.h"
#include "engine/host/window.h"
#include "engine/input/sdl_input.h"
#include "engine/render/offscreen_view.h"

namespace grubbin {
namespace {

constexpr int kMinimisedPollMilliseconds = 200;

volatile std::sig_atomic_t quitAsked = 0;

// Before SDL starts, which then leaves the signals alone.
void QuitOnSignals() {
  quitAsked = 0;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitAsked = 1; });
}

bool GoesOn(const HostSettings& settings) {
  return !quitAsked && (!settings.frames || Time::Frame() < *settings.frames);
}

// While the pictures are still held.
void ReportMemoryAtEnd(const HostSettings& settings) {
  if (settings.reportMemory) fmt::print("{}", MemoryReport::Take().Describe());
}

bool IsFullscreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
}

void RunHeadless(Engine& engine, const HostSettings& settings) {
  Screen::Set(settings.width, settings.height);
  while (GoesOn(settings)) engine.Step();
  engine.NotifyAppPause(true);
  if (!settings.screenshot.empty())
    OffscreenView().Photograph(settings.width, settings.height).SavePng(settings.screenshot);
  ReportMemoryAtEnd(settings);
}

class WindowedRun {
 public:
  WindowedRun(Engine& engine, const HostSettings& settings)
      : engine_(engine),
        settings_(settings),
        window_(settings.title, settings.width, settings.height, settings.fullscreen),
        input_([this](Vec2 point) { return window_.ToScreen(point); }) {
    window_.SetIcon(Sprite(settings.icon));
    Audio::OpenSpeakers();
  }

  void Run() {
    FramePacer pacer(FramePacer::Clock::now());
    for (HandleEvents(); GoesOn(settings_); HandleEvents()) {
      if (window_.IsMinimized()) {
        RestWhileMinimised();
        continue;
      }
      const bool drawn = pacer.BeginFrame(FramePacer::Clock::now());
      ++frames_;
      drawnFrames_ += drawn ? 1 : 0;
      engine_.Step([this, drawn] {
        if (drawn) window_.Draw();
      });
      std::this_thread::sleep_until(pacer.NextFrameAt());
    }
    engine_.NotifyAppPause(true);
    if (!settings_.screenshot.empty()) window_.Photograph().SavePng(settings_.screenshot);
    ReportMemoryAtEnd(settings_);
    // Processor figures mean little unless every frame was drawn.
    if (settings_.reportMemory) fmt::print("frames: {} drawn of {}\n", drawnFrames_, frames_);
  }

 private:
  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        quitAsked = 1;
      } else if (!IsFullscreenKey(event)) {
        input_.Handle(event);
      } else if (!event.key.repeat) {
        window_.ToggleFullscreen();
      }
    }
  }

  void RestWhileMinimised() {
    engine_.NotifyAppPause(true);
    Audio::SetSuspended(true);
    while (window_.IsMinimized() && !quitAsked) {
      // A plain sleep: with a pad open, SDL's own wait polls a thousand times a second.
      SDL_Delay(kMinimisedPollMilliseconds);
      HandleEvents();
    }
    Audio::SetSuspended(false);
    engine_.NotifyAppPause(false);
  }

  Engine& engine_;
  const HostSettings& settings_;
  Window window_;
  SdlInput input_;
  int frames_ = 0;
  int drawnFrames_ = 0;
};

}  // namespace

void RunHost(Engine& engine, const HostSettings& settings) {
  QuitOnSignals();
  if (settings.headless) return RunHeadless(engine, settings);
  WindowedRun(engine, settings).Run();
}

}  // namespace grubbin
