#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// Every text that the player reads, by id and language.
class TextsFromCSV {
 public:
  static constexpr std::string_view kTable = "Texts/texts3";

  /// Replaces the table with the text resource of that name.
  static void LoadCSV(std::string_view name);
  static void LoadFromText(std::string_view csv);
  static bool AreTextsLoaded();
  static void LoadUnlessLoaded();

  /// "[br]" becomes a line break and, when `formatted`, "[ico=name]" an inline picture. What is missing is reported
  /// and shows as a marker.
  static std::string GetText(std::string_view id, std::string_view language, bool formatted);
  static bool HasText(std::string_view id);
  /// In the order of the rows.
  static const std::vector<std::string>& Ids();
};

/// The formatted text in the player's language.
std::string Localised(std::string_view id);

}  // namespace grubbin
