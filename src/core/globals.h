#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

class Fart;
class Item;
class Node;
class Text;
class TileObject;

/// Small helpers that everything uses. More of them are in area_query.h, geometry.h and text_packing.h.
namespace Globals {

/// Stands for "no position".
inline const Vec2 BadVector2{std::numeric_limits<float>::max()};
inline const Vec3 BadVector3{std::numeric_limits<float>::max()};

/// The view is slanted, so a circle on the ground is drawn this much lower than wide.
inline constexpr float kEllipseFlattening = 0.75f;

// Maths and motion

/// One frame's step towards `target`, which it never passes.
float FloatInterpolation(float value, float target, float speed);
float EaseInOutSine(float start, float end, float t);
float RandomFromTheRange(Vec2 range);
/// The nearest of four or eight directions; exactly between two, the clockwise one.
Vec2 GetAlignedDirection(Vec2 direction, bool withDiagonal);
bool IsPointInsideEllipse(Vec2 point, Vec2 centre, float rx);
/// Walks along `move` in steps of `step` and tells whether one of them ends within `step` of the target.
bool WillMoveCrossTheTarget(Vec2 position, Vec2 move, Vec2 target, float step);
/// Makes `name` "left", "right", "up" or "down"; a direction too short to count leaves it as it is.
void SetDirectionName(Vec2 direction, std::string& name);
constexpr bool IsLayerMaskContains(std::uint32_t layerMask, std::uint32_t layers) { return (layerMask & layers) != 0; }
/// The bobbing of a pointing hand, upwards for 1 and downwards for -1.
Vec2 GetTutorialHandLocalPosition(float direction);

// Numbers and lists as stored text

/// Takes "." or "," as the point and no exponent; anything malformed is NaN.
float ParseFloat(std::string_view text);
std::string Float2String(float value);
std::string GetOnlyDigits(std::string_view text);
std::string ListToString(std::span<const std::string> list);
std::string UrlString(std::string_view url);

template <class Value, class Given>
void DictElementUpdate(OrderedMap<Value>& dict, std::string_view key, Given&& value) {
  dict[key] = std::forward<Given>(value);
}

// Rich text. `black` picks the icons that suit a light background.

/// Despite its name, the item's name in the player's language.
std::string GetItemNameTextKey(std::string_view elementId);
std::string GetItemNameTextKey(const Item& item);
std::string GetFartItemIconText(const Fart& fart, float iconScalePercentage, bool black);
std::string GetIngredientsIconsText(std::span<const Ref<Item>> items, std::span<const int> counts,
                                    float iconScalePercentage, bool black);

struct CoinsGemsStyle {
  bool black = false;
  bool questionMarkIfNoResources = false;
  bool hideCoinsZero = false;
  bool hideGemsZero = false;
  float iconScalePercentage = 100;
  bool spaceBetween = false;
};
std::string GetCoinsGemsText(int coins, int gems, const CoinsGemsStyle& style);

/// Scales a plate of 1 x 1 units to lie under the text.
void ResizeBackgroundUnderText(const Text& text, Node& background);

// The world around the hero

/// Where the guide can appear beside the hero.
Vec2 GetOverPlayersHeadPosition();
/// The world's helpers `base` + "1", `base` + "2"... up to the first that is missing.
std::vector<Ref<TileObject>> GetNumberedHelpersWithBaseName(std::string_view base);
/// The host for sequences that must outlive the object that starts them.
Ref<Component> GetGlobalBehaviour();
/// Counts the game clock as `actor`, which may be none, sees it.
Sequence WaitForGameplaySeconds(Ref<TileObject> actor, float time);
bool IsTileObjectOnScreen(TileObject& object);
Ref<TileObject> LookForTileObject(const Node& helper, std::string_view tileObjectId, Vec2 offset);

constexpr bool IsDebugMode() { return false; }

void SendAnalyticsEvent(std::string_view name, const OrderedMap<std::string>& parameters = {});

}  // namespace Globals
}  // namespace grubbin
