/*
 * Implements small node components that mostly work alone. Describe ties their fields to names for
 * loading, OnCreated does one-time set-up, and the update methods keep a picture, text, order or
 * angle current. Some write a value once, while others write it again on each update to win over
 * other code. References from the description are checked only in some places, so the rest must be
 * set before the component runs.
 */
#include "core/display_components.h"

#include "core/global_settings.h"
#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "enemies/modificator.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "world/tile_object.h"

namespace grubbin {

void SpriteAnimation::Describe(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("sprites", sprites);
  fields("frameTime", frameTime);
  fields("animationEnabled", animationEnabled);
}

void SpriteAnimation::OnLoaded(std::string_view) {
  if (!spriteRenderer) spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
  // Update relies on this check: it dereferences the renderer and takes the frame index modulo the
  // number of sprites, which must not be zero.
  if (!spriteRenderer || sprites.empty()) throw std::invalid_argument("a flip-book needs a renderer and a sprite");
}

void SpriteAnimation::Update() {
  if (!animationEnabled) return;
  spriteRenderer->sprite = sprites.at(frameIdx_);
  time_ += kFrameTime;
  if (time_ < frameTime) return;
  // Subtracts the frame time instead of resetting to zero, so the remainder counts towards the
  // next picture. With a frame time of 0.1 and steps of 0.04, the third step reaches 0.12, turns
  // the page and keeps 0.02. At most one picture passes per call.
  time_ -= frameTime;
  frameIdx_ = (frameIdx_ + 1) % sprites.size();
}

void SpriteAnimation::SetSprite(const Sprite& sprite, Color color) {
  // Must be off, or the next Update would replace the still picture. The frame index and elapsed
  // time are kept, so SetAnimation resumes where the flip-book stopped; the colour stays as set
  // here.
  animationEnabled = false;
  spriteRenderer->sprite = sprite;
  spriteRenderer->color = color;
}

void SwitchControls::Describe(Fields& fields) {
  fields("hendheldControlsList", hendheldControlsList);
  fields("startHelperPosition", startHelperPosition);
  fields("offsetX", offsetX);
  fields("offsetY", offsetY);
  fields("rowsCcount", rowsCcount);
}

void SwitchControls::OnCreated() {
  // At least one row, because the count is used as a divisor below.
  const int rows = std::max(rowsCcount, 1);
  for (int i = 0; i < Count(hendheldControlsList); ++i) {
    // Fills column by column using integer division. With 4 rows, item 5 lands in column 1, row 1,
    // which the default offsets place at (1, 2) from the start position.
    hendheldControlsList[i]->SetPosition(startHelperPosition->Position() +
                                         Vec2(offsetX, offsetY) * Vec2(i / rows, i % rows));
  }
}

void TextOrderId::Describe(Fields& fields) {
  fields("sortingLayerId", sortingLayerId);
  fields("orderId", orderId);
}

void TextOrderId::OnCreated() {
  const Ref<Renderer> meshRenderer = GetNode().GetComponent<Renderer>();
  meshRenderer->sortingLayer = sortingLayerId;
  meshRenderer->sortingOrder = orderId;
}

void RichTextReloadText::Describe(Fields& fields) { fields("key", key); }

void RichTextReloadText::Update() {
  // Compares with the language last shown, so a language change is picked up without any
  // notification.
  if (currentLanguage_ != GlobalSettings::Language()) Reload();
}

void RichTextReloadText::Reload() {
  // Leaves before the language is recorded, so Update keeps trying until a key is given. Replacing
  // one key by another later needs a direct call to Reload, because the recorded language still
  // matches.
  if (key.empty()) return;
  GetNode().GetComponent<Text>()->text = Localised(key);
  currentLanguage_ = GlobalSettings::Language();
}

void ForceSortingOrderForRenderer::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

void ForceSortingOrderForRenderer::OnCreated() { myRenderer_ = GetNode().GetComponent<Renderer>(); }

void ForceSortingOrderForRenderer::Update() { myRenderer_->sortingOrder = sortingOrder; }

void BoneRotate::Describe(Fields& fields) {
  fields("connectedTo", connectedTo);
  fields("localOffset", localOffset);
}

void BoneRotate::OnCreated() {
  // A zero offset stands for not given, so an offset of exactly zero cannot be requested for a
  // node that was placed elsewhere.
  if (localOffset == Vec2(0)) localOffset = GetNode().LocalPosition();
}

void BoneRotate::FixedUpdate() {
  // Adding half a turn makes the x axis point away from the other node: with that node straight to
  // the right, the angle is 0 and the rotation 180 degrees.
  GetNode().SetRotation(Degrees(AngleOf(connectedTo->Position() - GetNode().Position()) + kPi));
}

void MeshIcon::Describe(Fields& fields) {
  fields("richText", richText);
  fields("spriteRenderer", spriteRenderer);
}

void MeshIcon::SetAndShow(std::string_view text, Ref<Modificator> modificator) {
  Show2();
  if (richText) richText->text = text;
  // Without a modificator the previous icon and the remembered modificator both stay; only the
  // text changes.
  if (!modificator) return;
  myModification = modificator;
  spriteRenderer->sprite = modificator->icon;
}

void MeshTutorial::Describe(Fields& fields) {
  fields("premiumIconSpriteRenderer", premiumIconSpriteRenderer);
  fields("myTileObject", myTileObject);
}

void MeshTutorial::OnCreated() {
  if (premiumIconSpriteRenderer) premiumIconSpriteRenderer->SetEnabled(false);
}

void MeshTutorial::Update() {
  if (!InputManager::IsPad() || !myTileObject || !premiumIconSpriteRenderer) return;
  const float distance = Distance(Player::Instance()->GetPosition(), myTileObject->GetPosition());
  premiumIconSpriteRenderer->SetEnabled(distance < PlayerUserInterface::Instance()->autoAimRadus);
}

}  // namespace grubbin
