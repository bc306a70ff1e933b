/*
 * Checks text from markup to pixels: parsing tags into plain text and styled spans, measuring and
 * breaking lines, finding glyphs and icons, and drawing. Most tests make a label of size 1 inside
 * an engine that holds a few test icons, change its fields and read the layout back, which follows
 * the fields without a frame in between. The drawing tests photograph the scene offscreen and
 * compare sums or maxima of its pixels. The language is set through a static function, not per
 * label.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/offscreen_view.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/text/markup.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

const TestFiles kIcons = {
    {"Art/icons/test_dot.svg", R"(<svg><rect width="40" height="40" fill="#00f"/></svg>)"},
    {"Art/icons/test_sheet.svg", R"(<svg><g id="Test_Bar"><rect width="120" height="40"/></g>
                                         <g id="test_bar_black"><rect width="40" height="40"/></g></svg>)"},
    {"Art/icons/test_aliases.yaml", "test_alias: icons/test_dot"},
};

class TextTest : public testing::Test {
 protected:
  static Text& Label(std::string text) {
    Text& label = *Node::Create("Label")->AddComponent<Text>();
    label.text = std::move(text);
    label.size = 1;
    return label;
  }

  TestEngine engine_{kIcons};
};

TEST(Markup, TakesOutTheTagsThatItKnowsAndKeepsTheRest) {
  // A tag that is unknown or has a bad value stays as text, while a surplus closing tag vanishes.
  // An icon counts as one character, U+FFFC, and each byte of the cut-off UTF-8 sequence becomes
  // one U+FFFD.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a<br>b", "a\nb"},
      {"<size=80%><color=#82D743>x3</color></size></size>", "x3"},
      {"1 < 2 <size=50%>> 0", "1 < 2 > 0"},
      {"<b>a<size=big>b<size=0%>c<color=#12>d<size=50%", "<b>a<size=big>b<size=0%>c<color=#12>d<size=50%"},
      {"<sprite name=\"coin\">!", "\uFFFC!"},
      {"cut \xE6\x97", "cut \uFFFD\uFFFD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(ParseMarkup(markup).plain, plain) << markup;
}

TEST(Markup, ClosingATagRestoresTheOneBeforeAndSizesDoNotMultiply) {
  // Both percentages refer to the label's own size: b is at 2, not .5 * 2 = 1. Tags needn't nest,
  // so closing the size leaves the red in force until its own closing tag.
  const StyledText text = ParseMarkup("<size=50%>a<size=200%><color=#FF0000>b</size>c</color>d");
  EXPECT_EQ(text.SpanAt(1).style, (TextStyle{.size = 2, .color = Color{1, 0, 0, 1}}));
  EXPECT_EQ(text.SpanAt(2).style, (TextStyle{.size = 0.5f, .color = Color{1, 0, 0, 1}}));
  EXPECT_EQ(text.SpanAt(3).style, TextStyle{.size = 0.5f});
}

TEST_F(TextTest, MeasuresAtOnceWhileInactiveAndFollowsItsFields) {
  Text& label = Label("");
  label.GetNode().SetActive(false);
  EXPECT_EQ(label.PreferredSize(), Vec2(0));

  const Vec2 plain = label.PreferredSize("Grubbin");
  label.text = "Grubbin";
  EXPECT_EQ(label.PreferredSize(), plain);
  EXPECT_GT(plain.x, 3);
  EXPECT_NEAR(label.PreferredSize("<size=50%>Grubbin").x, plain.x / 2, 0.02f);
  EXPECT_NEAR(label.PreferredSize("Grubbin<br>日本語").y, plain.y * 2, 0.001f);

  label.size = 2;
  label.align = TextAlign::Right;
  label.verticalAlign = VerticalAlign::Top;
  // Aligned right and top, the text lies to the left of and below the node's origin. At size 2 it
  // is twice as large as plain, which was measured at size 1.
  EXPECT_EQ(label.LocalBounds(), (Rect{-2.0f * plain, Vec2(0)}));
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
  Text& label = Label("one two three four five six");
  // A box height of 0 sets no limit, so the text just wraps to three lines. A height of 2 is met
  // by shrinking, while .5 would need a scale below minScale, so the text overflows.
  label.box = {6, 0};
  EXPECT_EQ(label.LineCount(), 3);
  EXPECT_LE(label.PreferredSize().x, 6);

  label.box.y = 2;
  EXPECT_FALSE(label.Overflows());
  EXPECT_THAT(label.PreferredSize().y, testing::AllOf(testing::Gt(1.8f), testing::Le(2.001f)));

  label.box.y = 0.5f;
  EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, ShrinksALongWordRatherThanCuttingItButBreaksChineseAnywhere) {
  Text& label = Label("Einstellungen");
  label.box = {5, 0};
  EXPECT_EQ(label.LineCount(), 1);
  // Forbids shrinking. The German word then overflows, while the twelve Chinese characters, with
  // no space among them, still fit by breaking into three lines.
  label.minScale = 1;
  EXPECT_TRUE(label.Overflows());

  label.text = "小虫子在森林里寻找胡萝卜";
  EXPECT_EQ(label.LineCount(), 3);
  EXPECT_FALSE(label.Overflows());
}

TEST_F(TextTest, BreaksKoreanOnlyBetweenItsWords) {
  Text::SetLanguage("kr");
  Text& label = Label("기다려 주세요");
  label.box = {4, 0};
  label.minScale = 1;
  EXPECT_EQ(label.LineCount(), 2);
  EXPECT_FALSE(label.Overflows());

  label.text = "다녀올게요다녀올게요";
  EXPECT_TRUE(label.Overflows()) << "A word is shrunk, not split.";
  Text::SetLanguage("en");
}

TEST_F(TextTest, HasGlyphsForEveryScriptOfTheGame) {
  Text& label = Label("Zażółć ñãß Привіт їґє こんにちは 안녕 简体 繁體<br><sprite name=\"test_dot\">");
  for (const char* language : {"en", "jp", "kr", "ch_simp", "ch_trad"}) {
    Text::SetLanguage(language);
    EXPECT_EQ(label.MissingGlyphCount(), 0) << language;
  }
  label.text = "a\U0010FFFD";
  EXPECT_EQ(label.MissingGlyphCount(), 1);
}

TEST_F(TextTest, FindsIconsByFileGroupAndAlias) {
  // There is no black version of test_dot, so the plain one stands in, whereas test_bar has one of
  // its own. Case is ignored.
  EXPECT_EQ(FindIcon("test_dot_black"), Sprite("icons/test_dot"));
  EXPECT_EQ(FindIcon("TEST_alias"), Sprite("icons/test_dot"));
  EXPECT_EQ(FindIcon("test_bar"), Sprite("icons/test_sheet#Test_Bar"));
  EXPECT_EQ(FindIcon("test_bar_black"), Sprite("icons/test_sheet#test_bar_black"));
  EXPECT_THAT(Label("<sprite name=\"test_dot\"><sprite name=\"nothing\">").MissingIcons(), ElementsAre("nothing"));
}

TEST_F(TextTest, ALargeIconRaisesItsLineUnlessTheLineHeightIsFixed) {
  const Text& label = Label("a");
  const std::string icon = "a<size=200%><sprite name=\"test_bar\"><size=100%>";
  // The icon is 120 by 40: at 200% it is 2 high and so 6 wide, and the letter adds the rest.
  EXPECT_GT(label.PreferredSize(icon).x, 6);
  EXPECT_GT(label.PreferredSize(icon).y, 2);
  EXPECT_EQ(label.PreferredSize(icon + "<line-height=100%>").y, label.PreferredSize().y);
}

TEST_F(TextTest, BoldThickensTheLatinFaceButLeavesTheHeavierCjkFaceAtItsRegularWeight) {
  Text& label = Label("");
  OffscreenView view;
  const auto ink = [&](bool bold) {
    label.bold = bold;
    const Image image = view.Photograph(400, 100, {.view = Rect{{-4, -1}, {4, 1}}, .background = kBlack});
    long sum = 0;
    for (const Image::Pixel p : image.Pixels()) sum += p.r;
    return static_cast<double>(sum);
  };
  label.text = "Hello";
  EXPECT_GT(ink(true), 1.15 * ink(false));
  label.text = "日本語";
  EXPECT_NEAR(ink(true), ink(false), 0.02 * ink(false));
}

// Whether the process maps a file whose path holds every one of `words`.
bool Mapped(std::initializer_list<std::string_view> words) {
  // If the file can't be read, the loop never runs and the answer is false. The test below then
  // fails, as it also needs the regular face to be mapped.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (std::ranges::all_of(words, [&](std::string_view word) { return line.find(word) != std::string::npos; }))
      return true;
  }
  return false;
}

// Which faces the process maps tells which were opened, and no test can close a face that the font caches of the
// process hold: one before may have opened the bold face itself (the title's motto does). So the label is laid out in a
// process of its own.
TEST_F(TextTest, ABoldLabelWithCjkLettersDoesNotOpenTheCjkBoldFace) {
  // The threadsafe style starts the test program anew for the child; a plain fork would inherit
  // the fonts that the parent has mapped.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Text::SetLanguage("jp");
        Text& label = Label("Hello 日本語、ok 語");
        label.bold = true;
        OffscreenView view;
        view.Photograph(400, 100, {.view = Rect{{-4, -1}, {4, 1}}, .background = kBlack});
        const bool regularOpen = Mapped({"CJK", "Regular"});
        const bool boldOpen = Mapped({"CJK", "Bold"});
        if (!regularOpen) fmt::print(stderr, "the regular CJK face is not open\n");
        if (boldOpen) fmt::print(stderr, "the bold CJK face is open\n");
        std::_Exit(regularOpen && !boldOpen ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(TextTest, DrawsColoursAndIconsCharacterByCharacter) {
  Text& label = Label("日<color=#00FF00>Ж</color><sprite name=\"test_dot\">");
  label.color = {1, 0, 0, 1};
  ASSERT_EQ(label.CharacterCount(), 3);

  OffscreenView view;
  // Each of the three characters fills a channel of its own: red from the label, green from the
  // tag, blue from the icon. So the channels tell which characters are visible, and the icon
  // counts as one.
  const auto brightest = [&view] {
    const Image image = view.Photograph(200, 100, {.view = Rect{{-2, -1}, {2, 1}}, .background = kBlack});
    std::array<int, 3> rgb{};
    for (const Image::Pixel p : image.Pixels()) {
      rgb = {std::max<int>(rgb[0], p.r), std::max<int>(rgb[1], p.g), std::max<int>(rgb[2], p.b)};
    }
    return rgb;
  };
  const auto full = testing::Gt(240);
  label.maxVisibleCharacters = 0;
  EXPECT_THAT(brightest(), ElementsAre(0, 0, 0));
  label.maxVisibleCharacters = 1;
  EXPECT_THAT(brightest(), ElementsAre(full, 0, 0));
  label.maxVisibleCharacters = 2;
  EXPECT_THAT(brightest(), ElementsAre(full, full, 0));
  label.maxVisibleCharacters = 3;
  EXPECT_THAT(brightest(), ElementsAre(full, full, full));
  // The label's alpha also dims the tag's green and the icon, bringing 255 down to about 127.
  label.color.a = 0.5f;
  EXPECT_THAT(brightest(), testing::Each(testing::AllOf(testing::Gt(115), testing::Lt(135))));
}

}  // namespace
}  // namespace grubbin
