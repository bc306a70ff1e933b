#include "core/pool.h"
#include "core/texts_from_csv.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "story/conversation_background.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr std::string_view kArgumentMark = "<arg=";

/// How far the pieces reach to each side, as a share of the text's width.
constexpr float kCloudReach = 0.55f;
/// The usual distance between two pieces, as a share of a piece's width.
constexpr float kPieceSpacing = 0.85f;

constexpr float kTypingDelay = 0.1f;
constexpr float kCharactersPerSecond = 50;

constexpr Vec2 kMarkerOffset{0.19f, 0.23f};
constexpr float kMarkerDelay = 0.1f;
constexpr float kMarkerBounceTime = 0.8f;
constexpr float kMarkerBounceSize = 0.5f;
constexpr float kMarkerRest = 1.5f;

constexpr float kAnswerFadeTime = 0.25f;
constexpr float kAnswerSpacing = 1.6f;
constexpr float kChosenAnswerScale = 1.7f;
constexpr float kRiseForAnswers = 1.75f;

/// The hero's figure around his feet.
constexpr Rect kHeroFigure{{-0.5f, -0.1f}, {0.5f, 1.5f}};
/// Between a cloud that makes way for the hero and the speaker's feet above it.
constexpr float kBelowSpeaker = 0.15f;
/// Between a cloud moved into the view and the view's side.
constexpr float kFromViewSide = 0.2f;

// The lowest point that the speaker's figure shows, or its feet.
float FigureBottom(const TileObject& speaker) {
  float bottom = speaker.GetPosition().y;
  if (!speaker.meshSceneObject) return bottom;
  for (const Ref<Renderer>& renderer : speaker.meshSceneObject->GetComponentsInChildren<Renderer>()) {
    if (renderer->IsActiveAndEnabled()) {
      bottom = std::min(bottom, renderer->Bounds().min.y);
    }
  }
  return bottom;
}

// All that one piece draws, its rim too, around its middle.
Rect PieceArea(const ConversationBackground& piece) {
  const Node& node = piece.GetNode();
  Rect area = Rect::Around(node.Position(), Vec2(0));
  for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>()) area = area.Union(renderer->Bounds());
  return {area.min - node.Position(), area.max - node.Position()};
}

float PieceStep(float textWidth, float pieceWidth) {
  int count = 1;
  float covered = 0;
  for (; covered < kCloudReach * textWidth; covered += kPieceSpacing * pieceWidth) count += 2;
  if (covered < 1) count += 2;
  return ((textWidth - 2 * covered) / static_cast<float>(count) + kPieceSpacing) * pieceWidth;
}

}  // namespace

std::string ConversationObject::GetTextWithArguments(std::string_view source) {
  std::string text(source);
  std::ranges::replace(text, '[', '<');
  std::ranges::replace(text, ']', '>');
  for (std::size_t begin = text.find(kArgumentMark); begin != text.npos; begin = text.find(kArgumentMark, begin)) {
    const std::size_t name = begin + kArgumentMark.size();
    const std::size_t end = text.find('>', name);
    if (end == text.npos) break;
    const std::string value = ConversationManager::GetArgument(std::string_view(text).substr(name, end - name));
    text.replace(begin, end + 1 - begin, value);
    begin += value.size();
  }
  return text;
}

void ConversationObject::SetVisible(bool visible) {
  // Shown, the cloud stays empty until the first text is laid out.
  ClearCloud();
  for (Node* part :
       {&richText->GetNode(), mainTransform.Get(), &buttonDirection1->GetNode(), &buttonDirection2->GetNode()}) {
    part->SetActive(visible);
  }
}

float ConversationObject::UpdateTextAndBackground(bool hasDirectionType) {
  ClearCloud();
  richText->text = GetTextWithArguments(Localised(ConversationManager::GetText()));
  richText->color = ConversationManager::GetTextColor();

  int answer = 0;
  for (const auto& button : {buttonDirection1, buttonDirection2}) {
    button->SetDefaultColors(backgroundTemplate->GetColor(), richText->color);
    if (hasDirectionType) button->SetAdditionalText(Localised(ConversationManager::GetDirectionText(answer++)));
  }

  cloudWidth_ = LayOutCloud(richText->PreferredSize().x);
  hasDirectionType_ = hasDirectionType;
  PlaceCloud();
  typing_ = Start(ActionTextTyping(hasDirectionType));
  return cloudWidth_;
}

float ConversationObject::LayOutCloud(float textWidth) {
  const float reach = kCloudReach * textWidth;
  const float step = PieceStep(textWidth, backgroundTemplate->GetBounds().Size().x);
  CreateBackgroundTileAt(0);
  if (step <= 0 || (step >= reach && step >= 1)) return step;

  float x = 0;
  do {
    x += step;
    CreateBackgroundTileAt(x);
    CreateBackgroundTileAt(-x);
  } while (x + step < reach);
  return x;
}

// A window narrower than 4:3 draws the interface smaller than the world. The cloud takes the interface's size, so that
// it fits such a window as the rest of the text on screen does, and moves sideways into the view, with the tail still
// on the speaker.
//
// A guide that lands beside the hero may stand just below him, where a cloud above it would hide him. It then speaks
// from beneath its own feet, without the tail, so that both stay in sight.
void ConversationObject::PlaceCloud() {
  Node& root = GetNode();
  root.SetLocalScale(1 / Camera::InterfaceStretch());
  const float scale = root.Scale().y;
  const Rect area = CloudArea();
  const auto areaAt = [&](Vec2 at) { return Rect{at + area.min * scale, at + area.max * scale}; };

  const float shift = ShiftIntoView(areaAt(restPosition_));
  Vec2 at = restPosition_ + Vec2(shift, 0);
  tail->SetLocalPosition({-shift / scale, 0});
  tail->SetActive(!hasDirectionType_);

  const auto hero = Player::DoesInstanceExist();
  const Ref<TileObject> speaker = conversationWithThisTileObject;
  if (hero && speaker && hero->IsVisible()) {
    const Vec2 feet = hero->GetPosition();
    if (areaAt(at).Overlaps({feet + kHeroFigure.min, feet + kHeroFigure.max})) {
      at.y = FigureBottom(*speaker) - kBelowSpeaker - area.max.y * scale;
      tail->SetActive(false);
    }
  }
  root.SetPosition(at);
}

Rect ConversationObject::CloudArea() const {
  const Rect piece = PieceArea(*backgroundTemplate);
  const float middle = mainTransform->Parent()->LocalPosition().y + (hasDirectionType_ ? kRiseForAnswers : 0);
  const Rect cloud{{piece.min.x - cloudWidth_, middle + piece.min.y},
                   {piece.max.x + cloudWidth_, middle + piece.max.y}};
  if (!hasDirectionType_) return cloud;

  const Rect plate = buttonDirection2->spriteRendererIcon->LocalBounds();
  const float buttons = buttonDirection2->GetNode().LocalPosition().y;
  return cloud.Union({{cloudWidth_ - kAnswerSpacing + plate.min.x, buttons + plate.min.y},
                      {cloudWidth_ + plate.max.x, buttons + plate.max.y}});
}

// The tail stays under the cloud's outer pieces at most.
float ConversationObject::ShiftIntoView(const Rect& cloud) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return 0;
  const Rect view = camera->View();
  const float pastLeft = view.min.x + kFromViewSide - cloud.min.x;
  const float pastRight = cloud.max.x - (view.max.x - kFromViewSide);
  const float shift = pastLeft > 0 && pastRight > 0 ? (pastLeft - pastRight) / 2
                      : pastLeft > 0                ? pastLeft
                                                    : -std::max(pastRight, 0.0f);
  const float most = cloudWidth_ * GetNode().Scale().y;
  return std::clamp(shift, -most, most);
}

void ConversationObject::CreateBackgroundTileAt(float x) {
  const auto piece = backgroundsPool->GetElementToUse<ConversationBackground>();
  piece->GetNode().SetLocalPosition({x, 0});
  piece->GetNode().SetActive(true);
  piece->StartFadeInAnimation();
}

std::vector<Ref<ConversationBackground>> ConversationObject::PiecesInUse() const {
  std::vector<Ref<ConversationBackground>> pieces;
  for (const auto& element : backgroundsPool->elements) {
    if (element->IsInUse()) pieces.push_back(element.As<ConversationBackground>());
  }
  return pieces;
}

void ConversationObject::ClearCloud() {
  HideSpeechContinue();
  richText->text.clear();
  tail->SetActive(false);
  for (const auto& piece : PiecesInUse()) piece->StopUse();
}

Sequence ConversationObject::FadeOutBackgroundsAnimation() {
  HideSpeechContinue();
  SequenceHandle fade;
  for (const auto& piece : PiecesInUse()) fade = piece->Start(piece->FadeOutAnimationSequence(richText));
  if (fade.IsRunning()) co_await fade;
  ClearCloud();
}

Sequence ConversationObject::ActionTextTyping(bool hasDirectionType) {
  typingInProgress = true;
  richText->maxVisibleCharacters = 0;
  co_await Seconds(kTypingDelay);

  // Tags take their time too, although nothing shows for them.
  const auto total = static_cast<float>(StyledText{.plain = richText->text}.CharacterCount());
  for (float shown = 0; typingInProgress && shown < total;) {
    shown += kFrameTime * kCharactersPerSecond;
    richText->maxVisibleCharacters = static_cast<int>(shown);
    co_await NextFrame();
  }
  richText->maxVisibleCharacters = Text::kAllCharacters;
  typingInProgress = false;

  if (hasDirectionType) co_return;
  if (IsLastEntry() && !ConversationManager::GetNextConversationText(ConversationManager::kContinue)) co_return;
  co_await NextFrame();
  co_await SpeechContinueAnimation();
}

void ConversationObject::HideSpeechContinue() {
  typing_.Stop();
  typingInProgress = false;
  speechContinueSpriteRenderer->SetEnabled(false);
}

void ConversationObject::SetSpeechContinuePositionAfterLastCharacter() {
  const Vec2 corner = richText->GetNode().LocalPosition() + richText->PreferredSize() * Vec2(0.5f, -0.5f);
  speechContinueSpriteRenderer->GetNode().SetLocalPosition(corner + kMarkerOffset);
}

Sequence ConversationObject::SpeechContinueAnimation() {
  SetSpeechContinuePositionAfterLastCharacter();
  co_await Seconds(kMarkerDelay);
  speechContinueSpriteRenderer->SetEnabled(true);
  while (true) {
    co_await Tween(kMarkerBounceTime, [this](float p) {
      speechContinueSpriteRenderer->GetNode().SetLocalScale(1 + kMarkerBounceSize * std::sin(p * kPi));
    });
    co_await Seconds(kMarkerRest);
  }
}

Sequence ConversationObject::DirectionFadeInAnimationSequence(float cloudWidth) {
  buttonDirection1->StartFadeIn(kAnswerFadeTime, cloudWidth - kAnswerSpacing);
  buttonDirection2->StartFadeIn(kAnswerFadeTime, cloudWidth);
  if (std::exchange(directionStarted_, true)) co_return;

  const Vec2 start = mainTransform->LocalPosition();
  co_await Tween(kAnswerFadeTime, [this, start](float p) {
    mainTransform->SetLocalPosition(start + Vec2(0, kRiseForAnswers * std::sin(p * kPi / 2)));
  });
}

Sequence ConversationObject::DirectionFadeOutAnimationSequence(int directionChoosenIdx) {
  if (directionStarted_) {
    buttonDirection1->StartFadeOut(kAnswerFadeTime, directionChoosenIdx == 0 ? kChosenAnswerScale : 1);
    buttonDirection2->StartFadeOut(kAnswerFadeTime, directionChoosenIdx == 1 ? kChosenAnswerScale : 1);
    co_await Seconds(kAnswerFadeTime);
    co_await NextFrame();
    directionStarted_ = false;
  }
  if (!ConversationManager::IsEndOfConversation()) mainTransform->SetLocalPosition(Vec2(0));
}

}  // namespace grubbin
