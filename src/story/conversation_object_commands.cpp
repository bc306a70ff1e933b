/*
 * Carries out the commands written into a conversation. PlayCommand cuts a command's name out of
 * the entry, has Arguments split the same entry into parts, and returns a Sequence that lasts as
 * long as the command should take. The parts are read before any waiting starts, so that a fault
 * in them surfaces inside PlayCommand's try block.
 */
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "interface/camera_manager.h"
#include "story/conversation_object.h"
#include "story/staging.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::size_t kCommandNameLength = 7;
constexpr float kDropDelay = 0.4f;
constexpr float kDropTime = 0.6f;

/// The parts of a command's entry, counted from 1 after its name. One that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view entry) : parts_(Split(entry, ':')) {}

  bool Has(std::size_t index) const { return index < parts_.size(); }
  const std::string& Word(std::size_t index) const { return parts_.at(index); }
  // Both at() and value() throw types derived from std::exception, which is what PlayCommand
  // catches. Parts are therefore read without a check first, except the optional ones, which ask
  // Has.
  int Integer(std::size_t index) const { return TryParseInt(Word(index)).value(); }

  float Time(std::size_t index) const {
    const float seconds = Globals::ParseFloat(Word(index));
    if (std::isnan(seconds)) throw std::invalid_argument("not a time");
    return seconds;
  }

  bool Flag(std::size_t index) const {
    const std::string word = ToLower(Word(index));
    if (word != "true" && word != "false") throw std::invalid_argument("not a flag");
    return word == "true";
  }

 private:
  std::vector<std::string> parts_;
};

Sequence WaitSequence(float seconds) { co_await Seconds(seconds); }

// A plain function rather than a coroutine: it is done with the arguments, a local of PlayCommand,
// before it returns. Parts 1 to 4 are animation, track, loop and seconds, so "walk:0:true:2.5"
// loops walk on track 0 and waits 2.5 seconds. Without part 4 the wait is the track's duration,
// read after the animation has started.
Sequence Animate(AnimationFramework& animation, const Arguments& arguments) {
  const int track = arguments.Integer(2);
  const bool loop = arguments.Has(3) && arguments.Flag(3);
  const auto seconds = arguments.Has(4) ? std::optional(arguments.Time(4)) : std::nullopt;
  animation.StartAnimation(arguments.Word(1), loop, track);
  return WaitSequence(seconds.value_or(animation.GetDurationTime(track)));
}

Sequence DropItem(Ref<TileObject> speaker, const Arguments& arguments) {
  speaker->GetItemsDropper()->DropItems({.delay = kDropDelay,
                                         .itemIds = ItemIds(arguments.Integer(2), arguments.Word(1)),
                                         .minDistance = -1,
                                         .dragToPlayer = true});
  return WaitSequence(kDropTime);
}

}  // namespace

Sequence ConversationObject::PlayCommand(std::string_view entry) {
  // The entry must begin with the command mark. Names have a fixed length, so a new command needs
  // exactly seven characters to be matched below.
  const std::string_view name = entry.substr(kCommandMark.size(), kCommandNameLength);
  const Arguments arguments(entry);
  // A faulty command is skipped, because ending the playback here would leave the hero held for good.
  try {
    if (name == "CamMove") {
      return CamMoveCommand(World::Instance()->GetWorldHelper(arguments.Word(1))->GetPosition(), arguments.Time(2));
    }
    if (name == "Animate") return Animate(*conversationWithThisTileObject->GetAnimationFramework(), arguments);
    if (name == "WaitFor") return WaitSequence(arguments.Time(1));
    if (name == "DropItm") return DropItem(conversationWithThisTileObject, arguments);
    if (name == "NewIdle") options_.idleAnimation = arguments.Word(1);
  } catch (const std::exception&) {
    ReportProblem("The conversation command '{}' cannot be carried out.", entry);
  }
  // An empty sequence gives the playback nothing to wait for. NewIdle ends here too, as does a
  // name that matches no command.
  return {};
}

// The target comes by value because the coroutine outlives the call. The camera's travel time is
// waited out before the requested seconds begin: a move of 1.5 with 2 seconds asked for holds for
// 3.5.
Sequence ConversationObject::CamMoveCommand(Vec2 target, float seconds) {
  const auto camera = CameraManager::Instance();
  const float moveTime = camera->GetCameraMoveTime(target, camera->standardMoveToCharacterSpeed);
  Staging::HoldCameraOn(target);
  co_await Seconds(moveTime);
  co_await Seconds(seconds);
  camera->SendMoveEndEvent(false, 0);
  co_await camera->WaitForCameraMove();
  if (options_.cameraMovementEnabled) co_await MoveCameraToConversatinTioleObject();
}

}  // namespace grubbin
