#pragma once

#include <string>

#include "engine/scene/node.h"

namespace grubbin {

class MenuButton;
class Text;

/// Puts the texts of a menu's popup into the present language.
class ManuPopup_TextsReloader : public Component {
 public:
  void Describe(Fields& fields) override;

  void ReloadTexts();

  Ref<Text> mainText;
  Ref<MenuButton> acceptButton;
  std::string mainTextId;
};

}  // namespace grubbin
