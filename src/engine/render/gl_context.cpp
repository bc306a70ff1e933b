#include "engine/render/gl_context.h"

#include <SDL.h>

namespace grubbin {
namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// With no display SDL quietly falls back on a driver that shows nothing, which only helps someone who asked for it.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

GlContext::Video::Video(bool needsDisplay) {
  // Signals are the host's to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!needsDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (!needsDisplay) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) Fail("No usable display");
  if (needsDisplay && FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("No usable display (--headless runs without one)");
  }
}

GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext() : video_(false) { Open("", 1, 1, SDL_WINDOW_HIDDEN); }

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
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL),
             SDL_DestroyWindow};
  if (!window_) Fail("Cannot open a window");
  context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
  if (!context_) Fail("OpenGL ES 3.0 is not available");
}

void GlContext::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

}  // namespace grubbin
