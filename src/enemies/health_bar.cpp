/*
 * Shows a small bar for a while and scales it to the hit points left. Hurts and refreshes only set
 * visibleCooldown; Update turns that into visibility, and calls SetVisible just when the answer
 * changes. SetMyTileObject has to come first, because Update does nothing without an object.
 */
#include "enemies/health_bar.h"

#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"

namespace grubbin {
namespace {

// An object that starts with 10 gets no hurt callback, one with 11 does.
constexpr int kMostHpWithoutBar = 10;
constexpr float kShownAfterHurt = 3;
constexpr float kShownAfterRefresh = 1.5f;
/// Poops stand shoulder to shoulder, where bars of full size would overlap.
constexpr Vec2 kPoopScale{0.6f, 0.8f};
constexpr Color kPoopColor{0.35f, 0.56f, 0.22f, 1};
constexpr Color kEnemyColor{0.57f, 0.02f, 0.02f, 1};

}  // namespace

void HealthBar::Describe(Fields& fields) {
  fields("spriteRendererFrame", spriteRendererFrame);
  fields("spriteRendererBar", spriteRendererBar);
  fields("barPivotSceneObject", barPivotSceneObject);
}

void HealthBar::OnCreated() {
  // With the pivot at the bar's left end, scaling it shortens the bar towards that end.
  Node& bar = spriteRendererBar->GetNode();
  // A sprite 2 wide at scale 0.5 gives 0.5: the bar moves right by that much and its pivot left,
  // so the full bar stays centred.
  const float halfWidth = spriteRendererBar->LocalBounds().Size().x * bar.LocalScale().x / 2;
  bar.SetLocalPosition({halfWidth, bar.LocalPosition().y});
  barPivotSceneObject->SetLocalPosition({-halfWidth, barPivotSceneObject->LocalPosition().y});
  SetVisible(false);
}

void HealthBar::SetMyTileObject(Ref<TileObject> to) {
  myTileObject = to;
  // The flag is cleared for each new object, so AlwaysHideHpBar has to be called after this method
  // to last.
  alwaysHideHpBar = false;
  if (to && to->myPoop) GetNode().SetLocalScale(kPoopScale);
  if (to && to->GetStartHP() > kMostHpWithoutBar) {
    to->onHurted.Add(this, &HealthBar::OnHurted);
  } else {
    SetVisible(false);
  }
}

void HealthBar::OnRefreshInterface() {
  if (!alwaysHideHpBar) visibleCooldown = kShownAfterRefresh;
}

void HealthBar::OnHurted() {
  if (!alwaysHideHpBar) visibleCooldown = kShownAfterHurt;
}

// With a boss bar both sprites stay off, though visible still records what was asked for.
void HealthBar::SetVisible(bool isVisible) {
  visible = isVisible;
  const bool hasBossBar = myTileObject && myTileObject->myEnemy && myTileObject->myEnemy->bossHealthBarEnabled;
  spriteRendererFrame->SetEnabled(visible && !hasBossBar);
  spriteRendererBar->SetEnabled(visible && !hasBossBar);
  spriteRendererBar->color = myTileObject && myTileObject->myPoop ? kPoopColor : kEnemyColor;
}

void HealthBar::Update() {
  if (!myTileObject) return;
  const bool wanted = visibleCooldown > 0 && myTileObject->isVisible && !myTileObject->dead &&
                      myTileObject->GetCurrentHP() != 0 && !Player::Instance()->playerDead;
  if (wanted != visible) SetVisible(wanted);
  if (!visible) return;
  // Time runs down only while the bar shows, so a hurt taken while the object is not visible keeps
  // its three seconds for later.
  visibleCooldown -= kFrameTime;
  barPivotSceneObject->SetLocalScale({HealthLeftOf(*myTileObject), barPivotSceneObject->LocalScale().y});
}

// The casts come before the division, so 3 of 4 gives 0.75. The starting hit points must not be
// zero.
float HealthLeftOf(TileObject& object) {
  return static_cast<float>(object.GetCurrentHP()) / static_cast<float>(object.GetStartHP());
}

}  // namespace grubbin
