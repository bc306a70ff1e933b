#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

class Light;

/// Makes a `Light` flicker, grow and dim. It lies on a tile object's own node, and takes the first light below it
/// unless `kitLight` names one.
class TileObjectLight : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void Update() override;

  Color GetColor() const;
  void SetColor(Color color);
  void SetGreyedColor();
  void SetDefaultColor() { SetColor(defaultColor); }
  void SetVisible(bool visible);

  /// As it shows now, with the flicker.
  Vec2 GetSize() const;
  void StartResize(Vec2 newSize, float inTime);
  Sequence ResizeSequence(Vec2 newSize, float inTime);

  void OnStartLight();
  void StartFlickering();
  void StopFlickering() { flickeringInProgress = false; }

  Ref<Light> kitLight;
  bool flickeringEnabled = true;

  Vec2 size{0};
  Color defaultColor;
  bool resizeInProgress = false;
  bool flickeringInProgress = false;

 private:
  Sequence FlickeringSequence();

  float sizeFlickering_ = 1;
  SequenceHandle runningResize_;
  SequenceHandle runningFlicker_;
};

}  // namespace grubbin
