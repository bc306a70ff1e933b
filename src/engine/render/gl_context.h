#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace grubbin {

/// An SDL window with an OpenGL ES 3 context. Both constructors throw std::runtime_error with one line for the user.
class GlContext {
 public:
  /// Shows nothing and needs no display.
  GlContext();
  GlContext(const std::string& title, int width, int height, bool fullscreen);
  ~GlContext();

  void MakeCurrent() const;
  SDL_Window* Handle() const { return window_.get(); }

 private:
  /// SDL's video subsystem, which counts its users.
  struct Video {
    explicit Video(bool needsDisplay);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void Open(const std::string& title, int width, int height, unsigned flags);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
  std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
};

}  // namespace grubbin
