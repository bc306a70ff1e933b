/*
 * Runs once per language and checks that texts, subtitles and the privacy page are present, keep
 * the English mark-up, can be drawn and fit their labels. The small helpers build on each other:
 * one compares a translation with its English source, others put texts into a label and ask
 * whether it overflows. The Language tests measure loaded templates without a running game, while
 * the LanguageInPlay tests open real screens in a playtest and measure what these have filled in.
 * The language has to be set before a text is looked up, as Localised() takes no language of its
 * own.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/game_components.h"
#include "core/display_components.h"
#include "core/global_settings.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "economy/inventory_screen.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/base/strings.h"
#include "engine/render/clip_rect.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "front_end/cutscenes/cutscene_player.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_scroll.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/save_explanation.h"
#include "front_end/titlescreen.h"
#include "interface/ingame_popup.h"
#include "interface/manu_popup_texts_reloader.h"
#include "interface/you_grubbind_screen.h"
#include "story/conversation_button.h"
#include "story/conversation_object.h"
#include "support/game/playtest.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

/// Line breaks are left out, since a translation may place its own.
std::multiset<std::string> MarkUpOf(const std::string& text) {
  // Collects square and angle tags except [br] and <br>. "Take [coin][br]<b>now</b>" gives
  // "[coin]", "<b>" and "</b>". The closing bracket is optional, so a tag left open is caught too,
  // with all the text after it, and then differs from the English one. The result is a multiset
  // because a translation may reorder its tags but not drop or double them.
  static const std::regex kTag(R"(\[(?!br\])[^\]]*\]?|<(?!br>)[^>]*>?)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kTag), std::sregex_token_iterator()};
}

void ExpectTranslationOf(const std::string& english, const std::string& text) {
  // A text of nothing but blanks and line breaks counts as empty.
  EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos) << "empty: " << english;
  EXPECT_EQ(MarkUpOf(text), MarkUpOf(english)) << text;
  // A fresh label serves to find glyphs and icons that are missing; whether the text fits is left
  // to the callers, which know the real label.
  const Ref<Text> label = Node::Create("label")->AddComponent<Text>();
  label->text = text;
  EXPECT_EQ(label->MissingGlyphCount(), 0) << text;
  EXPECT_THAT(label->MissingIcons(), testing::IsEmpty()) << text;
}

// The text stays in the label afterwards. Measure what a screen has filled in by itself before
// trying other texts in the same label.
void ExpectFits(Ref<Text> label, const std::string& text) {
  label->text = text;
  EXPECT_FALSE(label->Overflows()) << label->GetNode().Path() << ": " << text;
}

// Takes text ids, not texts, and looks them up in the language set at that moment.
void ExpectFit(Ref<Text> label, std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) ExpectFits(label, Localised(id));
}

/// Hidden labels count too, since most screens are filled long before they show.
void ExpectLabelsFit(const Component& screen) {
  for (const auto& label : screen.GetNode().GetComponentsInChildren<Text>()) ExpectFits(label, label->text);
}

template <class T>
Ref<T> FindInScene(const std::string& scene) {
  // Reads the scene's template without starting the scene; the first match is taken.
  return Resources::LoadTemplate("Scenes/" + scene)->GetComponentsInChildren<T>().at(0);
}

// The language goes into the file name in capitals: "intro_vo" and "en" give "Texts/intro_vo_EN".
// A missing file throws with its path, so the test ends there instead of comparing nothing.
std::string LoadTranslated(std::string_view stem, std::string_view language) {
  const std::string path = fmt::format("Texts/{}_{}", stem, ToUpper(language));
  const auto text = Resources::LoadText(path);
  if (!text) throw std::runtime_error(path + " is missing");
  return *text;
}

// Speech clouds and the quest scroll are measured with the story's content, shops and cards with the economy's.
class Language : public testing::TestWithParam<std::string_view> {
 protected:
  // Runs after the members are constructed, so the engine already stands when the texts are
  // loaded.
  void SetUp() override {
    TextsFromCSV::LoadUnlessLoaded();
    GlobalSettings::SetLanguage(GetParam());
  }

  TestEngine engine{{}, GameComponents()};
};

TEST_P(Language, HasEveryTextWithTheEnglishMarkUpAndCanDrawIt) {
  for (const std::string& id : TextsFromCSV::Ids()) {
    SCOPED_TRACE(id);
    // The English text is asked for by name while Localised() follows the language under test.
    ExpectTranslationOf(TextsFromCSV::GetText(id, "en", true), Localised(id));
  }
}

TEST_P(Language, HasThePrivacyTextAndItFitsItsWindow) {
  const std::string text = LoadTranslated("privacypolicy", GetParam());
  ExpectTranslationOf(LoadTranslated("privacypolicy", "en"), text);

  // Nothing shows that the page scrolls, so all of it stands in the window from the start.
  const Ref<Node> page = Resources::LoadTemplate("FrontEnd/Parts/PrivacyPolicy");
  const Ref<ClipRect> window = page->Find("Window")->GetComponent<ClipRect>();
  const Ref<Text> label = window->GetNode().Find("Text")->GetComponent<Text>();
  // The room reaches from the label's position down to the lower edge of the window. With the
  // label at y 3 and a window of height 8 around 0, the edge lies at -4 and the room is 7.
  const float room = label->GetNode().LocalPosition().y - (window->offset.y - window->size.y / 2);
  EXPECT_LE(label->PreferredSize(text).y, room);
}

TEST_P(Language, HasSubtitlesThatKeepTheEnglishTimesAndFit) {
  // The label of the intro serves to measure the subtitles of all three files.
  const Ref<Text> label = FindInScene<CutscenePlayer>("intro")->voiceOverText;
  for (const char* stem : {"intro_vo", "outro_1_vo", "outro_vo"}) {
    SCOPED_TRACE(stem);
    const auto english = VoiceOverFromXML::Parse(LoadTranslated(stem, "en")).voiceOverListXML;
    const auto lines = VoiceOverFromXML::Parse(LoadTranslated(stem, GetParam())).voiceOverListXML;
    // Has to stop the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(lines.size(), english.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Times are compared exactly, so they should be copied from the English file and not
      // rounded.
      EXPECT_EQ(lines[i].startTime, english[i].startTime) << lines[i].text;
      EXPECT_EQ(lines[i].endTime, english[i].endTime) << lines[i].text;
      ExpectTranslationOf(english[i].text, lines[i].text);
      // The mark becomes a real line break before measuring, as otherwise its letters would widen
      // the line and the extra height would be missed.
      ExpectFits(label, std::regex_replace(lines[i].text, std::regex(R"(\[br\])"), "\n"));
    }
  }
}

TEST_P(Language, FitsEveryCaptionThatASceneOrMenuNames) {
  int captions = 0;
  const auto check = [&captions](Ref<Text> label, const std::string& id) {
    // Labels without an id and ids without a label are skipped and not counted.
    if (!label || id.empty()) return;
    ExpectFit(label, {id});
    ++captions;
  };
  // Scenes are found by listing, the menu screens by name, so a new menu has to be added to the
  // list below.
  std::vector<std::string> paths = Resources::List("Scenes", ".yaml");
  for (const char* screen : {"Adventures", "Credits", "Options", "OptionsInGame", "Slots"})
    paths.push_back(fmt::format("FrontEnd/{}", screen));
  for (const std::string& path : paths) {
    const Ref<Node> scene = Resources::LoadTemplate(path);
    for (const auto& each : scene->GetComponentsInChildren<RichTextReloadText>())
      check(each->GetNode().GetComponent<Text>(), each->key);
    for (const auto& each : scene->GetComponentsInChildren<MenuButton>()) check(each->captionText, each->textKey);
    for (const auto& each : scene->GetComponentsInChildren<MenuScroll>()) check(each->captionText, each->textKey);
    for (const auto& each : scene->GetComponentsInChildren<ManuPopup_TextsReloader>())
      check(each->mainText, each->mainTextId);
  }
  // Guards against a check that finds nothing to check, for instance when the listing comes back
  // empty.
  EXPECT_GT(captions, 0);
  ExpectFit(FindInScene<SaveExplanation>("save_explanation")->explanationText, {"save_explanation"});
}

TEST_P(Language, FitsTheAnswerButtons) {
  const auto cloud = Resources::Load<ConversationObject>("Story/Conversation");
  for (const std::string& id : TextsFromCSV::Ids()) {
    // The button is chosen by the end of the id: "_yes" goes to the first, "_no" to the second.
    // Ids must keep these endings to be measured here.
    if (id.ends_with("_yes")) ExpectFit(cloud->buttonDirection1->additionalText, {id});
    if (id.ends_with("_no")) ExpectFit(cloud->buttonDirection2->additionalText, {id});
  }
}

using LanguageInPlay = testing::TestWithParam<std::string_view>;

// Uses no fixture, since the playtest is set up with options of its own.
TEST_P(LanguageInPlay, FitsTheMenus) {
  PlaytestOptions options{.scene = "menu"};
  // The services are prepared before the playtest is made from the options.
  options.services.cloud->signedIn = true;
  // A long path makes the notice about the damaged store hard to fit.
  options.services.store->setAsideFile = "/home/somebody-long-named/.local/share/grubbin/saves-damaged-12.db";
  Playtest game(options);
  game.OpenMainMenu();
  // Set once the menu is already open, so the screens shown below have to take up the new
  // language.
  GlobalSettings::SetLanguage(GetParam());

  const auto settings = Titlescreen::Instance()->optionsScreenInstance;
  settings->Show();
  ExpectLabelsFit(*settings);
  settings->Hide();

  const auto slots = MenuSlotsScreen::Instance();
  slots->Show(MenuSlotsScreen::Type::StartGame);
  game.Step();
  // Without the open popup, the next check would measure labels that lack the notice.
  ASSERT_TRUE(slots->IsPopupOpen()) << "The notice of the damaged store";
  ExpectLabelsFit(*slots);
  slots->ShowPopup(1, MenuSlotsScreen::kClear, "");
  ExpectLabelsFit(*slots);
  // Comes last for this popup because it overwrites the text that ShowPopup() put there.
  ExpectFit(slots->popupText, {"menu_sendtocloud_popup", "menu_loadfromcloud_popup"});

  const auto adventures = Titlescreen::Instance()->adventuresScreenInstance;
  // This screen is never shown here, so its labels are filled by hand before they are measured.
  adventures->ReloadTexts();
  ExpectLabelsFit(*adventures);
}

TEST_P(LanguageInPlay, FitsThePopupsAndTheScreensOfDefeat) {
  Playtest game({.chamber = "arena"});
  GlobalSettings::SetLanguage(GetParam());
  const auto popup = IngamePopup::Instance();
  popup->Show("popup_notenoughcoins_text", "popup_universal_accept", "popup_universal_cancel");
  ExpectLabelsFit(*popup);
  // Tries a second text in the popup, after the labels that Show() filled have been measured.
  ExpectFit(popup->popupText, {"menu_popupreturntomenu_text"});
  popup->Hide(false);
  const auto settings = InventoryScreen::Instance()->optionsScreenInstance;
  settings->Show();
  ExpectLabelsFit(*settings);
  // The screens of defeat are not opened; their texts are put straight into the labels.
  ExpectFit(YouGrubbindScreen::Instance()->youDiedRichText, {"grubbin_text"});
  ExpectFit(WheelOfFartuneScreen::Instance()->titleLabel, {"wheelscreen_title"});
  ExpectFit(WheelOfFartuneScreen::Instance()->descriptionLabel, {"wheelscreen_description"});
}

// Ends the test's name with the language code. GoogleTest accepts letters, digits and underscores
// there, so a code with a hyphen would need replacing.
constexpr auto kNameByCode = [](const auto& test) { return std::string(test.param); };
INSTANTIATE_TEST_SUITE_P(Every, Language, testing::ValuesIn(kLanguages), kNameByCode);
INSTANTIATE_TEST_SUITE_P(Every, LanguageInPlay, testing::ValuesIn(kLanguages), kNameByCode);

}  // namespace
}  // namespace grubbin
