#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grubbin {

/// The names of the conversations to play. The caller shares the list: it may grow during playback, and ends empty.
using ConversationNames = std::shared_ptr<std::vector<std::string>>;

/// How a speaker behaves during a conversation. An empty name means no such animation or sound.
struct ConversationOptions {
  std::string talkAnimation{};
  std::string idleAnimation{};
  std::string beforeConversationAnimation{};
  bool cameraMovementEnabled = true;
  std::function<void()> onConversationEnded{};
  std::string talkSoundName{};
  bool cameraReturnToFollower = true;
};

}  // namespace grubbin
