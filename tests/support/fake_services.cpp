/*
 * Fakes of the game's outside services, which tests steer through plain fields. Most answers wait
 * in a Delay, and Pump counts them down. The cloud looks at its switches when an answer falls due,
 * so a test can still change them after the call.
 */
#include "support/fake_services.h"

#include "engine/base/time.h"
#include "engine/services/folder_cloud_saves.h"

namespace grubbin {

// The list is emptied first, so a call made from within an answer waits for the next pump. With 2
// frames the first pump keeps the entry and the second answers it.
void Delay::Pump() {
  for (Waiting& waiting : std::exchange(waiting_, {})) {
    if (--waiting.frames > 0) {
      waiting_.push_back(std::move(waiting));
    } else {
      waiting.answer();
    }
  }
}

bool FakeStore::Commit() {
  // Failed attempts count too: with failCommitNumber at 2, only the second commit fails, and
  // committed keeps what the first one stored.
  ++commits;
  if (failCommits || commits == failCommitNumber) return false;
  committed = records_;
  return true;
}

void FakeCloudSaves::SignIn(Completion<bool> done) {
  ++signIns;
  delay_.After(frames, [this, done] {
    signedIn = canSignIn;
    done.Post(signedIn);
  });
}

bool FakeCloudSaves::CanOpen(const std::string& name) const {
  return signedIn && FolderCloudSaves::IsValidName(name) && !failOpen.contains(name);
}

void FakeCloudSaves::Open(const std::string& name, CloudAccess /*access*/, Completion<bool> done) {
  delay_.After(frames, [this, name, done] { done.Post(CanOpen(name)); });
}

void FakeCloudSaves::Read(const std::string& name, Completion<std::optional<std::string>> done) {
  delay_.After(frames, [this, name, done] {
    if (!CanOpen(name) || failRead.contains(name)) return done.Post(std::nullopt);
    // A missing record reads as empty text; nullopt is kept for a failed read.
    done.Post(records.contains(name) ? records.at(name) : "");
  });
}

void FakeCloudSaves::Write(const std::string& name, const std::string& data, Completion<bool> done) {
  delay_.After(frames, [this, name, data, done] {
    // Only a draft. Records change when Publish succeeds.
    if (CanWrite(name)) drafts.emplace_back(name, data);
    done.Post(CanWrite(name));
  });
}

void FakeCloudSaves::Publish(Completion<bool> done) {
  delay_.After(frames, [this, done] {
    const bool published = signedIn && !failPublish;
    // Drafts are dropped even if publishing fails. Of two with one name, the later wins.
    for (auto& [name, data] : std::exchange(drafts, {})) {
      if (published) records[name] = std::move(data);
    }
    done.Post(published);
  });
}

void FakeCloudSaves::Delete(const std::string& name, Completion<bool> done) {
  delay_.After(frames, [this, name, done] {
    if (CanWrite(name)) records.erase(name);
    done.Post(CanWrite(name));
  });
}

// Published records outlast a restart; sign-in, drafts and unanswered calls do not.
void FakeCloudSaves::Restart() {
  signedIn = false;
  drafts.clear();
  delay_.Clear();
}

void FakeAdverts::ShowRewardedVideo(Completion<bool, std::string> done) {
  // Refused without the delay, and not counted as shown.
  if (!IsRewardedVideoAvailable()) return done.Post(false, advertiser);
  ++videosShown;
  delay_.After(frames, [this, done] { done.Post(!cancelled, advertiser); });
}

void FakeAnalytics::SendEvent(const std::string& name, const Parameters& parameters) {
  events.emplace_back(name, Values(parameters.begin(), parameters.end()));
}

std::vector<FakeAnalytics::Values> FakeAnalytics::Sent(const std::string& name) const {
  std::vector<Values> sent;
  for (const auto& [eventName, values] : events) {
    if (eventName == name) sent.push_back(values);
  }
  return sent;
}

void FakeProbe::Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) {
  asked.push_back(host);
  const int limit = static_cast<int>(timeOut * kFramesPerSecond);
  // With a limit of 60 frames, an answer due at 60 still arrives; one due at 61 becomes kNoAnswer,
  // given at frame 60.
  const int status = frames > limit ? ProbeResult::kNoAnswer : host == ProbeHost::First ? firstStatus : fallbackStatus;
  delay_.After(std::min(frames, limit), [status, done] { done.Post({status}); });
}

// A test may leave out any of these services.
void FakeServices::Restart() const {
  if (store) store->Restart();
  if (cloud) cloud->Restart();
  if (adverts) adverts->Restart();
  if (probe) probe->Restart();
}

}  // namespace grubbin
