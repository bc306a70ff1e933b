/*
 * Starts the music and picture fades together, then holds an awaiting caller for the same 0.6
 * seconds.
 */
#include "front_end/leave_menu.h"

#include "core/music_manager.h"
#include "interface/fade_manager.h"

namespace grubbin {

Sequence LeaveMenuSequence() {
  constexpr float kFadeTime = 0.6f;
  MusicManager::Instance()->StopMusic(kFadeTime);
  FadeManager::Instance()->StartFadeOut(kFadeTime);
  co_await Seconds(kFadeTime);
}

}  // namespace grubbin
