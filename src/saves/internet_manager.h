#pragma once

#include <functional>

#include "core/singleton_behaviour.h"

namespace grubbin {

/// Knows whether the internet can be reached, and signs the player in to the cloud once it can.
class InternetManager : public SingletonBehaviour<InternetManager> {
 public:
  void OnFirstActive() override;

  /// One probe, which any object may run. It sets `internetConnection`, too.
  Sequence CheckInternetConnection(std::function<void(bool connected)> syncResult = {});
  /// Probes now and then until there is a connection and a sign-in has been tried.
  Sequence InternetObserverSequence();

  void StartNoInternetConnectionPopup();
  Sequence ShowNoInternetConnectionPopup();
  bool IsShowNoInternetConnectionPopupInProgress() const { return showNoInternetconnectionPopupInProgress_; }
  /// Closes the title screen's popup.
  void NoInternetConnectionRetry() { showNoInternetconnectionPopupInProgress_ = false; }

  /// The result of the last probe.
  bool internetConnection = false;
  bool internetObserverInProgress = false;

 private:
  void SignInIfConnected(bool connected);
  Sequence ShowTitlePopup();
  Sequence ShowIngamePopup();

  bool showNoInternetconnectionPopupInProgress_ = false;
};

}  // namespace grubbin
