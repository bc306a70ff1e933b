#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/event.h"
#include "engine/skeleton/animator.h"

namespace grubbin {

/// What code adds to a bone's animated pose, about the bone's pivot: units with y up, and degrees anticlockwise.
struct BoneOverride {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

/// An animated figure: `rig: enemies/buttling` is Art/enemies/buttling.yaml with the drawing buttling.svg beside it.
///
/// Animations play on numbered tracks, a higher one overriding only what it keys; a finished one-shot stays on its
/// track and holds its last pose. Time passes only while the skeleton is enabled and its node active, but every
/// operation works at any time, and shows at once. Renderer::color tints the whole figure.
class Skeleton : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// Replaces what the track played. An unknown name is a reported problem, changes nothing and gives false.
  bool SetAnimation(int track, std::string_view name, bool loop);
  /// The figure keeps the pose that the track gave it, until the track plays again or SetToSetupPose is called.
  void ClearTrack(int track);
  void ClearTracks();
  /// Forgets the poses that cleared tracks left. Tracks that still hold an animation go on showing it.
  void SetToSetupPose();

  /// Name(), Duration() and IsComplete() of what is on the track; null when it is empty. Valid until it changes.
  const TrackEntry* Current(int track) const;
  bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
  /// In seconds at a time scale of 1; 0 for an unknown name.
  float DurationOf(std::string_view name) const;

  /// Moves every track on by `seconds` times `timeScale`. The engine does so once a frame; 0 is harmless.
  void Advance(float seconds);
  /// The engine's step, between the sequences and LateUpdate.
  static void AdvanceAll(float seconds);

  /// Where a bone's pivot is now, in the world; none for an unknown bone.
  std::optional<Vec2> BonePosition(std::string_view bone) const;
  /// Stays until it is set again; {} takes it off. An unknown bone is a reported problem.
  void SetBoneOverride(std::string_view bone, const BoneOverride& change);

  /// Null when `rig` is empty or names nothing.
  const Rig* GetRig() const;

  Rect LocalBounds() const override;
  void Emit(QuadSink& sink) const override;
  void Preload() const override;

  /// Assigning another one starts afresh, with the default animation.
  std::string rig;
  /// Plays on track 0 from the start; "" leaves the figure in its setup pose.
  std::string defaultAnimation;
  bool loopDefault = true;
  float timeScale = 1;
  /// Figures are drawn facing right.
  bool flipX = false;

  /// The track and the name of an animation's event. A handler may do anything to the skeleton.
  Event<int, const std::string&> onEvent;

 private:
  struct PlacedBone {
    /// From the drawing to the node's space.
    Affine transform;
    float alpha = 1;
    int part = 0;
  };

  /// What belongs to one rig, and is made on first use.
  struct State {
    std::string rigName;
    std::optional<Animator> animator;
    std::map<int, BoneOverride> overrides;
    /// Empty when the pose has changed since they were placed.
    std::vector<PlacedBone> bones;
  };

  Animator* GetAnimator() const;
  Animator* AnimatorToChange();
  const Animation* FindAnimation(std::string_view name) const;
  const Animation* RequireAnimation(std::string_view name) const;
  const std::vector<PlacedBone>& PlacedBones() const;
  Affine Facing() const;
  void VisitShownParts(const auto& visit) const;
  /// The pose that is shown now, or that the default animation will first show, without starting it.
  Pose ShownPose(const Rig& loaded) const;
  /// Of a bone that a setting chooses, only the variant shown now.
  void PreloadParts(const Rig& loaded, bool onlyChosen) const;

  mutable State state_;
  Roster<Skeleton> advancing_;
};

}  // namespace grubbin
