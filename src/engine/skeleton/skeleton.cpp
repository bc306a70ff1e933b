/*
 * Turns the animated pose of a rig into placed bones and draws the rig's parts with them. Readers
 * reach the animator through GetAnimator, which loads the rig and starts the default animation
 * once `rig` differs from what state_ holds. Calls that change a track, the time or an override go
 * through AnimatorToChange, which empties the placed bones. PlacedBones fills them again on the
 * next request, and BonePosition, LocalBounds and Emit share that list.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"

namespace grubbin {
namespace {

// From the drawing as it stands to the drawing with this one bone moved.
Affine LocalTransform(Vec2 pivot, const BonePose& pose, const BoneOverride& change) {
  using enum BoneProperty;
  constexpr float kThinnest = 0.05f;
  // Widens as it flattens, so the area stays the same: a squash of 0.25 gives 1.25 times the width
  // and 0.8 times the height. The lower limit keeps the division below away from zero when the
  // pose reaches -1.
  const float squash = std::max(1 + pose[Squash], kThinnest);
  const Vec2 scale = Vec2(pose[ScaleX] * squash, pose[ScaleY] / squash) * pose[Scale] * change.scale;
  // The pose counts art pixels with y down and turns the opposite way from the override, so its y
  // and its rotation change sign. The offset is added after scaling, so the bone's own scale
  // doesn't stretch it.
  const Vec2 offset = Vec2(pose[X], -pose[Y]) / kArtPixelsPerUnit + change.offset;
  return Affine::From(pivot + offset, change.rotation - pose[Rotation], scale) * Affine{.origin = -pivot};
}

}  // namespace

void Skeleton::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("rig", rig);
  fields("defaultAnimation", defaultAnimation);
  fields("loopDefault", loopDefault);
  fields("timeScale", timeScale);
  fields("flipX", flipX);
}

void Skeleton::OnLoaded(std::string_view) {
  if (!rig.empty() && !Rig::Exists(rig)) {
    throw std::runtime_error(fmt::format("the rig '{0}' needs both Art/{0}.yaml and Art/{0}.svg", rig));
  }
}

void Skeleton::OnEnabled() {
  Renderer::OnEnabled();
  advancing_.Join(*this);
}

void Skeleton::OnDisabled() {
  Renderer::OnDisabled();
  advancing_.Leave();
}

Animator* Skeleton::GetAnimator() const {
  if (state_.rigName != rig) {
    // The name is stored first, since RequireAnimation comes back here through GetRig and would
    // otherwise recurse without end. It also keeps a rig that failed to load from being tried
    // again at each call. Overrides and placed bones go with the old state, because their indices
    // belong to the former rig.
    state_ = {.rigName = rig};
    if (auto loaded = rig.empty() ? nullptr : Rig::Load(rig)) state_.animator.emplace(std::move(loaded));
    const Animation* first = defaultAnimation.empty() ? nullptr : RequireAnimation(defaultAnimation);
    if (first) state_.animator->Play(0, *first, loopDefault);
  }
  return state_.animator ? &*state_.animator : nullptr;
}

// A change of pose must come through here, or PlacedBones would go on returning the old placement.
Animator* Skeleton::AnimatorToChange() {
  state_.bones.clear();
  return GetAnimator();
}

const Rig* Skeleton::GetRig() const {
  const Animator* animator = GetAnimator();
  return animator ? &animator->GetRig() : nullptr;
}

const Animation* Skeleton::FindAnimation(std::string_view name) const {
  const Rig* loaded = GetRig();
  return loaded ? loaded->FindAnimation(name) : nullptr;
}

const Animation* Skeleton::RequireAnimation(std::string_view name) const {
  const Animation* animation = FindAnimation(name);
  if (!animation) ReportProblem("{}: the rig '{}' has no animation '{}'", GetNode().Path(), rig, name);
  return animation;
}

bool Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = RequireAnimation(name);
  if (!animation) return false;
  // The name was found in a loaded rig, so neither the animator nor GetRig can be null from here
  // on.
  AnimatorToChange()->Play(track, *animation, loop);
  // A chosen bone may show another variant now, which is made ready for the next frame.
  PreloadParts(*GetRig(), true);
  return true;
}

void Skeleton::ClearTrack(int track) {
  if (Animator* animator = AnimatorToChange()) animator->Clear(track);
}

void Skeleton::ClearTracks() {
  if (Animator* animator = AnimatorToChange()) animator->ClearAll();
}

void Skeleton::SetToSetupPose() {
  if (Animator* animator = AnimatorToChange()) animator->SetToSetupPose();
}

const TrackEntry* Skeleton::Current(int track) const {
  const Animator* animator = GetAnimator();
  return animator ? animator->Current(track) : nullptr;
}

float Skeleton::DurationOf(std::string_view name) const {
  const Animation* animation = FindAnimation(name);
  return animation ? animation->length : 0;
}

void Skeleton::Advance(float seconds) {
  Animator* animator = AnimatorToChange();
  if (!animator) return;
  for (const Animator::FiredEvent& event : animator->Advance(seconds * timeScale)) onEvent(event.track, event.name);
}

void Skeleton::AdvanceAll(float seconds) {
  // A copy, because an event's handler may switch skeletons on and off.
  const auto members = Roster<Skeleton>::Members();
  for (const Ref<Skeleton>& skeleton : std::vector<Ref<Skeleton>>(members.begin(), members.end())) {
    // Checked at its turn, since the handler of an earlier skeleton may have removed or disabled
    // this one after the copy was made.
    if (skeleton && skeleton->IsActiveAndEnabled()) skeleton->Guarded([&] { skeleton->Advance(seconds); });
  }
}

std::optional<Vec2> Skeleton::BonePosition(std::string_view bone) const {
  const Rig* loaded = GetRig();
  const std::optional<int> index = loaded ? loaded->FindBone(bone) : std::nullopt;
  if (!index) return std::nullopt;
  return (GetNode().WorldTransform() * Facing() * PlacedBones()[*index].transform).Point(loaded->bones[*index].pivot);
}

void Skeleton::SetBoneOverride(std::string_view bone, const BoneOverride& change) {
  const Animator* animator = AnimatorToChange();
  if (const std::optional<int> index = animator ? animator->GetRig().FindBone(bone) : std::nullopt) {
    state_.overrides[*index] = change;
  } else {
    ReportProblem("{}: the rig '{}' has no bone '{}'", GetNode().Path(), rig, bone);
  }
}

// An empty list means that the bones have to be placed anew. Parents must stand before their
// children in the rig, because a child reads its parent's entry while the list is still being
// filled.
const std::vector<Skeleton::PlacedBone>& Skeleton::PlacedBones() const {
  const Animator* animator = GetAnimator();
  std::vector<PlacedBone>& placed = state_.bones;
  if (!animator || !placed.empty()) return placed;

  const Rig& loaded = animator->GetRig();
  const Pose pose = animator->CurrentPose();
  // The first bone's value mirrors the whole figure, about the drawing's origin, which is moved to
  // zero beforehand.
  const Affine mirror{.x = {pose.front()[BoneProperty::Mirror], 0}};
  const PlacedBone figure{mirror * Affine{.origin = -loaded.origin}};
  for (int i = 0; i < std::ssize(loaded.bones); ++i) {
    const Rig::Bone& bone = loaded.bones[i];
    const PlacedBone parent = bone.parent < 0 ? figure : placed[bone.parent];
    const auto found = state_.overrides.find(i);
    const BoneOverride change = found == state_.overrides.end() ? BoneOverride{} : found->second;
    // Alpha multiplies down the chain: a parent at 0.5 and a child at 0.5 show the child at 0.25.
    // The part is cut to a whole number, so 1.9 still means variant 1.
    placed.push_back({parent.transform * LocalTransform(bone.pivot, pose[i], change),
                      parent.alpha * Clamp01(pose[i][BoneProperty::Alpha]) * change.alpha,
                      static_cast<int>(pose[i][BoneProperty::Part])});
  }
  return placed;
}

// Kept out of the placed bones, so that a change of `flipX` shows at once without emptying them.
Affine Skeleton::Facing() const { return {.x = {flipX ? -1 : 1, 0}}; }

// Follows the order of the rig's parts, which is thus the order in which Emit hands them to the
// sink. A part whose bone shows another variant or has faded to nothing is skipped, and so doesn't
// count in LocalBounds either.
void Skeleton::VisitShownParts(const auto& visit) const {
  const std::vector<PlacedBone>& bones = PlacedBones();
  if (bones.empty()) return;
  for (const Rig::Part& part : GetRig()->parts) {
    const PlacedBone& bone = bones[part.bone];
    if (bone.part == part.variant && bone.alpha > 0) visit(part.sprite, bone);
  }
}

Rect Skeleton::LocalBounds() const {
  std::optional<Rect> bounds;
  VisitShownParts([&](const Sprite& sprite, const PlacedBone& bone) {
    const Rect area = bone.transform.Bounds(sprite.Bounds());
    bounds = bounds ? bounds->Union(area) : area;
  });
  return Facing().Bounds(bounds.value_or(Rect{}));
}

void Skeleton::Emit(QuadSink& sink) const {
  const Affine toWorld = GetNode().WorldTransform() * Facing();
  VisitShownParts([&](const Sprite& sprite, const PlacedBone& bone) {
    sink.Add(sprite, toWorld * bone.transform, kWhite.WithAlpha(bone.alpha));
  });
}

Pose Skeleton::ShownPose(const Rig& loaded) const {
  // Not through GetAnimator, which would start the default animation before the owner has had its say.
  if (state_.rigName == rig && state_.animator) return state_.animator->CurrentPose();
  Pose pose = loaded.setup;
  if (const Animation* first = defaultAnimation.empty() ? nullptr : loaded.FindAnimation(defaultAnimation)) {
    first->Apply(0, loopDefault, loaded.setup, pose);
  }
  return pose;
}

void Skeleton::PreloadParts(const Rig& loaded, bool onlyChosen) const {
  const bool anyChosen = std::ranges::any_of(loaded.bones, &Rig::Bone::chosen);
  if (onlyChosen && !anyChosen) return;
  // Worked out only for a figure that has such a bone, since this runs at every start of an animation.
  const Pose pose = anyChosen ? ShownPose(loaded) : Pose{};
  for (const Rig::Part& part : loaded.parts) {
    // With a chosen bone at part 2, its variant 2 alone is loaded. A bone that isn't chosen loads
    // every variant, or none when onlyChosen is set. The empty pose is never read, because no bone
    // is chosen then.
    const bool show = loaded.bones[part.bone].chosen
                          ? static_cast<int>(pose[part.bone][BoneProperty::Part]) == part.variant
                          : !onlyChosen;
    if (show) part.sprite.Preload();
  }
}

void Skeleton::Preload() const {
  if (const auto loaded = rig.empty() ? nullptr : Rig::Load(rig)) PreloadParts(*loaded, false);
}

}  // namespace grubbin
