#pragma once

#include <string_view>

#include "engine/base/per_run.h"
#include "engine/scene/node.h"

namespace grubbin {

class SpriteRenderer;
class Text;

/// The box that explains a slot of the inventory for a few seconds. Only one shows at a time.
class Tooltip : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { Hide(); }

  /// The second text is a smaller line below the first.
  void SetTooltipWith(std::string_view firstText, std::string_view secondText = {},
                      std::string_view secondTextColorHex = {});
  void Show();
  void Hide();
  bool IsVisible() const { return showInProgress; }

  static inline PerRun<Ref<Tooltip>> currentTooltip;

  Ref<Text> tooltipText;
  /// Grows upwards from the tooltip's node.
  Ref<SpriteRenderer> background;
  /// How much larger than the text the box is.
  Vec2 padding{0.02f, 0.02f};

  bool showInProgress = false;

 private:
  Sequence ShowSequence();
  void SetPartsActive(bool active);

  SequenceHandle showSequence_;
};

}  // namespace grubbin
