#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "world/tile_object.h"

namespace grubbin {

// The link ids with a meaning of their own. Any other one only pairs two chambers.
inline constexpr std::string_view kStartLink = "start";
inline constexpr std::string_view kSaveLink = "save";
inline constexpr std::string_view kRestartLink = "restart";
inline constexpr std::string_view kTownfartLink = "townfart";

inline constexpr std::string_view kTownfartId = "Exits/Townfart";

/// Where the hero enters or leaves a chamber: a start point, an exit, a gate that takes keys, or a town portal. Leaving
/// through one puts him at the start or exit with the same link id in the next chamber.
class TileObject_StartExit : public TileObject {
 public:
  enum class State { Open, Closed };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// Both in lower case.
  std::string GetLinkId() const;
  std::string GetNextChamberName() const;
  /// Where he walks to before he vanishes, and where the fade closes.
  Vec2 GetExitPosition() const;
  Vec2 GetFadeOutPosition() const;

  virtual void OnGenerateGateExtended() {}
  virtual void OnGenerateGate();
  virtual void OpenTheGate(bool withAnimation);
  virtual void CloseTheGate(bool withAnimation);
  /// Opens or closes it as its keys say.
  void UpdateState(bool onGenerated);
  void UseKey(int slot);

  /// The hero has arrived here.
  void OnStartWithThisStartExit();
  /// With a pad there is no carrot offer, so a hero with nothing gets a few.
  static void DropHelpingCarrots();

  Sequence ExitSequence();
  Sequence RemoveTownfartSequence();
  void TownfartDisappearAnimation() { Start(RemoveTownfartSequence()); }
  void StartSquashingOnExit();
  void PlaySoundOpen() { PlaySound("open"); }
  void PlaySoundClose() { PlaySound("close"); }

  /// The conversations after an attempt with the keys, or "".
  std::string openTextKey;
  std::string closeTextKey;
  Sprite spriteOpen;
  Sprite spriteClose;
  bool isStartPoint = false;
  bool isTownfart = false;
  bool exitLockedInThisVersion = false;
  /// It then blocks its cell while it is open, and not while it is closed.
  bool synchroniseBlockingWithSate = false;
  std::string openOnStartWhenQuestCompletedId;
  std::vector<Ref<Item>> keysList;
  std::vector<Ref<Node>> showAfterKeyUsed;
  std::vector<Ref<Node>> hideAfterKeyUsed;
  State state = State::Open;
  /// A scene to load in place of the next chamber, or "".
  std::string changeSceneOnExit;
  std::string linkId;
  std::string nextChamberName;

  int enterCounter = 0;
  std::vector<bool> keysUsed;

 protected:
  void StartStateConversation();

 private:
  void OnGeneratedDelegate();
  Vec2 GetMarkerPosition(std::string_view name) const;
  void ShowUsedKeys();
  void SetState(State newState, const Sprite& look, bool withAnimation);
  void WobbleTownfart();
  void Leave();
  Sequence ExitPoopsSequence();
  Sequence StartPoopWalkExit(Ref<Poop> poop);
  Sequence KeySequence();
  Sequence ChangeSceneManually();
  Sequence FinishChapterSequence();

  float animTime_ = 0;
  float startAnimTime_ = 0;
  float removeProgress_ = 0;
};

}  // namespace grubbin
