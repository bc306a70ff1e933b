/*
 * Reads cutscene subtitles from XML and serves them one at a time. Parse turns the text into a
 * list and throws on bad input; LoadXML catches that and puts the list into voiceOverList, the
 * queue that the static methods share. GetVoiceOverText looks at the front without removing it, so
 * a caller moves on with DismissVoiceOverText.
 */
#include "core/voice_over_from_xml.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/resources/xml.h"

namespace grubbin {
namespace {

PerRun<std::vector<VoiceOverXML>> voiceOverList;

// A missing attribute reads as 0, and " 2.5 " as 2.5. Text that isn't a number throws, which fails
// the whole file rather than one entry.
float TimeOf(const XmlElement& entry, std::string_view attribute) {
  const std::string text = entry.attributes.Get(attribute, "0");
  const auto time = TryParseFloat(Trim(text));
  if (!time) throw std::runtime_error(fmt::format("'{}' is not a time", text));
  return *time;
}

}  // namespace

VoiceOverFromXML VoiceOverFromXML::Parse(std::string_view xml) {
  const XmlElement root = XmlElement::Parse(xml);
  if (root.name != "VoiceOverFromXML") throw std::runtime_error(fmt::format("<{}> was not expected", root.name));

  VoiceOverFromXML document;
  if (const XmlElement* timeline = root.Find("Timeline")) {
    for (const XmlElement& entry : timeline->children) {
      if (entry.name != "VO") continue;
      // Entries keep the order of the file; nothing sorts them by time.
      document.voiceOverListXML.push_back({TimeOf(entry, "from"), TimeOf(entry, "to"), entry.attributes.Get("text")});
    }
  }
  return document;
}

bool VoiceOverFromXML::LoadXML(std::string_view name) {
  try {
    const auto xml = Resources::LoadText(name);
    if (!xml) throw std::runtime_error("there is no such resource");
    *voiceOverList = Parse(*xml).voiceOverListXML;
    return true;
  } catch (const std::exception& error) {
    LogError("VoiceOverFromXML::LoadXML('{}') Error with loading texts from xml: {}", name, error.what());
    return false;
  }
}

std::optional<VoiceOverXML> VoiceOverFromXML::GetVoiceOverText() {
  return voiceOverList->empty() ? std::nullopt : std::optional(voiceOverList->front());
}

void VoiceOverFromXML::DismissVoiceOverText() {
  if (!voiceOverList->empty()) voiceOverList->erase(voiceOverList->begin());
}

}  // namespace grubbin
