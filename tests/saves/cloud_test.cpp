#include "core/animation_framework.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "interface/ingame_popup.h"
#include "saves/cloud_transfer.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

using Records = MemoryStore::Records;
using testing::ElementsAre;

const Records kFarGame{
    {"slot1.header", "timestamp=far\nchambers=a\nchambers=b\nend\n"}, {"slot1.a", "far a"}, {"slot1.b", "far b"}};
const Records kHomeGame{{"slot1.header", "timestamp=home\nchambers=a\nchambers=c\nend\n"},
                        {"slot1.a", "home a"},
                        {"slot1.c", "home c"},
                        {"slot3.header", "timestamp=third\nend\n"}};

/// The title screen over a prepared store and cloud.
class CloudGame {
 public:
  CloudGame(const Records& local, const Records& remote) : game(OptionsWith(local)) {
    cloud.records = remote;
    cloud.signedIn = true;
    game.Step(2);
  }

  /// "" after a success.
  std::string Run(Sequence (*transfer)(CloudTransfer::View)) {
    std::optional<std::string> outcome;
    SaveSlotsManager::Instance()->Start(
        transfer({.showProgress = [this](float part) { percents.push_back(static_cast<int>(part * 100)); },
                  .finish = [&outcome](bool, const std::string& info) { outcome = info; }}));
    game.TimeUntil([&outcome] { return outcome.has_value(); });
    return outcome.value_or("never ended");
  }

  /// As the next start would find them, without the backups.
  Records Slots() {
    Records slots = game.Fakes().store->committed;
    std::erase_if(slots,
                  [](const auto& record) { return record.first == "settings" || record.first.ends_with("_old"); });
    return slots;
  }

  Playtest game;
  FakeCloudSaves& cloud = *game.Fakes().cloud;
  std::vector<int> percents;

 private:
  static PlaytestOptions OptionsWith(const Records& local) {
    PlaytestOptions options{.scene = "menu"};
    options.services.store->committed = local;
    options.services.store->Restart();
    return options;
  }
};

TEST(Cloud, ASentGameLoadsIntoAFreshStore) {
  Records sent;
  {
    CloudGame sender(kFarGame, {{"slot2.header", "timestamp=deleted since\nend\n"}});
    EXPECT_EQ(sender.Run(CloudTransfer::SaveToCloudSequence), "");
    EXPECT_THAT(sender.percents, ElementsAre(6, 13, 20, 100));
    sent = sender.cloud.records;
    EXPECT_FALSE(sent.contains("settings"));
  }
  CloudGame receiver({}, sent);
  const std::string settings = receiver.game.Record("settings");
  EXPECT_EQ(receiver.Run(CloudTransfer::LoadFromCloudSequence), "");
  EXPECT_EQ(receiver.Slots(), kFarGame);
  EXPECT_EQ(receiver.game.Record("settings"), settings);
}

TEST(Cloud, ASendReportsAFailureAtAnyRecord) {
  CloudGame sender(kFarGame, {});
  for (const char* name : {"slot1.header", "slot1.b", "slot2.header"}) {
    sender.cloud.failWrite = {name};
    EXPECT_EQ(sender.Run(CloudTransfer::SaveToCloudSequence), "(3)") << name;
    sender.cloud.failOpen = {name};
    EXPECT_EQ(sender.Run(CloudTransfer::SaveToCloudSequence), "(2)") << name;
    sender.cloud.failOpen.clear();
  }
  sender.cloud.signedIn = sender.cloud.canSignIn = false;
  EXPECT_EQ(sender.Run(CloudTransfer::SaveToCloudSequence), "(100)");
}

TEST(Cloud, ALoadThatFailsAtAnyRecordLeavesTheSlotsAsTheyWere) {
  for (const Records& local : {Records(), kHomeGame}) {
    CloudGame receiver(local, kFarGame);
    const auto expectFailure = [&](std::string_view code, std::string_view where) {
      EXPECT_EQ(receiver.Run(CloudTransfer::LoadFromCloudSequence), code) << where;
      EXPECT_EQ(receiver.Slots(), local) << where;
      EXPECT_EQ(SaveSlotsManager::Instance()->GetSaveSlotHeader(3)->IsEmpty(), local.empty()) << where;
    };

    for (const char* name : {"slot1.header", "slot1.a", "slot1.b", "slot2.header", "slot3.header"}) {
      receiver.cloud.failOpen = {name};
      expectFailure("(-1)", name);
      receiver.cloud.failRead = std::exchange(receiver.cloud.failOpen, {});
      expectFailure("(-2)", name);
      receiver.cloud.failRead.clear();
    }
    for (const char* damaged : {"garbage", "timestamp=cut off\n"}) {
      receiver.cloud.records["slot3.header"] = damaged;
      expectFailure("(-2)", damaged);
    }
  }
}

TEST(Cloud, RecoveryBringsBackTheWholeGameThatALoadReplaced) {
  Records local = kHomeGame;
  local["slot1.c_old"] = "from a load long ago";
  CloudGame receiver(local, kFarGame);
  ASSERT_EQ(receiver.Run(CloudTransfer::LoadFromCloudSequence), "");
  EXPECT_EQ(receiver.game.Record("slot3.header"), "");

  CloudTransfer::RecoveryLocalFrom();
  EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kHomeGame));
}

TEST(Cloud, RereadingTheSlotsLeavesTheTitleWithItsOneArtwork) {
  CloudGame receiver(kHomeGame, kFarGame);
  const auto artworks = [] {
    return std::ssize(Titlescreen::Instance()->GetNode().GetComponentsInChildren<AnimationFramework>());
  };
  const auto before = artworks();
  CloudTransfer::RecoveryLocalFrom();
  receiver.cloud.failRead = {"slot1.b"};
  EXPECT_EQ(receiver.Run(CloudTransfer::LoadFromCloudSequence), "(-2)");
  receiver.cloud.failRead.clear();
  Titlescreen::Instance()->slotsScreenInstance->FinishLoadFromCloudWith(true, "");
  EXPECT_EQ(artworks(), before);
}

TEST(Cloud, TheNewerTimeStampWinsAConflict) {
  using CloudTransfer::Conflict;
  constexpr auto resolve = CloudTransfer::UniversaliOSResolveConflictInHeader;
  const std::string earlier = "timestamp=2031-04-05T06:07:08Z\nend\n";
  const std::string later = "timestamp=2031-04-05T06:07:09Z\nend\n";
  EXPECT_EQ(resolve(earlier, later), Conflict::TakeCloud);
  EXPECT_EQ(resolve(later, earlier), Conflict::KeepLocal);
  EXPECT_EQ(resolve(earlier, "garbage"), Conflict::KeepLocal);
  EXPECT_EQ(resolve("", ""), Conflict::BothUnwritten);
}

TEST(Connection, OnlyANetworkErrorAsksTheSecondHostAndTheFirstSuccessSignsIn) {
  PlaytestOptions options{.scene = "menu"};
  FakeProbe& probe = *options.services.probe;
  probe.firstStatus = 404;
  Playtest game(options);
  game.Run(3s);
  EXPECT_THAT(probe.asked, ElementsAre(ProbeHost::First));
  EXPECT_FALSE(InternetManager::Instance()->internetConnection);

  probe.firstStatus = ProbeResult::kNoAnswer;
  game.Run(40s);
  EXPECT_THAT(probe.asked, ElementsAre(ProbeHost::First, ProbeHost::First, ProbeHost::Fallback));
  EXPECT_TRUE(InternetManager::Instance()->internetConnection);
  EXPECT_EQ(game.Fakes().cloud->signIns, 1);
}

TEST(Connection, ThePopupClosesByItsButtonOnTheTitleAndInPlay) {
  {
    Playtest game({.scene = "menu"});
    game.Run(2s);
    const Ref<InternetManager> internet = InternetManager::Instance();
    const Ref<Node> popup = Titlescreen::Instance()->popupInternetObject;
    internet->StartNoInternetConnectionPopup();
    game.Run(0.5s);
    ASSERT_TRUE(popup->IsActiveInHierarchy());
    game.Tap(popup->GetComponentInChildren<MenuButton_RetryInternet>());
    EXPECT_TRUE(game.RunUntil([popup] { return !popup->IsActiveSelf(); }, 1s));
    EXPECT_FALSE(internet->IsShowNoInternetConnectionPopupInProgress());
  }
  Playtest game({.chamber = "arena"});
  const Ref<InternetManager> internet = InternetManager::Instance();
  internet->StartNoInternetConnectionPopup();
  game.Run(0.5s);
  ASSERT_TRUE(IngamePopup::Instance()->IsVisible());
  game.Tap(IngamePopup::Instance()->acceptButton);
  EXPECT_TRUE(game.RunUntil([internet] { return !internet->IsShowNoInternetConnectionPopupInProgress(); }, 1s));
  EXPECT_TRUE(game.RunUntilPlayable());
}

}  // namespace
}  // namespace grubbin
