#pragma once

#include <string>

#include "engine/services/completion.h"

namespace grubbin {

/// Videos that the player chooses to watch for a reward.
class Adverts {
 public:
  virtual ~Adverts() = default;

  void Initialise() { initialised_ = true; }
  bool IsInitialised() const { return initialised_; }
  virtual void SetUserConsent(bool accepted) = 0;

  /// False before `Initialise` and while one is showing.
  virtual bool IsRewardedVideoAvailable() const = 0;
  /// `done` is told whether it was watched to its end, and the advertiser's name. It arrives even when none can show.
  virtual void ShowRewardedVideo(Completion<bool, std::string> done) = 0;

  virtual void Pump() {}

 private:
  bool initialised_ = false;
};

}  // namespace grubbin
