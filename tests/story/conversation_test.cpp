/*
 * Drives conversations through the on-screen cloud and checks how text, commands, taps and answers
 * behave. The Talk fixture starts a list of entries on a placed speaker, waits for the text and
 * then acts on it by touch; PadTalk does the same with a pad. Entries run in order, and those
 * starting with "#cmd=" are commands, not texts. A few tests need no running talk: they check how
 * text ids are sorted into conversations and how arguments are filled in.
 */
#include "core/animation_framework.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "interface/camera_manager.h"
#include "interface/ingame_interface.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "support/game/story.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::Field;

class Talk : public testing::Test {
 protected:
  // The controls are chosen at construction because the Playtest takes them as an option; PadTalk
  // uses this to swap them.
  explicit Talk(InputType controls = InputType::Touch) : game({.chamber = "arena", .controls = controls}) {}

  void Play(Names entries) {
    World::Instance()->StartConversation(std::make_shared<Names>(std::move(entries)), speaker,
                                         {.talkAnimation = "talk", .idleAnimation = "idle"});
  }
  // Text does not appear at the moment a conversation starts, so tests call this after Play and
  // before they touch the cloud.
  void AwaitText() {
    ASSERT_TRUE(game.RunUntil([] { return !ConversationManager::IsEndOfConversation(); }));
  }
  // Asks the world each time, so a test sees the cloud in use now rather than one from an earlier
  // talk.
  static Ref<ConversationObject> Cloud() { return World::Instance()->currentConversationObject; }

  // Must be called before the answer is given. The handler is registered under the speaker and
  // writes into this fixture's answers.
  void ListenForAnswers() {
    ConversationManager::Instance()->onConversationEvent.Add(speaker, [this](const auto& a) { answers.push_back(a); });
  }

  Playtest game;
  // Declared after game, because members are initialized in order and placing the speaker needs a
  // running game.
  Ref<TileObject> speaker = game.Place("Characters/TomButt", {2, 0});
  Names answers;
};

class PadTalk : public Talk {
 protected:
  PadTalk() : Talk(InputType::Pad) {}
};

TEST(ConversationsList, OrdersTextsByNumberAndSkipsARowWithoutOne) {
  ConversationsList list =
      ConversationsList::FromTextIds({"c:a:t:10", "menu", "c:b:t:1", "c:a:x:03", "c:a:t", "c:a:t:9"});
  // The row without a number is left out and reported, while "menu", which is no conversation id,
  // is skipped.
  ExpectProblem("c:a:t");
  ASSERT_EQ(list.conversations.size(), 2);
  const auto key = [](const char* id) { return Field(&ConversationText::textKey, id); };
  // Numbers are compared as numbers: as text, 10 would come before 9. The row "c:a:x:03" ends up
  // under the key "c:a:t:3", with its leading zero gone.
  EXPECT_THAT(list.Find("a")->texts, ElementsAre(key("c:a:t:3"), key("c:a:t:9"), key("c:a:t:10")));
}

TEST_F(Talk, BracketsBecomeTagsAndArgumentsAreFilledInOnce) {
  // The value of "it" looks like an argument itself. It must come out unchanged, which shows that
  // filled-in text is not searched again.
  ConversationManager::SetArguments({{"it", "<arg=it>"}, {"who", "Grubbin"}});
  // An unknown argument vanishes, and one without a closing bracket has its opening bracket turned
  // but is not filled in.
  for (const auto& [text, shown] : {std::pair{"[size=80%]Hi, [arg=who]!", "<size=80%>Hi, Grubbin!"},
                                    {"a[arg=unknown]b", "ab"},
                                    {"[arg=it] [arg=who", "<arg=it> <arg=who"}}) {
    EXPECT_EQ(ConversationObject::GetTextWithArguments(text), shown);
  }
}

TEST_F(Talk, TheFirstTapFinishesTheTypingAndTheSecondGoesOn) {
  Play({"tutorial_start"});
  AwaitText();
  // Long enough for typing to begin and too short for it to finish, so the first tap has something
  // to complete.
  game.Run(0.3s);
  EXPECT_LT(Cloud()->richText->maxVisibleCharacters, Cloud()->richText->CharacterCount());

  game.TapPixel({640, 200});
  EXPECT_EQ(ConversationManager::GetText(), "c:tutorial_start:t:1");
  EXPECT_EQ(Cloud()->richText->maxVisibleCharacters, Text::kAllCharacters);
  game.TapPixel({640, 200});
  EXPECT_EQ(ConversationManager::GetText(), "c:tutorial_start:t:2");
  EXPECT_EQ(Cloud()->richText->color.a, 1);
}

TEST_F(Talk, CommandsRunBetweenConversationsWhilePlayStaysHeld) {
  Play({"rufus_woofwoof", "#cmd=WaitFor:2", "elf_npc", "#cmd=DropItm:Items/KeyWell:1", "#cmd=NewIdle:sad"});
  AwaitText();
  while (!ConversationOnScreen().empty()) game.TapPixel({640, 200});
  // The first talk has just been tapped away, so the time measured is the pause of WaitFor:2.
  EXPECT_NEAR(game.TimeUntil([] { return ConversationOnScreen() == "elf_npc"; }), 2, 0.15f);
  EXPECT_TRUE(game.Hero()->IsGamePlayPaused());
  EXPECT_FALSE(IngameInterface::Instance()->IsInterfaceVisible());

  Listen(game);
  // NewIdle replaces the "idle" animation given to Play, and the new one remains after the talk.
  EXPECT_EQ(speaker->GetAnimationFramework()->GetCurrentAnimation(), "sad");
  EXPECT_TRUE(game.RunUntilPlayable());
  EXPECT_TRUE(game.RunUntil([] { return Held("Items/KeyWell") == 1 && !CameraManager::Instance()->moveInProgress; }));
}

TEST_F(Talk, FaultyEntriesAreSkippedAndTheHeroIsLetGo) {
  // Five faulty entries come before one good one, so reaching "elf_npc" shows that none of them
  // stops the list.
  Play({"nonsense", "#cmd=Unknown:1", "#cmd=Animate:sing", "#cmd=CamMove:Nowhere:1", "#cmd=", "elf_npc"});
  EXPECT_THAT(Listen(game), ElementsAre("elf_npc"));
  EXPECT_TRUE(game.RunUntilPlayable());
  for (const char* fault : {"nonsense", "Animate", "CamMove"}) ExpectProblem(fault);
}

TEST_F(Talk, AnAnswerCountsOnlyOnceItsButtonHasSettled) {
  ListenForAnswers();
  Play({"bowl_shop", "elf_npc"});
  AwaitText();
  // Tapped as soon as the text is up, while the button is still moving into place; this must not
  // count as an answer.
  game.Tap(Cloud()->buttonDirection1);
  EXPECT_THAT(answers, testing::IsEmpty());

  Answer(game, false);
  game.Run(0.5s);
  EXPECT_THAT(answers, ElementsAre("conversation_bowl_no"));
  EXPECT_EQ(Cloud()->mainTransform->LocalPosition(), Vec2(0));
  EXPECT_THAT(Listen(game), ElementsAre("elf_npc"));
}

// Joins the bounds of the figure's active renderers. The first one starts the box by itself, so
// the default Rect, returned only if nothing is drawn, never stretches it.
Rect FigureOf(const TileObject& figure) {
  std::optional<Rect> bounds;
  for (const Ref<Renderer>& part : figure.meshSceneObject->GetComponentsInChildren<Renderer>()) {
    if (part->IsActiveAndEnabled()) {
      bounds = bounds ? bounds->Union(part->Bounds()) : part->Bounds();
    }
  }
  return bounds.value_or(Rect{});
}

// A guide lands beside the hero, even just below him. A plain text and a question, which rises, both leave him and
// the guide in sight.
TEST_F(Talk, TheCloudSpeaksFromBelowASpeakerWhoStandsJustUnderTheHero) {
  // Moves the hero one tile above the speaker, leaving no room for a cloud between them.
  game.Teleport(speaker->GetPosition() + Vec2(0, World::tileSize));
  const Vec2 feet = game.Hero()->GetPosition();
  // Stands in for the hero's body: one unit wide and 1.4 high, measured up from his feet.
  const Rect hero{feet + Vec2(-0.5f, 0), feet + Vec2(0.5f, 1.4f)};
  for (const char* conversation : {"elf_npc", "bowl_shop"}) {
    Play({conversation});
    AwaitText();
    game.Run(1s);
    EXPECT_LT(Cloud()->richText->GetNode().Position().y, speaker->GetPosition().y) << conversation;
    for (const Node* part : {&Cloud()->richText->GetNode(), &Cloud()->buttonDirection1->GetNode()}) {
      const auto shown = part->GetComponent<Renderer>();
      // The button is not shown for a plain text such as "elf_npc", so hidden parts are passed
      // over.
      if (part->IsActiveInHierarchy() && shown) EXPECT_FALSE(shown->Bounds().Overlaps(hero)) << conversation;
    }
    const Rect figure = FigureOf(*speaker);
    for (const Ref<Renderer>& shown : Cloud()->GetNode().GetComponentsInChildren<Renderer>()) {
      if (shown->IsActiveAndEnabled()) {
        EXPECT_FALSE(shown->Bounds().Overlaps(figure)) << conversation << ": " << shown->GetNode().Path();
      }
    }
    EXPECT_FALSE(Cloud()->tail->IsActiveInHierarchy());
    // Finishes the talk before the next one starts. It taps while no answer button is visible or
    // no text is up, and otherwise answers no.
    while (World::Instance()->IsConversationInProgress()) {
      ConversationManager::IsEndOfConversation() || !Cloud()->buttonDirection1->IsVisible() ? game.TapPixel({640, 200})
                                                                                            : Answer(game, false);
      game.Step();
    }
  }
  // Beside him, it stays above the speaker.
  game.Teleport(speaker->GetPosition() - Vec2(3 * World::tileSize, 0));
  Play({"elf_npc"});
  AwaitText();
  EXPECT_GT(Cloud()->richText->GetNode().Position().y, speaker->GetPosition().y);
  EXPECT_TRUE(Cloud()->tail->IsActiveInHierarchy());
}

TEST_F(PadTalk, AIsYesAndBIsNo) {
  ListenForAnswers();
  for (const PadButton button : {PadButton::AButtonPad, PadButton::BButtonPad}) {
    Play({"bowl_shop"});
    AwaitText();
    game.Press(button);
    // The first question must be fully over before the second one is played.
    ASSERT_TRUE(game.RunUntilPlayable());
  }
  EXPECT_THAT(answers, ElementsAre("conversation_bowl_yes", "conversation_bowl_no"));
}

}  // namespace
}  // namespace grubbin
