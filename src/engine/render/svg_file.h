#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace grubbin {

/// One SVG document. Lengths that it gives and takes are in world units with y up. The id "" means the whole file.
/// Once made, it may be measured, rasterised and rested from any thread.
class SvgFile {
 public:
  /// What an element says about itself in its data-* attributes.
  struct Hints {
    std::optional<Rect> frame;
    Vec2 borderMin{};  // left, bottom
    Vec2 borderMax{};  // right, top
    float density = 1;
    /// Turned or enlarged on the interface, where most pictures stand still at their own size.
    bool turns = false;
  };

  /// Whatever the file refers to and does not define is taken from the palette.
  /// Throws std::runtime_error for a file that is no usable SVG.
  SvgFile(const std::filesystem::path& file, const SvgFile* palette);
  ~SvgFile();

  /// Throws std::runtime_error for an unknown id or a malformed attribute.
  Hints HintsOf(const std::string& id) const;
  /// The extent of what the element paints; none when it paints nothing.
  std::optional<Rect> InkOf(const std::string& id) const;
  Image Rasterise(const std::string& id, Rect area, int width, int height) const;

  /// Frees the parsed drawing, which is made again when needed.
  void Rest() const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace grubbin
