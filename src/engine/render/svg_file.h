#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace grubbin {

/// One SVG document. Lengths that it gives and takes are in world units with y up. The id "" means the whole file.
/// Once made, it is measured on the main thread and rasterised on either. Each thread draws from a parsed form of its
/// own, which only that thread makes and rests, so that neither ever waits for the other.
class SvgFile {
 public:
  enum class Thread { Main, Worker };

  /// What an element says about itself in its data-* attributes.
  struct Hints {
    std::optional<Rect> frame;
    Vec2 borderMin{};  // left, bottom
    Vec2 borderMax{};  // right, top
    float density = 1;
    /// Turned or enlarged on the interface, where most pictures stand still at their own size.
    bool turns = false;
    /// Holds `<text>`, itself, in what it shows, in a fill that it inherits or a style sheet gives it, or in a drawing
    /// that it holds as an image. The text library's font code takes its locks in an order of its own on each thread,
    /// so text is only drawn on the main thread.
    bool text = false;
  };

  /// Whatever the file refers to and does not define is taken from the palette.
  /// Throws std::runtime_error for a file that is no usable SVG.
  SvgFile(const std::filesystem::path& file, const SvgFile* palette);
  ~SvgFile();

  /// Throws std::runtime_error for an unknown id or a malformed attribute.
  Hints HintsOf(const std::string& id) const;
  /// The extent of what the element paints; none when it paints nothing.
  std::optional<Rect> InkOf(const std::string& id) const;
  /// On the thread named.
  Image Rasterise(const std::string& id, Rect area, int width, int height, Thread thread = Thread::Main) const;

  /// On the thread named: frees its parsed form of the drawing, which is made again when next needed.
  void Rest(Thread thread = Thread::Main) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace grubbin
