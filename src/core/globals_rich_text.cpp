/*
 * Builds the rich-text strings that show items, coins and gems as inline icons with their amounts,
 * and sizes the plate behind such text. An element id is cut down to a lower-case name, which
 * serves as the sprite's name and, behind "item_", as the key of its translated name. The icons
 * share one helper that sets the size back to 100% after the sprite, so an icon's scale does not
 * leak into the text that follows.
 */
#include <fmt/format.h>

#include "chamber_objects/item.h"
#include "core/globals.h"
#include "core/texts_from_csv.h"
#include "engine/base/strings.h"
#include "engine/text/text.h"
#include "hero/fart.h"

namespace grubbin::Globals {
namespace {

// Cuts at the first slash, so "Items/Egg" gives "egg". Without a slash, `find` returns npos, and
// adding 1 wraps it to 0, which keeps the whole id.
std::string LowerNameOf(std::string_view elementId) { return ToLower(elementId.substr(elementId.find('/') + 1)); }

std::string IconTag(std::string_view name, float scalePercentage, bool black, std::string_view lead = "") {
  return fmt::format(R"(<size={}%>{}<sprite name="{}{}"><size=100%>)", scalePercentage, lead, name,
                     black ? "_black" : "");
}

}  // namespace

std::string GetItemNameTextKey(std::string_view elementId) { return Localised("item_" + LowerNameOf(elementId)); }

std::string GetItemNameTextKey(const Item& item) { return GetItemNameTextKey(item.elementId); }

std::string GetFartItemIconText(const Fart& fart, float iconScalePercentage, bool black) {
  return IconTag(LowerNameOf(fart.itemId), iconScalePercentage, black);
}

std::string GetIngredientsIconsText(std::span<const Ref<Item>> items, std::span<const int> counts,
                                    float iconScalePercentage, bool black) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A count that is 0 or missing from a shorter list shows as "?", so two items with the counts
    // {2} read as 2 and "?".
    const int count = i < counts.size() ? counts[i] : 0;
    entries.push_back(
        fmt::format("{}x{}", count == 0 ? "?" : std::to_string(count),
                    items[i] ? IconTag(LowerNameOf(items[i]->elementId), iconScalePercentage, black) : "?"));
  }
  return Join(entries, " ");
}

std::string GetCoinsGemsText(int coins, int gems, const CoinsGemsStyle& style) {
  // Tested first, so "?" wins over both hide flags. Without it, two hidden zeros give an empty
  // text.
  if (coins == 0 && gems == 0 && style.questionMarkIfNoResources) return "?";
  std::string text;
  if (coins >= 1 || !style.hideCoinsZero) {
    text += fmt::format("{}x{}", IconTag("coin", style.iconScalePercentage, style.black), coins);
  }
  if (gems >= 1 || !style.hideGemsZero) {
    text += fmt::format("{}{}<color=#82D743>x{}</color>", style.spaceBetween ? " " : "",
                        IconTag("gem", style.iconScalePercentage, style.black, " "), gems);
  }
  return text;
}

void ResizeBackgroundUnderText(const Text& text, Node& background) {
  // The negative height margin makes the plate lower than the text: 2 x 0.5 becomes 2.1 x 0.35.
  const Vec2 margin{0.1f, -0.15f};
  background.SetLocalScale(text.PreferredSize() + margin);
}

}  // namespace grubbin::Globals
