#include "engine/render/gl_context.h"

#include <SDL.h>

namespace grubbin {
namespace {

constexpr int kDepthBits = 24;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Left to itself, SDL ends up with a driver that shows nothing when there is no display, and Wayland's library prints a
// complaint of its own outside a desktop session. SDL_VIDEODRIVER in the environment still has the last word.
const char* DisplayDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

// Mesa leaks a little each time that it is unloaded, and a test process makes one context after another.
void KeepDriverLoaded() {
  [[maybe_unused]] static const bool kKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

GlContext::Video::Video(bool needsDisplay) {
  // Signals are the host's to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that brings the window to the front counts as a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, needsDisplay ? DisplayDrivers() : "offscreen",
                          needsDisplay ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) Fail(needsDisplay ? "No usable display (--headless runs without one)" : "Cannot draw off screen");
}

GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext() : video_(false) {
  Open("", 1, 1, SDL_WINDOW_HIDDEN);
  KeepDriverLoaded();
}

GlContext::GlContext(const std::string& title, int width, int height, bool fullscreen) : video_(true) {
  Open(title, width, height,
       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

GlContext::~GlContext() = default;

void GlContext::Open(const std::string& title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // The drawer lets the depth test drop what opaque pictures hide. Without a depth buffer the test passes everywhere,
  // so a display that has none draws the same, only slower.
  for (const int depthBits : {kDepthBits, 0}) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (!window_) continue;
    context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
    if (context_) return;
  }
  Fail(window_ ? "OpenGL ES 3.0 is not available" : "Cannot open a window");
}

void GlContext::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

}  // namespace grubbin
