#pragma once

#include <optional>

#include "engine/services/adverts.h"

namespace grubbin {

class Node;

/// Shows a poster of our own with a countdown, above everything else, in place of a video. A scene load cuts it short.
class PlaceholderAdverts final : public Adverts {
 public:
  static constexpr const char* kCardTemplate = "Engine/AdvertCard";
  static constexpr const char* kAdvertiser = "Placeholder";
  static constexpr float kSeconds = 4;

  /// The poster is the same for everyone and learns nothing about them, so consent has nothing to change.
  void SetUserConsent(bool) override {}

  bool IsRewardedVideoAvailable() const override { return IsInitialised() && !showing_; }
  void ShowRewardedVideo(Completion<bool, std::string> done) override;
  void Pump() override;

 private:
  struct Showing {
    Ref<Node> card;
    Completion<bool, std::string> done;
    int frames = 0;
  };

  std::optional<Showing> showing_;
};

}  // namespace grubbin
