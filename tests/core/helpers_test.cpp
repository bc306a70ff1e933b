/*
 * Tests the small helpers of the core one by one: singletons, pools, number and price texts,
 * packing, geometry, the text table and subtitles. Tests that need nodes or resources start a
 * TestEngine, some with files given as strings in place of the game's own; the rest call static
 * functions directly. Where bad input is part of the contract, the test also pins how it is
 * reported: by NaN, an exception, a logged problem or a false result.
 */
#include <gmock/gmock.h>

#include "app/game_components.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/pool.h"
#include "core/singleton_behaviour.h"
#include "core/text_packing.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "engine/resources/resources.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

class Mayor : public SingletonBehaviour<Mayor> {};

TEST(Singleton, TheFirstRulesAndItsDuplicateSucceedsIt) {
  TestEngine engine;
  const LogCapture log;
  EXPECT_FALSE(Mayor::DoesInstanceExist());
  EXPECT_FALSE(Mayor::Instance());
  // The count covers both lookups above, so together they may complain only once.
  EXPECT_EQ(log.Count("No singleton component Mayor found in the scene."), 1);

  const Ref<Mayor> first = Node::Create("first")->AddComponent<Mayor>();
  const Ref<Mayor> second = Node::Create("second")->AddComponent<Mayor>();
  EXPECT_EQ(Mayor::Instance(), first);
  EXPECT_EQ(log.Count("More than one instance of SingletonBehaviour Mayor"), 1);
  first->GetNode().Destroy();
  // The step separates the destruction from the lookup, which then has to find the duplicate that
  // was passed over before.
  engine.Step();
  EXPECT_EQ(Mayor::Instance(), second);
}

// Shares the singleton of Mayor but is a narrower type, which lets the test tell a lookup for any
// mayor from one for a deputy.
class DeputyMayor : public Mayor {};

TEST(Singleton, OnlyTheActivatingLookupCreatesAndOnlyFromATemplate) {
  TestEngine engine({{"Town hall.yaml", "components: {DeputyMayor: {}}"}}, RegistryOf<DeputyMayor>());
  const LogCapture log;
  EXPECT_FALSE(Mayor::ActivateSingletonInstance());
  EXPECT_EQ(log.Count("No singleton component Mayor found in the scene."), 1);

  // Once the lookup wants a deputy, a plain mayor does not count.
  Node::Create("plain")->AddComponent<Mayor>();
  Mayor::SetSingletonType<DeputyMayor>();
  EXPECT_FALSE(Mayor::ActivateSingletonInstance());

  Mayor::SetSingletonAutoCreate(Resources::LoadTemplate("Town hall"));
  // A template is now set, but the plain lookup still creates nothing; that is left to
  // ActivateSingletonInstance. Asked twice, it returns the same deputy, and the stage holds just
  // one.
  EXPECT_FALSE(Mayor::Instance());
  const Ref<Mayor> created = Mayor::ActivateSingletonInstance();
  EXPECT_TRUE(created.As<DeputyMayor>());
  EXPECT_EQ(Mayor::ActivateSingletonInstance(), created);
  EXPECT_EQ(Stage::FindAllOfType<DeputyMayor>().size(), 1u);
}

TEST(Pool, HandsOutTheOldestFreeElementAndPutsAllBackWhenItGoes) {
  TestEngine engine({{"Elements/Things/Cup.yaml", "components: {PoolElementBehaviour: {}}"}}, GameComponents());
  // The path is in lower case while the file is not, so loading has to ignore case. The element's
  // name below keeps the file's own spelling.
  const Ref<Pool> pool = Pool::CreatePool(Resources::Load<PoolElementBehaviour>("elements/things/cup"), {});
  const auto first = pool->GetElementToUse();
  const auto second = pool->GetElementToUse();
  EXPECT_EQ(second->Name(), "Things/Cup_1");
  first->StopUse();
  EXPECT_FALSE(first->GetNode().IsActiveSelf());

  // The listener asks the pool again while the first element is being handed out. That element
  // must already count as taken: the pool then makes a third one, hence 3 elements, where
  // otherwise the listener would be given the same one again.
  first->onUse.Add(pool, [pool] { pool->GetElementToUse(); });
  EXPECT_EQ(pool->GetElementToUse(), first);
  EXPECT_EQ(pool->elements.size(), 3u);

  bool putBack = false;
  second->onStopUse.Add(second, [&putBack] { putBack = true; });
  // The second element is still in use here, and leaving the scene has to put it back.
  engine.LoadScene("empty");
  EXPECT_TRUE(putBack);
}

TEST(Globals, NumbersAreReadAndWrittenWithoutACulture) {
  // Both a point and a comma separate decimals, and digits may be missing on either side: a lone
  // "." reads as 0.
  for (const auto& [text, value] : {std::pair{"-0.5", -0.5f}, {"1,25", 1.25f}, {"5.", 5}, {".", 0}, {".5", 0.5f}}) {
    EXPECT_FLOAT_EQ(Globals::ParseFloat(text), value) << text;
  }
  // The whole text has to be a number: exponents, a plus sign and leading blanks are refused with
  // NaN rather than read in part.
  for (const char* bad : {"", "-", "12a", "1.2.3", "1e5", "+1", " 1"})
    EXPECT_TRUE(std::isnan(Globals::ParseFloat(bad))) << bad;
  EXPECT_EQ(Globals::Float2String(-1.5f), "-1.500");
  // Rounds to zero at three decimals, and the minus sign has to go with it.
  EXPECT_EQ(Globals::Float2String(-0.0001f), "0.000");
}

TEST(Globals, DirectionsAndSteps) {
  // A tie between the axes goes to the horizontal one. Without diagonals the larger part wins, so
  // {-1, -1.2} points down; with them {1, 0.9} snaps to the diagonal.
  EXPECT_LT(Distance(Globals::GetAlignedDirection({1, 1}, false), {1, 0}), 1e-5f);
  EXPECT_LT(Distance(Globals::GetAlignedDirection({-1, -1.2f}, false), {0, -1}), 1e-5f);
  EXPECT_LT(Distance(Globals::GetAlignedDirection({1, 0.9f}, true), Normalized({1, 1})), 1e-5f);
  // The move ends at 1, and 1 + 0.4 is 1.4, yet a target at 1.55 still counts as crossed; at 1.65
  // it no longer does.
  EXPECT_TRUE(Globals::WillMoveCrossTheTarget({0, 0}, {1, 0}, {1.55f, 0}, 0.4f));
  EXPECT_FALSE(Globals::WillMoveCrossTheTarget({0, 0}, {1, 0}, {1.65f, 0}, 0.4f));
  // A large third argument stops at the end value and does not run past it.
  EXPECT_EQ(Globals::FloatInterpolation(0, 3, 100), 3);

  std::string facing;
  Globals::SetDirectionName({0.2f, 0.1f}, facing);
  EXPECT_EQ(facing, "left");
  // Here a tie goes to the vertical name, unlike in GetAlignedDirection.
  Globals::SetDirectionName({0.3f, 0.3f}, facing);
  EXPECT_EQ(facing, "up");
}

TEST(Globals, APriceLeavesOutWhatIsZero) {
  // The coins are hidden, but the blank that spaceBetween adds stays at the front of the text.
  EXPECT_EQ(Globals::GetCoinsGemsText(0, 5, {.hideCoinsZero = true, .spaceBetween = true}),
            R"( <size=100%> <sprite name="gem"><size=100%><color=#82D743>x5</color>)");
  // The scale applies to the icon alone: the size returns to 100% before the number.
  EXPECT_EQ(Globals::GetCoinsGemsText(7, 0, {.black = true, .hideGemsZero = true, .iconScalePercentage = 150}),
            R"(<size=150%><sprite name="coin_black"><size=100%>x7)");
}

TEST(TextPacking, RoundTripsAndReadsAnyGzip) {
  for (const std::string& text : {std::string(), std::string("a"), std::string("a\nb=c"), std::string(20000, 'x')}) {
    EXPECT_EQ(Globals::Unzip(Globals::Zip(text)), text);
  }
  // Each character outside ASCII comes back as one question mark, however many bytes it took. The
  // backslash in the expected text keeps the two marks and the "!" from forming a trigraph.
  EXPECT_EQ(Globals::Unzip(Globals::Zip("ż語!")), "?\?!");
  // printf hello | gzip -n | base64
  EXPECT_EQ(Globals::Unzip("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="), "hello");
  // The last two are the good text above, once cut short and once with a single character changed,
  // so damage must be noticed even when the text is still valid base64.
  for (const char* bad :
       {"", "not base64!!", "aGVsbG8h", "H4sIAAAAAAAAA8tIzcnJBwCG", "H4sIAAAAAAAAA8tIzcnJBwCGphA3BQAAAA=="}) {
    EXPECT_THROW(Globals::Unzip(bad), std::runtime_error) << bad;
  }
}

TEST(Geometry, ASegmentEntersAndLeavesARectangle) {
  using LineRect = Raycast2DUtils::Raycast2DLineRect;
  // Entry and exit are shares of the segment. In the first case x = -2 + 8t and y = 3 - 4t, so
  // both axes enter at t = 0.25 and leave at 0.75. A start inside gives entry 0. The last segment
  // is within the height only from t = 0.875 but past the right side after 0.5, so it misses
  // although the bounding boxes overlap.
  const struct {
    Vec2 begin, end;
    float entry, exit;
  } cases[] = {
      {{-2, 3}, {6, -1}, 0.25f, 0.75f},
      {{1, 1}, {9, 1}, 0, 0.375f},
      {{1, -2}, {1, 2}, 0.5f, 1},
      {{0, 3}, {4, 5}, LineRect::kMiss, LineRect::kMiss},
      {{-1, 9}, {9, 1}, LineRect::kMiss, LineRect::kMiss},
  };
  for (const auto& [begin, end, entry, exit] : cases) {
    const auto result = LineRect::RaycastLineRect(begin, end, {{0, 0}, {4, 2}});
    EXPECT_EQ(std::pair(result.t_entry, result.t_exit), std::pair(entry, exit)) << result.ToString();
  }
}

TEST(Geometry, AWideRayIsStoppedByWhatOnlyItsSideMeets) {
  TestEngine engine;
  const Ref<Node> post = Node::Create("post");
  post->SetLayer(8);
  // The ray runs along y = 0, below the post, and only the side 0.4 above it meets the post.
  post->SetPosition({3, 0.8f});
  post->AddComponent<BoxCollider>();
  const auto cast = [](Globals::RaycastWithWidhtType type, LayerMask counting = 0) {
    return static_cast<bool>(Globals::RaycastWithWidth({0, 0}, {1, 0}, 6, 0.4f, 0.4f, MaskOf(8), counting, type));
  };
  using enum Globals::RaycastWithWidhtType;
  EXPECT_THAT((std::array{cast(AllRaycastShouldHit), cast(OneRaycastIsEnough), cast(OnlyMainRaycast)}),
              ElementsAre(true, true, false));
  // The post is on layer 8, so when only layer 10 counts, the same hit is no hit. The default of 0
  // sets no such limit.
  EXPECT_FALSE(cast(OneRaycastIsEnough, MaskOf(10)));
}

TEST(Texts, RowsAreReadWithTheirQuotesAndMarkUp) {
  TestEngine engine;
  // The input packs in a byte order mark, a "sep" line, mixed line ends, a row starting with "<",
  // a quoted comma, a repeated id, an empty cell and a row with a cell too many. The header row is
  // kept under the id "id".
  TextsFromCSV::LoadFromText(
      "\xEF\xBB\xBFsep=,;\r\nid,en,de\r\n<tag,a,b\nno,No,X\nlong,\"Yes, sir[br]\",[ico=a][ico=b]\nno,again,nochmal\n"
      "half,only,\nsurplus,a,b,c\nlost,a,b\n");
  ExpectProblem("Texts bład w id: surplus");
  // Reading ends at the surplus row: its id is still listed, but "lost" after it is not, which is
  // why its text is missing below.
  EXPECT_THAT(TextsFromCSV::Ids(), ElementsAre("id", "no", "long", "half", "surplus"));
  // The first row of a repeated id wins, so this is not "nochmal".
  EXPECT_EQ(TextsFromCSV::GetText("no", "de", true), "X");
  EXPECT_EQ(TextsFromCSV::GetText("long", "en", false), "Yes, sir\n");
  // The last argument decides on icons: without it the marks stay as written, with it they become
  // sprites. The [br] above is replaced even without it.
  EXPECT_EQ(TextsFromCSV::GetText("long", "de", false), "[ico=a][ico=b]");
  EXPECT_THAT(TextsFromCSV::GetText("long", "de", true),
              testing::EndsWith(R"(%><size=150%><sprite name="b"><size=100%><line-height=100%>)"));

  // An empty cell is reported apart from an unknown id: the text names the id and the language.
  EXPECT_EQ(TextsFromCSV::GetText("half", "de", true), "#id:'half' in language:de is missing");
  EXPECT_EQ(TextsFromCSV::GetText("lost", "en", true), "MISSING TXT: lost");
  ExpectProblem("'half'");
  ExpectProblem("missing text id:lost");
}

TEST(Subtitles, AFailedLoadKeepsTheQueue) {
  TestEngine engine({{"good.xml", R"(<VoiceOverFromXML><Timeline><VO from="1.5" to="3" text="One"/><VO text="Two"/>
                                     </Timeline></VoiceOverFromXML>)"},
                     {"root.xml", "<Other/>"},
                     {"time.xml", R"(<VoiceOverFromXML><Timeline><VO from="soon"/></Timeline></VoiceOverFromXML>)"}});
  ASSERT_TRUE(VoiceOverFromXML::LoadXML("good"));
  // A wrong root, a time that is no number and an absent file are all refused, and none may
  // disturb the two lines already queued.
  for (const char* bad : {"root", "time", "absent"}) EXPECT_FALSE(VoiceOverFromXML::LoadXML(bad)) << bad;

  EXPECT_EQ(VoiceOverFromXML::GetVoiceOverText()->startTime, 1.5f);
  VoiceOverFromXML::DismissVoiceOverText();
  EXPECT_EQ(VoiceOverFromXML::GetVoiceOverText()->text, "Two");
  // One line is left, so the second round dismisses from an empty queue, which has to do nothing.
  for (int i = 0; i < 2; ++i) VoiceOverFromXML::DismissVoiceOverText();
  EXPECT_FALSE(VoiceOverFromXML::GetVoiceOverText());
}

}  // namespace
}  // namespace grubbin
