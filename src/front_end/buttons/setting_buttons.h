#pragma once

#include <vector>

#include "front_end/buttons/options_screen_button.h"

// The controls that change a setting.
namespace grubbin {

class SpriteRenderer;

/// A slider, dragged by touch or stepped with the pad's triggers.
class MenuButton_SoundVolume : public OptionsScreenButton {
 public:
  enum class Type { None, Sound, Music };

  void Describe(Fields& fields) override;
  bool OnMenuButtonVisible(bool shown) override;
  void OnMenuButtonUpdate() override;
  void OnClick() override;

  Type type = Type::Sound;
  Ref<SpriteRenderer> markSpriteRenderer;
  /// Its width is the marker's way.
  Ref<Collider> volumeCollider;
  /// The triggers' pictures, which show while it has the focus.
  Ref<Node> consolesIconsObject;

 private:
  float GetVolume() const;
  void SetVolume(float volume);
  void PlaceMarker();
  void EndDrag();
  void UpdatePad();

  /// The slider that is being dragged, which keeps the finger until it lifts.
  static inline PerRun<Type> typeInProgress_{Type::None};

  float padButtonTimer_ = 0;
  bool changedByPad_ = false;
};

/// Steps through the languages. The flags are the children of its "Mesh", named by their codes in upper case.
class MenuButton_LanguagesCarousel : public OptionsScreenButton {
 public:
  bool OnMenuButtonVisible(bool shown) override;
  Sequence OnClickUp() override;

 private:
  std::vector<Ref<SpriteRenderer>> Flags() const;
  void UpdateState(bool hideAll);

  std::size_t currentIdx_ = 0;
};

/// Steps through the control types that are on offer.
class MenuButton_Controls : public OptionsScreenButton {
 public:
  void Describe(Fields& fields) override;
  bool OnMenuButtonVisible(bool shown) override;
  void OnMenuButtonUpdate() override { UpdatecontrolsState(); }
  Sequence OnClickUp() override;

  /// On nodes named after the control types, and in their order.
  std::vector<Ref<SpriteRenderer>> controlsSpriteRenderersAll;

 private:
  std::vector<Ref<SpriteRenderer>> ControlsSpriteRenderersForPlatform() const;
  void UpdatecontrolsState();

  std::size_t selectedIdx_ = 0;
};

class MenuButton_AdsTrackingToggle : public OptionsScreenButton {
 public:
  void Describe(Fields& fields) override;
  void OnMenuButtonUpdate() override;
  Sequence OnClickUp() override;

  Ref<SpriteRenderer> toggleOffSpriteRendererIcon;
};

}  // namespace grubbin
