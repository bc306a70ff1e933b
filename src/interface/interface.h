#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/scene/event.h"

namespace grubbin {

class SoundsForTileObject;

/// The root of the HUD and of every in-game screen. It lives for the whole run, and is active in the scene "main" only.
class Interface : public SingletonBehaviour<Interface> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override { FollowScene(); }

  /// Raised when play is left for another scene. Every sequence of the interface has been stopped by then, so each
  /// screen closes itself here and clears what a cut sequence may have left set.
  static Event<>& OnReset() { return *onReset_; }

  Ref<SoundsForTileObject> soundsForInterface;
  Color shopShowAdButtonColor;
  Color shopBuyWithCoinsButtonColor;
  Color frameShopDefaultColor;
  Color frameShopDefaultPortalColor;
  Color frameShopDefaultAdColor;
  Color panelWithPoopsFrameDefaultColor = Color::Grey(0.5f);
  Color panelWithPoopsFrameSelectedColor;
  Color interfaceButtonTextColor;
  Color interfaceButtonTextDisabledColor;

 private:
  void FollowScene();

  static inline PerRun<Event<>> onReset_;
  bool wasInPlay_ = false;
};

}  // namespace grubbin
