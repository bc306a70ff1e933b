#pragma once

#include <string_view>

#include "core/singleton_behaviour.h"

namespace grubbin {

class MenuButton;
class Text;

/// The question box that holds play up. Open it with `Show`, await `WaitForPopup` and read `popupAccept`.
class IngamePopup : public SingletonBehaviour<IngamePopup> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;
  void OnScreenResized() override { FitBackground(); }

  /// The three are text ids. Without `cancelText` there is no cancel button.
  void Show(std::string_view mainText, std::string_view acceptText, std::string_view cancelText,
            bool acceptButtonCanBeClickedDuringNoInternetConnectionPopup = false, bool textsFromCSV = true);
  void Hide(bool withState);
  Sequence WaitForPopup();

  bool IsVisible() const { return showInProgress; }
  bool GetAcceptState() const { return popupAccept; }
  bool CanClickPopupButtons() const { return canClickButtons; }

  Ref<Node> meshSceneObject;
  Ref<Node> backgroundMeshSceneObject;
  Ref<MenuButton> acceptButton;
  Ref<MenuButton> cancelButton;
  Ref<Text> popupText;

  bool showInProgress = false;
  bool popupAccept = false;
  /// False until the touch that opened it has ended.
  bool canClickButtons = true;
  bool postponePossibilityToClickButtons = false;

 private:
  void FitBackground();
};

}  // namespace grubbin
