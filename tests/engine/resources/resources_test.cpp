/*
 * Checks how templates, text and XML are read from content files. The small component classes here
 * describe their fields, a TestEngine gets the files as strings together with the registry of
 * those classes, and the tests compare the loaded objects with the text. Loading resolves bases,
 * references and values, and calls OnLoaded with the fields filled in. Faults in templates become
 * problems with file and line, while the XML parser throws.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include "engine/resources/fields.h"
#include "engine/resources/xml.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

enum class Temper { Mild, Wild };

// A plain struct, not a component, read as an item of a list; its reference must resolve like
// those of the component around it.
struct Drop {
  void Describe(Fields& fields) {
    fields("count", count);
    fields("from", from);
  }
  int count = 1;
  Ref<Node> from;
};

class Beast : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("hp", hp);
    fields("speed", speed);
    fields("temper", temper);
    fields("tint", tint);
    fields("rival", rival);
    fields("drops", drops);
  }
  // An exception from here is reported at the line of the component, not of the key, as the hook
  // speaks for the object as a whole.
  void OnLoaded(std::string_view) override {
    if (hp < 1) throw std::invalid_argument("hp must be above 0");
  }

  int hp = 1;
  float speed = 1;
  Temper temper = Temper::Mild;
  Color tint;
  Ref<Beast> rival;
  std::vector<Drop> drops;
};

// Inherits the fields of Beast, and can stand wherever a Beast is asked for.
class Wolf : public Beast {};
class Collar : public Component {};

ComponentRegistry Beasts() { return RegistryOf<Beast, Wolf, Collar>(); }

TEST(Templates, AreMergedWithTheirBases) {
  TestEngine engine({{"Base.yaml", R"(
layer: 10
components:
  Collar: {enabled: false}
  Beast: {hp: 5, speed: 2, drops: [{from: Tail}]}
children:
  Head: {position: [0, 1], scale: 2}
  Tail: {}
)"},
                     {"Zoo/Wolf.yaml", R"(
base: base
components:
  Wolf: {speed: 3, temper: Wild, drops: [{count: 2, from: Head/Ear}]}
children:
  Head: {position: [0, 4], children: {Ear: }}
  Tail: removed
)"}},
                    Beasts());
  const Ref<Wolf> wolf = Instantiate(Resources::Load<Wolf>("zoo/wolf"));
  const Node& node = wolf->GetNode();

  // Wolf takes over the base's Beast instead of joining it, so only it and Collar remain.
  ASSERT_EQ(node.Components().size(), 2u);
  EXPECT_EQ(node.Components()[0].get(), wolf.Get());
  EXPECT_FALSE(node.Components()[1]->IsEnabled());
  // hp is inherited through that takeover; speed and temper are the template's own.
  EXPECT_EQ(std::tuple(wolf->hp, wolf->speed, wolf->temper), std::tuple(5, 3.0f, Temper::Wild));
  // A list replaces the base's list whole. Were it appended, the first item would still name Tail,
  // which is removed.
  EXPECT_EQ(wolf->drops.at(0).from, node.Find("Head/Ear"));
  EXPECT_EQ(node.Find("Head")->LocalPosition(), Vec2(0, 4));
  // Only the position of Head is overridden, so its scale survives from the base.
  EXPECT_EQ(node.Find("Head")->LocalScale(), Vec2(2));
  // Ear names no layer and gets the one that the base gives the root.
  EXPECT_EQ(node.Find("Head/Ear")->Layer(), 10);
  EXPECT_FALSE(node.Find("Tail"));
}

TEST(Templates, MayNameEachOtherInACircle) {
  TestEngine engine({{"Cat.yaml", "components: {Beast: {hp: 2, rival: /Dog}}"},
                     {"Dog.yaml", "components: {Wolf: {hp: 3, rival: /Cat}}"}},
                    Beasts());
  const Ref<Beast> cat = Resources::Load<Beast>("Cat");
  EXPECT_EQ(cat->rival->hp, 3);
  // The way round ends at the very same object: a template still being loaded is referred to, not
  // loaded again.
  EXPECT_EQ(cat->rival->rival, cat);
  EXPECT_FALSE(cat->GetNode().IsActiveInHierarchy());
}

TEST(Templates, EveryFaultIsReportedWithFileLineAndKey) {
  TestEngine engine({{"Bad.yaml", R"(base: Bad
colour: red
components:
  Dragon: {}
  Beast:
    hp: 0
    sped: 1
    temper: Grumpy
    tint: reddish
    rival: Nobody
    drops: [{count: 1.5}]
    speed: 4
)"},
                     {"Broken.yaml", "a: 1\nb: [1,\n"},
                     {"Twice.yaml", "layer: 1\nlayer: 2\n"}},
                    Beasts());
  // The faults cost only their own keys; speed, which stands after them all, is still read.
  EXPECT_EQ(Resources::Load<Beast>("Bad")->speed, 4);
  // A file that cannot be parsed, or that repeats a key, gives no template at all.
  EXPECT_FALSE(Resources::LoadTemplate("Broken"));
  EXPECT_FALSE(Resources::LoadTemplate("Twice"));
  for (const char* problem : {
           "Bad.yaml:1: base: 'Bad' is its own base",
           "Bad.yaml:2: colour: unknown key",
           "Bad.yaml:4: Dragon: unknown component class",
           "Bad.yaml:5: Beast: hp must be above 0",
           "Bad.yaml:7: sped: unknown key",
           "Bad.yaml:8: temper: 'Grumpy' is none of Mild, Wild",
           "Bad.yaml:9: tint: must be RRGGBB",
           "Bad.yaml:10: rival: 'Nobody' names nothing",
           "Bad.yaml:11: count: '1.5' is not a whole number",
           "Broken.yaml:3:",
           "Twice.yaml:2: layer: stands twice",
       }) {
    ExpectProblem(problem);
  }
}

TEST(Resources, AreFoundCaseBlindInAStableOrderAndOnlyInsideTheContent) {
  TestEngine engine(
      {{"Zoo/b.txt", "bee"}, {"Zoo/C.txt", ""}, {"Zoo/A/z.txt", ""}, {"Zoom.txt", ""}, {"../secret.txt", ""}});
  // Sorted by bytes, C would come before b. Zoom.txt shares the first letters but is not in the
  // folder.
  EXPECT_THAT(Resources::List("zoo", ".txt"), ElementsAre("Zoo/A/z", "Zoo/b", "Zoo/C"));
  EXPECT_EQ(Resources::LoadText("ZOO/B"), "bee");
  // The file was handed to the engine, so it is the path leading out of the content that is
  // refused.
  EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
}

TEST(Xml, GivesElementsOrTheLineOfTheFault) {
  const XmlElement root = XmlElement::Parse(R"(<a><!-- note --><b n="1 &amp; 2"/><c>text</c></a>)");
  EXPECT_EQ(root.Find("b")->attributes.Get("n"), "1 & 2");
  // The comment is no child, so c comes second, after b.
  EXPECT_EQ(root.children.at(1).text, "text");
  // The line is that of the mismatched closing tag, not of the start of the text.
  EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")));
}

}  // namespace
}  // namespace grubbin
