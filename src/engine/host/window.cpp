/*
 * Keeps the SDL window, its OpenGL context and the Screen in step. The constructor and
 * PassSizeToScreen hand the window's size and density to the Screen, ToScreen converts mouse
 * points with that same size, and Draw fits the Screen into the drawable area, paints and swaps.
 * Window coordinates and pixels can differ on a dense display, so Size gives the former and Draw
 * asks for the latter.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/render/screen.h"

namespace grubbin {
namespace {

constexpr int kIconSize = 128;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
// Displays that do not know their size report nonsense.
constexpr float kMinDpi = 50;
constexpr float kMaxDpi = 600;

float DpiOf(SDL_Window* window) {
  // Stays 0 if the display gives no answer, which the range check then turns into the default.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
  return dpi >= kMinDpi && dpi <= kMaxDpi ? dpi : Screen::kDefaultDpi;
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool fullscreen)
    : context_(title, width, height, fullscreen) {
  SDL_Window* window = context_.Handle();
  // A window asked to be smaller than the minimum takes its own size as the limit: 200 by 400
  // gives limits of 200 and 180.
  SDL_SetWindowMinimumSize(window, std::min(width, kMinWidth), std::min(height, kMinHeight));
  // The adaptive kind does not halve the rate after a late frame, but not every driver has it.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);

  SDL_Rect area{0, 0, width, height};
  if (fullscreen) SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &area);
  Screen::Set(area.w, area.h, DpiOf(window));
}

// The painter is destroyed after this body but before the context, as members go in reverse order,
// so what it releases finds this context current.
Window::~Window() { context_.MakeCurrent(); }

void Window::ShowError(const std::string& line) {
  // SDL opens the display for the box itself and fails quietly where there is none.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Grubbin", line.c_str(), nullptr);
}

void Window::SetIcon(const Sprite& icon) {
  const Image image = icon.Rasterise(kIconSize, kIconSize);
  // SDL wants the top row first and plain colours.
  std::vector<Image::Pixel> pixels;
  for (int y = kIconSize - 1; y >= 0; --y) {
    for (int x = 0; x < kIconSize; ++x) {
      const Color color = image.GetPixel(x, y);
      pixels.push_back({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    }
  }
  // The surface borrows the pixels, so the vector must outlive it. SDL keeps its own copy of the
  // icon, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                            kIconSize * sizeof(Image::Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(context_.Handle(), surface);
  SDL_FreeSurface(surface);
}

void Window::ToggleFullscreen() {
  SDL_SetWindowFullscreen(context_.Handle(), IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsFullscreen() const { return SDL_GetWindowFlags(context_.Handle()) & SDL_WINDOW_FULLSCREEN; }

void Window::PassSizeToScreen() {
  const Vec2 size = Size();
  Screen::Set(static_cast<int>(size.x), static_cast<int>(size.y), DpiOf(context_.Handle()));
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(context_.Handle()) & SDL_WINDOW_MINIMIZED; }

Vec2 Window::ToScreen(Vec2 point) const { return Screen::FromWindow(point, Size()); }

Vec2 Window::Size() const {
  Vec2i size;
  SDL_GetWindowSize(context_.Handle(), &size.x, &size.y);
  return Vec2(size);
}

void Window::Draw() {
  SDL_ShowCursor(Screen::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
  context_.MakeCurrent();
  Vec2i pixels;
  SDL_GL_GetDrawableSize(context_.Handle(), &pixels.x, &pixels.y);
  painter_.Paint(Screen::FitInto(Vec2(pixels)));
  SDL_GL_SwapWindow(context_.Handle());
}

Image Window::Photograph() {
  context_.MakeCurrent();
  return painter_.Photograph(Screen::Width(), Screen::Height());
}

}  // namespace grubbin
