#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "world/conversation_options.h"

namespace grubbin {

class ConversationBackground;
class ConversationButton;
class Pool;
class SpriteRenderer;
class Text;
class TileObject;

/// The world's one speech cloud. It plays a list of entries, each the name of a conversation or a command that begins
/// with "#cmd=", and holds the hero, the HUD and the game clock until the list has ended.
class ConversationObject : public Component {
 public:
  static constexpr std::string_view kCommandMark = "#cmd=";

  /// Waits a frame, and then until no conversation is in progress.
  static Sequence WaitForConversation();
  /// Turns square brackets into tags, and fills in the marks "[arg=name]".
  static std::string GetTextWithArguments(std::string_view text);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void OnScreenResized() override;

  void LoadConversationWith(ConversationNames names);
  /// Also while the last entry plays.
  void AddConversationWith(std::string_view name) { conversationNames->emplace_back(name); }
  void StartConversation(Ref<TileObject> to, ConversationOptions options, bool rotatePlayerTowards);
  /// For this playback only.
  void CancelReturnOfCameraInTheEnd() { cancelReturnCamera_ = true; }

  /// The speaker, while a text is on screen.
  Ref<TileObject> GetTileObjectDuringConversation() const;
  bool IsConversationInProgress() const { return conversationInProgress; }
  int GetConversationsNamesCount() const { return static_cast<int>(conversationNames->size()); }

  Ref<Text> richText;
  Ref<ConversationBackground> backgroundTemplate;
  Ref<SpriteRenderer> speechContinueSpriteRenderer;
  /// Points from the cloud to the speaker.
  Ref<Node> tail;
  /// Holds the text and the pieces, and rises to make room for the answers.
  Ref<Node> mainTransform;
  Ref<ConversationButton> buttonDirection1;
  Ref<ConversationButton> buttonDirection2;
  /// Waited once, after the first playback's cloud has faded.
  float delayAfter = 0;

  Ref<Pool> backgroundsPool;
  Ref<TileObject> conversationWithThisTileObject;
  ConversationNames conversationNames = std::make_shared<std::vector<std::string>>();
  bool conversationInProgress = false;
  bool typingInProgress = false;

 private:
  // Playback
  Sequence ConversationSequence(Vec2 targetPos);
  Sequence PlayConversation(std::string name);
  Sequence NextStepSequence(int direction, bool first);
  Sequence EndSequence();
  Sequence MoveCameraToConversatinTioleObject();
  Sequence TalkAnimationSequence();
  /// The step that the player asks for in this frame: an answer's index, or going on from a plain text.
  std::optional<int> ReadInput();
  bool IsLastEntry() const { return conversationNamesIndex_ + 1 >= GetConversationsNamesCount(); }
  Sequence PlayCommand(std::string_view entry);
  Sequence CamMoveCommand(Vec2 target, float seconds);

  // The cloud
  void SetVisible(bool visible);
  /// Both give the cloud's width.
  float UpdateTextAndBackground(bool hasDirectionType);
  float LayOutCloud(float textWidth);
  /// Sizes the cloud as the interface shows and places it in view, clear of the speaker and of the hero.
  void PlaceCloud();
  /// Where the cloud and its answers are drawn around the tail's tip, in its own units.
  Rect CloudArea() const;
  float ShiftIntoView(const Rect& cloud) const;
  void CreateBackgroundTileAt(float x);
  std::vector<Ref<ConversationBackground>> PiecesInUse() const;
  void ClearCloud();
  Sequence FadeOutBackgroundsAnimation();
  Sequence ActionTextTyping(bool hasDirectionType);
  void HideSpeechContinue();
  void SetSpeechContinuePositionAfterLastCharacter();
  Sequence SpeechContinueAnimation();
  Sequence DirectionFadeInAnimationSequence(float cloudWidth);
  Sequence DirectionFadeOutAnimationSequence(int directionChoosenIdx);

  ConversationOptions options_;
  int conversationNamesIndex_ = 0;
  bool firstSound_ = true;
  bool talkAnimationInProgress_ = false;
  bool directionStarted_ = false;
  bool cancelReturnCamera_ = false;
  /// Where the world put the cloud, above the speaker.
  Vec2 restPosition_{0};
  /// Of the text on screen.
  float cloudWidth_ = 0;
  bool hasDirectionType_ = false;
  /// Goes on to bounce the marker.
  SequenceHandle typing_;
};

}  // namespace grubbin
