#pragma once

#include <string_view>
#include <vector>

#include "core/message_text_info.h"
#include "core/singleton_behaviour.h"
#include "core/token_list.h"
#include "engine/render/sprite.h"

namespace grubbin {

class Pool;

/// The stack of short lines that tell what was gained, lost or refused.
class MessageTextInfosManager : public SingletonBehaviour<MessageTextInfosManager> {
 public:
  using TextInfoType = MessageTextInfo::TextInfoType;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void LateUpdate() override;
  void OnScreenResized() override;

  /// `id` is an item's element id for the two item types, and a text id for the others.
  void ShowTextInfo(std::string_view id, const Sprite& icon, TextInfoType type, int count = 1);
  /// A notice in red.
  void ShowInfo(std::string_view textId) { ShowTextInfo(textId, {}, TextInfoType::Info); }
  void ClearAllMessages();

  void Show(std::string_view blocker);
  void Hide(std::string_view blocker);
  void OffsetInterfaceAfterFirstPoop();
  void StartFadeInDuringOffset(float inTime) { Start(FadeDuringOffsetSequence(inTime, 0, 1)); }
  void StartFadeOutDuringOffset(float inTime) { Start(FadeDuringOffsetSequence(inTime, 1, 0)); }

  /// Newest first.
  const std::vector<Ref<MessageTextInfo>>& Lines() const { return lines_; }

  Ref<MessageTextInfo> lineTemplate;
  Ref<Node> upperAnchor;
  Ref<Node> lowerAnchor;
  int textsMaxNumber = 10;
  Color addItemTextColor;
  Color consumeItemTextColor;
  float lineSpacingFirst = 1;
  float lineSpacing = 1;
  float lineScaleFirst = 1.2f;
  float lineScale = 1.2f;
  float lifeTime = 5;

  TokenList visibleBlockers;

 private:
  // Both tell whether they made a new line.
  bool ShowItem(std::string_view id, const Sprite& icon, TextInfoType type, int count);
  bool ShowNotice(std::string_view id);

  Ref<MessageTextInfo> Newest() const { return lines_.empty() ? nullptr : lines_.front(); }
  Ref<MessageTextInfo> TakeLine();
  /// For a line just taken.
  float FadeInDelay() const;
  void DropUnusedLines();
  Vec2 PlaceOf(int index) const;
  void PlaceLines();
  Sequence FadeDuringOffsetSequence(float inTime, float from, float to);

  Ref<Pool> pool_;
  std::vector<Ref<MessageTextInfo>> lines_;
};

}  // namespace grubbin
