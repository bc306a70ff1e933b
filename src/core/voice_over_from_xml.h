#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// One subtitle, with its times in seconds on the cutscene's timeline.
struct VoiceOverXML {
  float startTime = 0;
  float endTime = 0;
  std::string text;
};

/// A subtitle file, and the queue of the subtitles that are still to come.
struct VoiceOverFromXML {
  /// Throws when the text is not such a file.
  static VoiceOverFromXML Parse(std::string_view xml);

  /// Replaces the queue. A failure is logged and leaves the queue as it was.
  static bool LoadXML(std::string_view name);
  static std::optional<VoiceOverXML> GetVoiceOverText();
  static void DismissVoiceOverText();

  std::vector<VoiceOverXML> voiceOverListXML;
};

}  // namespace grubbin
