/*
 * Provides developer components: a tinted overlay for one tile, a shared catalogue of tiles and
 * tile objects, and a conversation player. The catalogue lives in static per-run containers, so
 * its accessors need no instance, but they hold loaded content only once a WorldEditorAllTypes has
 * been created. The conversation player runs as a sequence and takes its state from
 * ConversationManager.
 */
#include "core/developer/developer_tools.h"

#include "engine/base/lists.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "story/conversation_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Color kFreshTile{1, 1, 1, 0.12f};
constexpr Color kHighlightedTile{1, 0, 0, 0.2f};
constexpr Color kPlainTile{1, 1, 1, 0.15f};

}  // namespace

void DebugTile::OnCreated() {
  sp = GetNode().GetComponent<SpriteRenderer>();
  SetColor(kFreshTile);
}

void DebugTile::Update() {
  // Looked up here until it succeeds, so an overlay over a place without a tile tries again next
  // frame.
  if (!tile) tile = World::GetTileAtPosition(GetNode().Position());
}

void DebugTile::SetColor(Color color) { sp->color = color; }

void DebugTile::SetHightlighted() {
  // std::exchange returns the old flag, so the log speaks only when the call changes nothing; the
  // colour is set either way.
  if (std::exchange(highlight, true)) LogInfo("DebugTile ten sam tile highlighted");
  SetColor(kHighlightedTile);
}

void DebugTile::SetDefault() {
  if (!std::exchange(highlight, false)) LogInfo("DebugTile ten sam tile unhighlighted");
  SetColor(kPlainTile);
}

void WorldEditorAllTypes::OnCreated() {
  *allTiles = Resources::LoadAll<Tile>("Elements/Tiles");
  *allTileObjects = Resources::LoadAll<TileObject>("Elements");
  // The dictionaries are static and outlast one component, so without clearing them a second
  // creation would list each object twice under its kind. Icons go too, and must be set again
  // afterwards.
  tileObjectsDict->clear();
  tileIconsDict->clear();
  for (const Ref<TileObject>& object : *allTileObjects) (*tileObjectsDict)[object->GetKindId()].push_back(object);
  loadedCounter = Count(*allTiles) + Count(*allTileObjects);
}

std::vector<std::string> WorldEditorAllTypes::GetTileObjectsKinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, objects] : *tileObjectsDict) kinds.push_back(kind);
  return kinds;
}

void WorldEditorAllTypes::SetTileIcon(const Tile& tile, const Sprite& icon) {
  if (!tileIconsDict->Contains(tile.elementId)) (*tileIconsDict)[tile.elementId] = icon;
}

Sprite WorldEditorAllTypes::GetTileIcon(const Tile& tile) { return tileIconsDict->Get(tile.elementId); }

void Example1::OnCreated() {
  text = GetNode().GetComponent<Text>();
  Start(ConsoleSequence());
}

Sequence Example1::ConsoleSequence() {
  UpdateTexts();
  while (!*ConversationManager::endOfConversation) {
    if (*ConversationManager::type == ConversationManager::Type::ONLY_TEXT && Input::Pressed(Key::Space)) {
      ConversationManager::TakeANextStep(ConversationManager::kContinue);
      // The step just taken may have ended the conversation, and then there is no new text to
      // append.
      if (!*ConversationManager::endOfConversation) UpdateTexts();
    }
    co_await NextFrame();
  }
  text->text.clear();
}

void Example1::UpdateTexts() {
  // Appends, so earlier passages stay on the label until the sequence clears it at the end.
  text->text += ConversationManager::GetText();
  if (*ConversationManager::type == ConversationManager::Type::ONLY_TEXT) {
    text->text += "\n\nPress spacebar to continue...";
    return;
  }
  text->text += "\n\n";
  for (int i = 0; i < ConversationManager::GetDirectionsCount(); ++i) {
    text->text += fmt::format("{}. {}\n", i + 1, ConversationManager::GetDirectionText(i));
  }
}

}  // namespace grubbin
