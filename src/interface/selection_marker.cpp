/*
 * Shows a coloured mark in answer to a tap, and separate marks for aiming. Tap marks are timed:
 * one sequence at a time colours, animates and finally disables the sprite. Aiming marks have no
 * timer and stay until a hide method is called. Both kinds use spriteRenderer, so the latest call
 * decides how it looks.
 */
#include "interface/selection_marker.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/tile.h"
#include "world/tile_object.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Color kGroundColor{0.867f, 0.518f, 0.518f, 1};
constexpr Color kFriendlyColor{0.349f, 0.561f, 0.216f, 1};
constexpr Color kHostileColor{0.573f, 0.016f, 0.012f, 1};

constexpr int kBlinks = 3;
constexpr float kBlinkTime = 0.075f;
constexpr float kEnemyHoldTime = 1.5f;
constexpr float kHoldTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kShrinkTime = 0.8f;

}  // namespace

void SelectionMarker::Describe(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("sendPoopsSpriteRenderer", sendPoopsSpriteRenderer);
  fields("interactionTileObjectSpriteRenderer", interactionTileObjectSpriteRenderer);
  fields("interactionSendPoopsSpriteRenderer", interactionSendPoopsSpriteRenderer);
}

void SelectionMarker::OnCreated() {
  for (const auto& mark : {spriteRenderer, sendPoopsSpriteRenderer}) {
    if (!mark) continue;
    mark->SetEnabled(false);
    mark->color = kWhite.WithAlpha(0);
  }
  Hide();
  // Replaces the default with the scale of this component's own node; marks under objects use it,
  // while ground marks start from 1.
  defaultScale = GetNode().LocalScale();
}

Color SelectionMarker::GetColorForType(Type type) {
  switch (type) {
    case Type::Ground: return kGroundColor;
    case Type::TileObjectInteraction:
    case Type::PoopSentToAttack: return kFriendlyColor;
    case Type::TileObjectDestruct:
    case Type::Enemy:
    case Type::NotPossible: return kHostileColor;
  }
  return kWhite;
}

void SelectionMarker::ShowUnderTileObjectWith(Type type) {
  // Cancelling first ensures that two sequences never drive the sprite at once.
  CancelMarker();
  animationSequence = Start(UnderObjectSequence(type));
}

void SelectionMarker::ShowOnGround() {
  const auto tile = World::GetTileAtPosition(GetNode().Position());
  // Checked before cancelling, so a tap on a tile that refuses the cursor leaves the current mark
  // running.
  if (!tile || !tile->showGroundCursor) return;
  CancelMarker();
  animationSequence = Start(GroundSequence());
}

// The sprite keeps whatever colour and scale the sequence had reached; ShowMark sets both again
// for the next mark.
void SelectionMarker::CancelMarker() {
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  animationSequence.Stop();
}

// Restores what an earlier sequence may have changed: a fade leaves the alpha at 0 and a ground
// mark leaves the scale at 0.
void SelectionMarker::ShowMark(Type type, Vec2 scale) {
  spriteRenderer->SetEnabled(true);
  spriteRenderer->color = GetColorForType(type);
  spriteRenderer->GetNode().SetLocalScale(scale);
}

Sequence SelectionMarker::UnderObjectSequence(Type type) {
  ShowMark(type, defaultScale);
  if (type == Type::NotPossible) {
    // Six steps of 0.075 s, on for the even ones, give three blinks in 0.45 s.
    for (int half = 0; half < 2 * kBlinks; ++half) {
      spriteRenderer->SetEnabled(half % 2 == 0);
      co_await Seconds(kBlinkTime);
    }
  } else {
    // With the fade, an enemy's mark lasts 2 s and the others 1 s.
    co_await Seconds(type == Type::Enemy ? kEnemyHoldTime : kHoldTime);
    co_await Tween(kFadeTime, [this](float p) { spriteRenderer->color.a = 1 - p; });
  }
  spriteRenderer->SetEnabled(false);
}

Sequence SelectionMarker::GroundSequence() {
  ShowMark(Type::Ground, Vec2(1));
  co_await Tween(kShrinkTime, [this](float p) { spriteRenderer->GetNode().SetLocalScale(1 - p); });
  spriteRenderer->SetEnabled(false);
}

void SelectionMarker::ShowInteractionWithTileObject(Ref<TileObject> to) {
  if (!interactionTileObjectSpriteRenderer) return;
  const Vec2 toHero = Player::Instance()->GetPosition() - to->GetPosition();
  const float reach = to->distanceAroundMe;
  // It has no parent: the cursor would drag it along, and the object would have it pooled, mirrored or destroyed.
  Node& mark = interactionTileObjectSpriteRenderer->GetNode();
  mark.SetParent(nullptr);
  // The mark lies on the line to the hero. With a reach of 1, a hero 5 away puts it 1 from the
  // object, and a hero 1.5 away puts it 0.5 from it.
  mark.SetPosition(to->GetPosition() + Normalized(toHero) * std::min(Length(toHero) - reach, reach));
  interactionTileObjectSpriteRenderer->SetEnabled(true);
}

void SelectionMarker::HideInteractionWithTileObject() {
  if (interactionTileObjectSpriteRenderer) interactionTileObjectSpriteRenderer->SetEnabled(false);
}

void SelectionMarker::ShowInteractionSendPoops(bool withDefaultCursor, bool withButtonIcon) {
  interactionSendPoopsSpriteRenderer->SetEnabled(withButtonIcon);
  sendPoopsSpriteRenderer->SetEnabled(true);
  spriteRenderer->SetEnabled(withDefaultCursor);
  sendPoopsSpriteRenderer->color = spriteRenderer->color = kWhite;
}

// Passing true hides the ordinary mark too, and false shows it. If either aiming sprite is
// missing, nothing changes, the ordinary mark included.
void SelectionMarker::HideInteractionWithSendPoops(bool withDefaultCursor) {
  if (!sendPoopsSpriteRenderer || !interactionSendPoopsSpriteRenderer) return;
  interactionSendPoopsSpriteRenderer->SetEnabled(false);
  sendPoopsSpriteRenderer->SetEnabled(false);
  spriteRenderer->SetEnabled(!withDefaultCursor);
}

void SelectionMarker::Hide() {
  HideInteractionWithTileObject();
  HideInteractionWithSendPoops(true);
  // Still needed when only interactionSendPoopsSpriteRenderer is missing, because the call above
  // then returns early.
  if (sendPoopsSpriteRenderer) sendPoopsSpriteRenderer->SetEnabled(false);
}

}  // namespace grubbin
