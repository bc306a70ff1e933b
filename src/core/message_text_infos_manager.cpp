#include "core/message_text_infos_manager.h"

#include "core/counts.h"
#include "core/globals.h"
#include "core/pool.h"
#include "core/texts_from_csv.h"
#include "engine/resources/fields.h"
#include "interface/ingame_interface.h"
#include "interface/interface_attach_to.h"

namespace grubbin {
namespace {

constexpr Color kNoticeColor{1, 0, 0, 1};

std::string ItemLine(std::string_view id, bool gained, int count) {
  const std::string name = Globals::GetItemNameTextKey(id);
  if (!gained) return fmt::format("-{}x {}", count, name);
  return count > 1 ? fmt::format("+{}x {}", count, name) : name;
}

}  // namespace

void MessageTextInfosManager::Describe(Fields& fields) {
  fields("lineTemplate", lineTemplate);
  fields("upperAnchor", upperAnchor);
  fields("lowerAnchor", lowerAnchor);
  fields("textsMaxNumber", textsMaxNumber);
  fields("addItemTextColor", addItemTextColor);
  fields("consumeItemTextColor", consumeItemTextColor);
  fields("lineSpacingFirst", lineSpacingFirst);
  fields("lineSpacing", lineSpacing);
  fields("lineScaleFirst", lineScaleFirst);
  fields("lineScale", lineScale);
  fields("lifeTime", lifeTime);
}

void MessageTextInfosManager::OnCreated() {
  pool_ = Pool::CreatePool(lineTemplate, &GetNode());
  SingletonBehaviour::OnCreated();
}

void MessageTextInfosManager::ShowTextInfo(std::string_view id, const Sprite& icon, TextInfoType type, int count) {
  // A line that went back in this frame is about to be taken again, and must not be listed twice.
  DropUnusedLines();
  if (type == TextInfoType::Info) {
    if (!ShowNotice(id)) return;
  } else if (type == TextInfoType::AddItem || type == TextInfoType::RemoveItem) {
    if (!ShowItem(id, icon, type, count)) return;
  } else {
    TakeLine()->StartWith(type, icon, Localised(id), lifeTime, kWhite, FadeInDelay());
  }

  // The one pushed past the stack fades in the place after the last; one pushed further, while that one still fades,
  // goes at once, so that the stack never reaches beyond that place.
  for (int i = 0; i < Count(lines_); ++i) {
    if (i > textsMaxNumber) {
      lines_[i]->StopUse();
      continue;
    }
    if (i == textsMaxNumber) lines_[i]->EndLife();
    lines_[i]->SetNewAndMovePosition(i, PlaceOf(i), i == 0 ? lineScaleFirst : lineScale);
  }
}

bool MessageTextInfosManager::ShowItem(std::string_view id, const Sprite& icon, TextInfoType type, int count) {
  Ref<MessageTextInfo> line = Newest();
  const bool merges = line && line->textInfoType == type && line->itemId == id && (count < 0) == (line->itemCount < 0);
  if (merges) {
    count = CappedSum(count, line->itemCount);
  } else {
    line = TakeLine();
  }

  const bool gained = type == TextInfoType::AddItem;
  if (!gained && count == 0) LogInfo("dziwne");
  line->StartWith(type, icon, ItemLine(id, gained, count), lifeTime, gained ? addItemTextColor : consumeItemTextColor,
                  FadeInDelay());
  line->itemId = id;
  line->itemCount = count;
  if (count == 0) line->EndLife();
  return !merges;
}

// The newest line must still be a notice: a pooled line keeps its old id while it counts an item, and would swallow it.
bool MessageTextInfosManager::ShowNotice(std::string_view id) {
  if (const auto newest = Newest(); newest && newest->textInfoType == TextInfoType::Info && newest->elementId == id) {
    return false;
  }
  const Ref<MessageTextInfo> line = TakeLine();
  line->elementId = id;
  line->StartWith(TextInfoType::Info, {}, Localised(id), lifeTime, kNoticeColor, FadeInDelay());
  return true;
}

Ref<MessageTextInfo> MessageTextInfosManager::TakeLine() {
  return *lines_.insert(lines_.begin(), pool_->GetElementToUse<MessageTextInfo>());
}

// The line before it starts from the same place, and needs that long to make room.
float MessageTextInfosManager::FadeInDelay() const { return lines_.size() > 1 ? MessageTextInfo::kMoveTime : 0; }

void MessageTextInfosManager::DropUnusedLines() {
  std::erase_if(lines_, [](const Ref<MessageTextInfo>& line) { return !line->inUse; });
}

Vec2 MessageTextInfosManager::PlaceOf(int index) const {
  const Ref<IngameInterface> hud = IngameInterface::DoesInstanceExist();
  const Ref<Node> anchor = hud && hud->IsFirstPoop() ? lowerAnchor : upperAnchor;
  const float offset = index == 0 ? 0 : lineSpacingFirst + static_cast<float>(index - 1) * lineSpacing;
  return anchor->LocalPosition() + Vec2(0, offset);
}

void MessageTextInfosManager::ClearAllMessages() {
  for (const auto& line : std::exchange(lines_, {})) line->StopUse();
}

void MessageTextInfosManager::Show(std::string_view blocker) {
  visibleBlockers.Remove(blocker);
  if (!visibleBlockers.IsEmpty()) return;
  for (const auto& line : lines_) line->SetVisible(true);
}

void MessageTextInfosManager::Hide(std::string_view blocker) {
  if (blocker.empty() || visibleBlockers.IsEmpty()) {
    for (const auto& line : lines_) line->SetVisible(false);
  }
  if (!blocker.empty()) visibleBlockers.Add(blocker);
}

void MessageTextInfosManager::OffsetInterfaceAfterFirstPoop() { PlaceLines(); }

void MessageTextInfosManager::PlaceLines() {
  for (int i = 0; i < Count(lines_); ++i) lines_[i]->SetPosition(PlaceOf(i));
}

void MessageTextInfosManager::LateUpdate() { DropUnusedLines(); }

// The anchors may hear of the new shape after this one does.
void MessageTextInfosManager::OnScreenResized() {
  for (const Ref<Node>& anchor : {upperAnchor, lowerAnchor}) anchor->GetComponent<InterfaceAttachTo>()->Place();
  PlaceLines();
}

Sequence MessageTextInfosManager::FadeDuringOffsetSequence(float inTime, float from, float to) {
  const auto setAdditionalAlpha = [this](float alpha) {
    for (const auto& line : lines_) line->additionalAlpha = alpha;
  };
  co_await Tween(inTime, [&](float progress) { setAdditionalAlpha(Lerp(from, to, progress)); });
  setAdditionalAlpha(0);
}

}  // namespace grubbin
