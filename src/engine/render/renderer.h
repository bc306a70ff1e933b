#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/roster.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Takes the quads of one renderer, back to front. It applies that renderer's colour, flash, greying and light itself.
class QuadSink {
 public:
  /// The whole sprite, with its pivot at the origin of `toWorld`.
  virtual void Add(const Sprite& sprite, const Affine& toWorld, Color tint = kWhite) = 0;
  /// The area `part` of the sprite's bounds, stretched over the area `target`.
  virtual void AddPart(const Sprite& sprite, Rect part, Rect target, const Affine& toWorld, Color tint = kWhite) = 0;
  /// How many pixels a unit is good for a texture that is shown at scale 1. It changes seldom, and only in steps.
  virtual float Density() const = 0;

 protected:
  ~QuadSink() = default;
};

/// Anything that is drawn. It shows while it is enabled and its node is active.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;

  /// What is drawn, in the node's own space.
  virtual Rect LocalBounds() const = 0;
  /// The same as an upright box in the world. Always fresh, also while the renderer is off.
  Rect Bounds() const;
  /// Shown, and within the view of the camera that draws its layer. Needs no window.
  bool IsVisibleToCamera() const;

  /// `hurted` and `progress` by their material names, "_Hurted" and "_Progress". Another name is a reported problem.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// An unknown name is a reported problem and changes nothing.
  void SetSortingLayer(std::string_view name);

  /// Called only in frames that are drawn, and only when in view, so it must change nothing that the game can see.
  virtual void Emit(QuadSink& sink) const = 0;
  /// What multiplies every quad that it emits.
  virtual Color Tint() const { return color; }
  /// Calls Sprite::Preload on whatever it may come to show.
  virtual void Preload() const {}
  /// Shows its pictures as they are, so that on the interface they may come from copies at the screen's own density.
  /// Not so the parts of a figure, which turn as it moves.
  virtual bool ShowsStill() const { return false; }

  /// A subclass that overrides these calls them too.
  void OnEnabled() override { roster_.Join(*this); }
  void OnDisabled() override { roster_.Leave(); }

  /// After these two comes the node's depth, and then the order of creation: the later one is in front.
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  /// Multiplies the picture's colours.
  Color color = kWhite;
  /// 1 is a white flash.
  float hurted = 0;
  /// 1 is in colour and 0 grey; in between the colour rises from the bottom.
  float progress = 1;
  /// False for one whose pictures are not preloaded with the scene, because what shows it brings them in its time.
  bool preloadWithScene = true;
  /// Keeps its own brightness in the dark: flames, eyes, marks.
  bool unlit = false;
  /// Adds to what is behind it instead of covering it: glows and sparks. Implies `unlit`.
  bool additive = false;

 private:
  Roster<Renderer> roster_;
};

/// Preloads for every renderer in a subtree or template, active or not, that is preloaded with the scene. A newly
/// loaded scene gets this by itself.
void PreloadPictures(const Node& root);
/// Whether the renderers of a subtree are preloaded with the scene.
void SetPreloadWithScene(const Node& root, bool withScene);

}  // namespace grubbin
