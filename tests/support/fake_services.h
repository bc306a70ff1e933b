#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/memory_store.h"
#include "engine/services/services.h"

// Services that a test steers and inspects through their public fields.
namespace grubbin {

/// Holds a fake's answers back for a number of frames.
class Delay {
 public:
  /// With 1, the answer comes on the next frame.
  void After(int frames, std::function<void()> answer) { waiting_.push_back({frames, std::move(answer)}); }
  void Pump();
  void Clear() { waiting_.clear(); }
  bool IsIdle() const { return waiting_.empty(); }

 private:
  struct Waiting {
    int frames;
    std::function<void()> answer;
  };

  std::vector<Waiting> waiting_;
};

class FakeStore final : public MemoryStore {
 public:
  bool Commit() override;
  std::optional<std::filesystem::path> SetAsideFile() const override { return setAsideFile; }
  /// As quitting and starting again does: only what was committed is left.
  void Restart() {
    records_ = committed;
    setAsideFile.reset();
  }

  Records committed;
  /// Counts the failed ones too.
  int commits = 0;
  bool failCommits = false;
  /// Fails the one commit that brings `commits` to this number.
  std::optional<int> failCommitNumber;
  /// As if the records of the last run could not be read; until the next restart.
  std::optional<std::filesystem::path> setAsideFile;
};

class FakeCloudSaves final : public CloudSaves {
 public:
  void SignIn(Completion<bool> done) override;
  bool IsSignedIn() const override { return signedIn; }
  std::string UserName() const override { return signedIn ? userName : ""; }
  void Open(const std::string& name, CloudAccess access, Completion<bool> done) override;
  void Read(const std::string& name, Completion<std::optional<std::string>> done) override;
  void Write(const std::string& name, const std::string& data, Completion<bool> done) override;
  void Publish(Completion<bool> done) override;
  void Discard() override { drafts.clear(); }
  void Delete(const std::string& name, Completion<bool> done) override;
  void ShowList() override { ++listsShown; }
  void Pump() override { delay_.Pump(); }
  /// Also forgets the drafts, as the end of a game does.
  void Restart();

  /// What a reader finds.
  std::map<std::string, std::string> records;
  /// Written and not yet published, in order.
  std::vector<std::pair<std::string, std::string>> drafts;
  bool failPublish = false;
  bool canSignIn = true;
  bool signedIn = false;
  std::string userName = "Tester";
  /// How many frames every step takes.
  int frames = 1;
  /// The names at which each step fails. Deleting counts as writing.
  std::set<std::string> failOpen;
  std::set<std::string> failRead;
  std::set<std::string> failWrite;
  int signIns = 0;
  int listsShown = 0;

 private:
  bool CanOpen(const std::string& name) const;
  bool CanWrite(const std::string& name) const { return CanOpen(name) && !failWrite.contains(name); }

  Delay delay_;
};

class FakeAdverts final : public Adverts {
 public:
  void SetUserConsent(bool accepted) override { consent = accepted; }
  bool IsRewardedVideoAvailable() const override { return IsInitialised() && available && delay_.IsIdle(); }
  void ShowRewardedVideo(Completion<bool, std::string> done) override;
  void Pump() override { delay_.Pump(); }
  void Restart() { delay_.Clear(); }

  bool available = true;
  /// The player breaks every video off.
  bool cancelled = false;
  int frames = 1;
  std::string advertiser = "Fake";
  std::optional<bool> consent;
  int videosShown = 0;

 private:
  Delay delay_;
};

class FakeAnalytics final : public Analytics {
 public:
  using Values = std::map<std::string, std::string>;

  void SendEvent(const std::string& name, const Parameters& parameters) override;
  /// The parameters of each event of that name, oldest first.
  std::vector<Values> Sent(const std::string& name) const;

  std::vector<std::pair<std::string, Values>> events;
};

class FakeProbe final : public ConnectionProbe {
 public:
  void Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) override;
  void Pump() override { delay_.Pump(); }
  void Restart() { delay_.Clear(); }
  void SetOnline(bool online) { firstStatus = fallbackStatus = online ? ProbeResult::kOk : ProbeResult::kNoAnswer; }

  int firstStatus = ProbeResult::kOk;
  int fallbackStatus = ProbeResult::kOk;
  /// How long a host takes. Beyond the request's time-out, that ends it with no answer.
  int frames = 1;
  std::vector<ProbeHost> asked;

 private:
  Delay delay_;
};

class FakeDesktop final : public Desktop {
 public:
  SystemLanguage Language() const override { return language; }
  std::chrono::sys_seconds Now() const override { return now; }
  void OpenWebAddress(const std::string& address) override { opened.push_back(address); }

  SystemLanguage language = SystemLanguage::English;
  /// Stands still unless a test moves it, so that a record is the same in every run.
  std::chrono::sys_seconds now{std::chrono::sys_days{std::chrono::year{2031} / 4 / 5}};
  std::vector<std::string> opened;
};

/// One fake of each kind, all working to begin with. Reset one to play with the real service in its place.
struct FakeServices {
  /// For `ServiceSettings::replacements`.
  ServiceSet Set() const { return {store, cloud, adverts, analytics, probe, desktop}; }
  /// Between two runs: forgets what a process would take with it, and keeps the rest.
  void Restart() const;

  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  std::shared_ptr<FakeCloudSaves> cloud = std::make_shared<FakeCloudSaves>();
  std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeProbe> probe = std::make_shared<FakeProbe>();
  std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
};

}  // namespace grubbin
