#include "engine/host/host.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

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
// The chamber is loaded and its pictures are made by then.
constexpr int kWarmUpFrames = 4 * kFramesPerSecond;

// All threads of the process, the renderer's too.
double ProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The processor that play takes after the warm-up, also for each frame drawn: a busy machine skips drawing, and its
// cores alone would make a frame look cheaper than it is.
class ProcessorUse {
 public:
  void Count(bool drawn) {
    if (++frames_ == kWarmUpFrames) {
      startProcessor_ = ProcessorSeconds();
      start_ = std::chrono::steady_clock::now();
    } else if (frames_ > kWarmUpFrames) {
      drawn_ += drawn ? 1 : 0;
    }
  }

  std::string Describe() const {
    const int measured = frames_ - kWarmUpFrames;
    if (measured <= 0 || drawn_ == 0) return "processor: the run ended within its warm-up\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double used = ProcessorSeconds() - startProcessor_;
    return fmt::format(
        "processor: {:.2f} cores over {:.1f} s after the first {} frames, {} of {} frames drawn: {:.1f} ms of "
        "processor a "
        "drawn frame, "
        "{:.2f} cores at {} drawn a second\n",
        used / seconds, seconds, kWarmUpFrames, drawn_, measured, 1000 * used / drawn_,
        used / drawn_ * kFramesPerSecond, kFramesPerSecond);
  }

 private:
  int frames_ = 0;
  int drawn_ = 0;
  double startProcessor_ = 0;
  std::chrono::steady_clock::time_point start_;
};

// Set by a signal handler, which may only touch a lock-free atomic.
std::atomic<bool> quitAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void AskToQuit(int) { quitAsked = true; }

// A hang-up is the terminal that started the game closing. One started to outlive its terminal finds hang-ups ignored
// already, and goes on.
void HandleSignals(void (*handler)(int)) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, handler);
  if (std::signal(SIGHUP, handler) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// Before SDL starts, which then leaves the signals alone. A signal ends the game as a quit does, saving, instead of
// killing it on the spot.
void QuitOnSignals() {
  quitAsked = false;
  HandleSignals(AskToQuit);
}

// Ending the process is all that a handler may safely do here; the line that says why is out already.
[[noreturn]] void FailAtOnce(int) { _exit(EXIT_FAILURE); }

// The quit that stops the frames is used up by it, so that a signal after it is one more, which FailOnSignals hears.
bool GoesOn(const HostSettings& settings) {
  return !quitAsked.exchange(false) && (!settings.frames || Time::Frame() < *settings.frames);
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
      processor_.Count(drawn);
      engine_.Step([this, drawn] {
        if (drawn) window_.Draw();
      });
      std::this_thread::sleep_until(pacer.NextFrameAt());
    }
    engine_.NotifyAppPause(true);
    if (!settings_.screenshot.empty()) window_.Photograph().SavePng(settings_.screenshot);
    ReportMemoryAtEnd(settings_);
    if (settings_.reportMemory) fmt::print("{}", processor_.Describe());
  }

 private:
  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        quitAsked = true;
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.PassSizeToScreen();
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
  ProcessorUse processor_;
};

}  // namespace

void RunHost(Engine& engine, const HostSettings& settings) {
  QuitOnSignals();
  if (settings.headless) return RunHeadless(engine, settings);
  WindowedRun(engine, settings).Run();
}

void FailOnSignals() {
  // The error box is drawn by a process that SDL forks for it, and would stay on the screen, holding the game's output
  // open, after the game had gone: it goes with the game.
  static const pid_t game = getpid();
  pthread_atfork(nullptr, nullptr, [] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(EXIT_FAILURE);
  });
  HandleSignals(FailAtOnce);
  // One that came after the frames stopped, while the game was ending.
  if (quitAsked) FailAtOnce(0);
}

}  // namespace grubbin
