#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/scoped_value.h"
#include "engine/render/svg_file.h"
#include "engine/render/texture.h"

namespace grubbin {

/// What a Sprite stands for: a drawing in an SVG file, or a texture. Drawings are shared and live as long as the
/// process. Every picture is made shared, so that what draws from it later may hold it.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  /// Throws std::runtime_error with the reason when there is no such drawing.
  static std::shared_ptr<const Picture> Find(std::string_view name);
  /// On the main thread: frees its parsed form of all SVG files, which is large and quickly made again.
  static void RestFiles();
  /// A drawing to be made ready for the scales that it will be shown at.
  struct PreloadRequest {
    std::shared_ptr<const Picture> picture;
    float smallest = 1;
    float largest = 1;
    /// For the interface camera, which shows most pictures upright at its own scale.
    bool interface = false;
  };
  /// The drawings whose preloading was asked for since the last call.
  static std::vector<PreloadRequest> TakePreloadRequests();

  /// While it lives, the preloads asked for are for the interface, or not.
  static ScopedValue<bool> PreloadForInterface(bool onInterface);
  /// The requests that `preload` makes, kept apart from those made before it, which stay to be taken.
  static std::vector<PreloadRequest> RequestsOf(const std::function<void()>& preload);

  /// For a scene that shows its parts in turn: asks that the pictures of the next part be made ready off the main
  /// thread, for the batch that `PreloadSceneAgain` brings. It replaces what was asked before.
  static void PrepareAhead(std::vector<PreloadRequest> requests);
  static std::optional<std::vector<PreloadRequest>> TakeAheadRequests();
  /// In the next frame the scene's pictures are preloaded again, as for a newly loaded scene, and what it no longer
  /// asks for is let go.
  static void PreloadSceneAgain();
  /// Whether that was asked since the last call.
  static bool TakeSceneAgain();

  Picture(std::string name, const SvgFile& file, std::string id);
  Picture(Texture texture, Rect bounds);

  const std::string& Name() const { return name_; }
  const SvgFile::Hints& Hints() const { return hints_; }
  /// Empty for a drawing.
  const Texture& GetTexture() const { return texture_; }
  Rect Bounds() const;

  /// A drawing that cannot be measured or rasterised is reported, and comes out empty.
  Image Rasterise(Rect area, int width, int height) const;
  /// The same on the picture thread, which never takes a drawing that holds text: what is wrong is given back in
  /// `problem` for the main thread to report.
  Image RasteriseOnWorker(Rect area, int width, int height, std::string& problem) const;
  /// On the thread named: frees that thread's parsed form of its file.
  void RestFile(SvgFile::Thread thread = SvgFile::Thread::Main) const;
  void RequestPreload(float scale = 1) const;

 private:
  Rect Measure() const;
  Image RasteriseOn(SvgFile::Thread thread, Rect area, int width, int height, std::string& problem) const;
  /// Asks again what was taken.
  static void Restore(const PreloadRequest& request);

  std::string name_;
  const SvgFile* file_ = nullptr;
  std::string id_;
  SvgFile::Hints hints_;
  Texture texture_;
  mutable std::optional<Rect> bounds_;
  /// The smallest and largest scale asked for in the world since the requests were last taken, which bounds what a
  /// process that never draws collects.
  mutable std::optional<std::pair<float, float>> scalesAsked_;
  mutable bool askedForInterface_ = false;
};

}  // namespace grubbin
