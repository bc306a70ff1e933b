// How the scripted player finds what a quest or a test asks for.
#include "chamber_objects/tile_object_helper.h"
#include "hero/player.h"
#include "playthrough/player/atlas.h"
#include "playthrough/player/scripted_player.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quests/polling_quests.h"
#include "story/quests/quest_destroy_or_kill_tile_objects.h"
#include "story/quests/quest_enter_chamber.h"
#include "story/quests/quest_items_needed.h"
#include "story/quests/quest_talk_with_character.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

const std::string kLastArena = "chamber_wild_latrine";
const std::string kOutsideLastArena = "chamber_wild_wizard";

}  // namespace

void ScriptedPlayer::PlayStoryUntil(const Condition& done) {
  Pursue([this] { AdvanceStory(); }, done);
}

void ScriptedPlayer::TravelTo(const std::string& chamber) {
  // Reach makes one move per turn and its answer is ignored here; the end condition also asks for
  // IsFree, so the goal is not met while the arrival still holds the hero.
  Pursue([&] { Reach(chamber); }, [&] { return game_.ChamberId() == chamber && IsFree(); });
}

void ScriptedPlayer::TalkTo(const std::string& elementId) {
  Pursue([&] { SeekAndTouch(elementId); },
         [&] {
           // There may be no world yet or any more, for instance between chambers, and that counts
           // as nobody speaking.
           const Ref<World> world = World::DoesInstanceExist();
           const Ref<TileObject> speaker = world ? world->GetTileObjectDuringConversation() : nullptr;
           return speaker && speaker->elementId == elementId;
         });
  // The pursuit above ends as soon as the conversation opens; this one reads it to its end.
  WaitUntil([this] { return IsFree(); });
}

void ScriptedPlayer::Defeat(const std::string& elementId, const Condition& stopEarly) {
  const std::string chamber = Atlas::ChamberWith(elementId);
  Pursue([&] { SeekAndTake(elementId, chamber); },
         [&] {
           // all_of is true for an empty list, so enemies that have vanished count as beaten. That
           // is why the chamber is compared first: elsewhere an empty list would prove nothing.
           return stopEarly() || (game_.ChamberId() == chamber && IsFree() &&
                                  std::ranges::all_of(game_.FindAll(elementId), &TileObject::IsDead));
         });
}

void ScriptedPlayer::Gather(const std::string& itemId, int count, const std::string& source) {
  const std::string chamber = Atlas::ChamberWith(source);
  Pursue([&] { SeekAndTake(source, chamber); }, [&] { return Player::HowManyItemsCollected(itemId) >= count; });
}

void ScriptedPlayer::AdvanceStory() {
  const Ref<Quest> quest = QuestManager::GetCurrentQuest();
  if (!quest || quest->GetQuestId() == QuestId::kTutorial) return WalkToMarker("ActivateHelper1");
  // A completed quest asks for nothing more, so he idles until the current quest changes.
  quest->IsCompleted() ? Steer(Vec2(0)) : AdvanceQuest(quest);
}

void ScriptedPlayer::AdvanceQuest(Ref<Quest> quest) {
  // Cast ahead of the chain but tested third, since it also needs a non-empty id list before
  // front() may be called. With an empty list the quest falls through to the later tests.
  const auto destroy = quest.As<Quest_DestroyOrKillTileObjects>();
  if (const auto talk = quest.As<Quest_TalkWithCharacter>()) {
    SeekAndTouch(talk->characterToTalkWith);
  } else if (const auto items = quest.As<Quest_ItemsNeeded>()) {
    SeekAndTake(items->itemsNeededEntries.at(0).itemId, items->itemsNeededEntries.at(0).chamberId);
  } else if (destroy && !destroy->tileObjectId.empty()) {
    SeekAndTake(destroy->tileObjectId.front(), quest->inChamber);
  } else if (quest.As<Quest_EnterChamber>()) {
    Reach(quest->inChamber);
  } else if (quest.As<Quest_KillAllEnemies>()) {
    StepToTake(Nearest([](Ref<TileObject> object) { return object->myEnemy && !object->IsDead(); }));
  } else if (quest->GetQuestId() == QuestId::kFindButtdalfInHole) {
    if (Reach(kLastArena)) WalkToMarker("BossAppear");
  } else if (quest->GetQuestId() == QuestId::kUseKey) {
    // The target flips with the chamber: inside chamber_wild_latrine he heads for
    // chamber_wild_wizard, and from anywhere else for chamber_wild_latrine. He thus goes in and
    // out until the quest moves on.
    Reach(game_.ChamberId() == kLastArena ? kOutsideLastArena : kLastArena);
  }
}

bool ScriptedPlayer::Reach(const std::string& chamber) {
  if (game_.ChamberId() == chamber) return true;
  // The next chamber is worked out afresh on each call from where the hero is now, so a death or
  // restart that puts him elsewhere needs no special handling.
  const std::string next = Atlas::NextChamber(game_.ChamberId(), chamber);
  const Ref<TileObject> exit = Nearest([&](Ref<TileObject> object) {
    const auto way = object.As<TileObject_StartExit>();
    return way && way->GetNextChamberName() == next;
  });
  Intend("go to " + next);
  // An exit that takes poops has to be broken open before it can be walked through. If no exit
  // fits, no move is made and Pursue steps the game by itself.
  if (exit) exit->canSendPoopsOnMe ? StepToBreak(exit) : StepToTouch(exit);
  return false;
}

void ScriptedPlayer::SeekAndTouch(const std::string& elementId) {
  if (!Reach(Atlas::ChamberWith(elementId))) return;
  const Ref<TileObject> object = game_.Find(elementId);
  Intend("talk to " + elementId);
  if (object) StepToTouch(object);
}

void ScriptedPlayer::SeekAndTake(const std::string& elementId, const std::string& chamber) {
  if (!Reach(chamber)) return;
  // Living items and enemies qualify even while disabled; anything else has to be enabled, or he
  // would go for an object that is not in play.
  StepToTake(Nearest([&](Ref<TileObject> object) {
    return object->elementId == elementId && !object->IsDead() &&
           (object->myItem || object->myEnemy || object->IsEnable());
  }));
}

void ScriptedPlayer::WalkToMarker(std::string_view name) {
  Intend(fmt::format("walk to {}", name));
  // The marker is looked up in the world as it is now, so AdvanceQuest calls this for BossAppear
  // only after Reach has returned true.
  StepTowards(World::Instance()->GetWorldHelper(name)->GetPosition());
}

}  // namespace grubbin
