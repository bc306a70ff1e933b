#include "saves/fake_prefs.h"

#include "core/message_text_infos_manager.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"

namespace grubbin::FakePrefs {
namespace {

struct SaveState {
  bool failing = false;
  /// The player has been shown that saving fails, and not yet that it works again.
  bool toldFailing = false;
  /// A new game has begun since, and the line that told it is gone.
  bool toldInAnEarlierGame = false;
};

PerRun<SaveState> state;

/// The message lines live only while a chamber is played; elsewhere the news waits for the next save there.
Ref<MessageTextInfosManager> PlayersLines() {
  const Ref<MessageTextInfosManager> lines = MessageTextInfosManager::DoesInstanceExist();
  return lines && lines->GetNode().IsActiveInHierarchy() ? lines : nullptr;
}

// Tells the player when saving stops working, and again once it works and every change has been stored after all.
void TellThePlayer(bool saved) {
  state->failing = !saved;
  const bool news = saved ? state->toldFailing : !state->toldFailing || state->toldInAnEarlierGame;
  const Ref<MessageTextInfosManager> lines = news ? PlayersLines() : nullptr;
  if (!lines) return;
  lines->ShowInfo(saved ? "log_savedagain" : "log_savefailed");
  state->toldFailing = !saved;
  state->toldInAnEarlierGame = false;
}

}  // namespace

bool Save() {
  const bool saved = Services::GetStore().Commit();
  if (!saved) LogError("The game could not be saved; the last save is unchanged.");
  TellThePlayer(saved);
  return saved;
}

bool LastSaveFailed() { return state->failing; }

bool SavedAsAsked() {
  if (!state->failing) return true;
  if (const Ref<MessageTextInfosManager> lines = PlayersLines()) {
    // The newest line is not doubled, so one just told is not told twice.
    lines->ShowInfo("log_savefailed");
    state->toldFailing = true;
    state->toldInAnEarlierGame = false;
  }
  return false;
}

void BeginGame() { state->toldInAnEarlierGame = state->toldFailing; }

void DeleteAll() { Services::GetStore().DeleteAll(); }
bool HasKey(const std::string& key) { return Services::GetStore().Has(key); }
void DeleteKey(const std::string& key) { Services::GetStore().Delete(key); }
void SetString(const std::string& key, std::string value) { Services::GetStore().Set(key, std::move(value)); }

std::string GetString(const std::string& key, std::string_view defaultValue) {
  return Services::GetStore().Get(key).value_or(std::string(defaultValue));
}

}  // namespace grubbin::FakePrefs
