/*
 * Pairs each reader of outside text with a sound sample, for a fuzzer to mutate. The readers build
 * fresh objects or parse on the spot, then go on to use an accepted result, so that damage which
 * parsing lets through shows up as well. Samples come partly from the running game's records and
 * partly from literals.
 */
#include "support/game/fuzz_targets.h"

#include "core/text_packing.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "engine/base/problems.h"
#include "engine/text/markup.h"
#include "saves/save_slot_chamber.h"
#include "saves/save_slot_header.h"
#include "saves/save_slots_settings.h"
#include "support/game/playtest.h"
#include "world/chamber_low.h"

namespace grubbin {
namespace {

void ReadHeader(std::string_view text) {
  SaveSlotHeader header(1, 0);
  if (header.headerDataStored.SetWithStringData(text)) header.GetStatus();
}

void ReadChamber(std::string_view text) {
  ChamberLow chamber("fuzz");
  SaveSlotChamber("fuzz").SetChamberWith(text, chamber);
}

void ReadSettings(std::string_view text) {
  SaveSlotsSettings::SettingsSaveData settings;
  if (settings.SetWithStringData(text)) settings.SetSettingsStates();
}

void ReadTextTable(std::string_view text) {
  TextsFromCSV::LoadFromText(text);
  for (const std::string& id : TextsFromCSV::Ids()) TextsFromCSV::GetText(id, "en", true);
  // Takes the problems that a broken table reported, so that they do not pile up from one input to
  // the next.
  TakeProblems();
}

void ReadMarkup(std::string_view text) {
  const StyledText styled = ParseMarkup(text);
  // The loop counts characters but spans are found by byte, and the two drift apart after a
  // character of several bytes, such as the sample's "ż".
  for (int i = 0; i < styled.CharacterCount(); ++i) styled.SpanAt(styled.ByteOffset(i));
}

/// For a reader whose way of refusing is to throw this one kind of error.
template <class Read>
auto Refusing(Read read) {
  // Any other kind of exception still gets out and counts as a failure of the reader.
  return [read](std::string_view text) {
    try {
      read(text);
    } catch (const std::runtime_error&) {
    }
  };
}

}  // namespace

std::vector<FuzzTarget> FuzzTargets(Playtest& game) {
  // `Record` sees committed records alone, so the pause comes before the first of them is read.
  game.GetEngine().NotifyAppPause(true);
  const std::string packedChamber = game.Record("slot1." + game.ChamberId());
  return {
      {"header", game.Record("slot1.header"), ReadHeader},
      {"chamber", Globals::Unzip(packedChamber), ReadChamber},
      {"settings", SaveSlotsSettings::DefaultStringsToString(), ReadSettings},
      {"packing", packedChamber, Refusing(Globals::Unzip)},
      {"subtitles",
       R"(<VoiceOverFromXML><Timeline><VO from="1" to="2.5" text="a[br]b"/></Timeline></VoiceOverFromXML>)",
       Refusing(VoiceOverFromXML::Parse)},
      {"markup", R"(<size=150%>ż<sprite name="coin"></size><color=#82D743>語</color><br><line-height=80%>x)",
       ReadMarkup},
      {"texts", "\"sep=,\"\nid,en,de\n<tag\nok,\"Yes, [ico=coin][br]\",Ja\n", ReadTextTable},
  };
}

}  // namespace grubbin
