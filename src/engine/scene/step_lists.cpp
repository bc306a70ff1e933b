/*
 * Runs the per-frame hooks from lists ordered by step priority and then by creation. A component
 * first waits in a list of its own; once it is active and past the frame of its birth, it is
 * started and entered in the lists of just those hooks that its class has. The lists hold weak
 * handles, and a walk that meets a destroyed component removes such entries afterwards.
 */
#include "engine/scene/step_lists.h"

#include <algorithm>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace grubbin {
namespace {

class StepList {
 public:
  void Add(Component& component) {
    const Entry entry{{component.Type().stepPriority, component.CreationOrder()}, &component};
    // Additions in order cost no sort. After places (0, 5) and (0, 7) the flag still holds; adding
    // (-1, 9) clears it, and the next walk sorts.
    sorted_ = sorted_ && (entries_.empty() || entries_.back().place < entry.place);
    entries_.push_back(entry);
  }

  bool IsEmpty() const { return entries_.empty(); }

  /// Visits the components that are active and enabled. The list must not change meanwhile.
  template <class Visit>
  void ForEach(Visit visit) {
    ForEachLive([&](Component& component) {
      // Checked right before each visit, so a component that an earlier hook of the same walk
      // switched off is passed over.
      if (component.IsActiveAndEnabled()) component.Guarded([&] { visit(component); });
    });
  }

  /// Visits every component that is not destroyed. The list must not change meanwhile.
  template <class Visit>
  void ForEachLive(Visit visit) {
    if (!std::exchange(sorted_, true)) std::ranges::sort(entries_, {}, &Entry::place);
    bool anyGone = false;
    for (const Entry& entry : entries_) {
      Component* component = entry.component.Get();
      anyGone = anyGone || !component;
      if (component) visit(*component);
    }
    // Erasing keeps the remaining entries in order, so the sorted flag stays true.
    if (anyGone) std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
  }

 private:
  struct Entry {
    std::pair<int, std::uint64_t> place;
    Ref<Component> component;
  };

  std::vector<Entry> entries_;
  bool sorted_ = true;
};

struct Lists {
  StepList awaitingFirstStep;
  StepList fixedUpdate;
  StepList update;
  StepList lateUpdate;
  StepList appPause;
  StepList screenResized;
  int screenChanges = 0;
};

PerRun<Lists> lists;

}  // namespace

void StepLists::AwaitFirstStep(Component& component) { lists->awaitingFirstStep.Add(component); }

void StepLists::RunFirstActive() {
  StepList madeThisFrame;
  // One hook may activate further components, which then start in this frame too.
  while (!lists->awaitingFirstStep.IsEmpty()) {
    // The walk runs over a list that was moved out, so hooks may add to the shared one. A
    // component that is inactive or disabled at this moment is dropped with it and needs another
    // AwaitFirstStep call to start.
    std::exchange(lists->awaitingFirstStep, {}).ForEach([&](Component& component) {
      // Made in frame 10, it is set aside here and starts in frame 11 at the earliest. Putting it
      // back into the shared list at once would keep the outer loop from ending.
      if (component.birthFrame_ == Time::Frame()) {
        // A component may be waiting twice; the flag lets it start, and be enlisted, only once.
        madeThisFrame.Add(component);
      } else if (!std::exchange(component.started_, true)) {
        Enlist(component);
        component.OnFirstActive();
        component.CatchUpWithScreen();
      }
    });
  }
  // The shared list is empty when the loop ends, so this overwrites nothing.
  lists->awaitingFirstStep = std::move(madeThisFrame);
}

void StepLists::Enlist(Component& component) {
  const ComponentType& type = component.Type();
  if (type.hasFixedUpdate) lists->fixedUpdate.Add(component);
  if (type.hasUpdate) lists->update.Add(component);
  if (type.hasLateUpdate) lists->lateUpdate.Add(component);
  if (type.hasAppPause) lists->appPause.Add(component);
  if (type.hasScreenResized) lists->screenResized.Add(component);
}

void StepLists::RunFixedUpdate() {
  lists->fixedUpdate.ForEach([](Component& component) { component.FixedUpdate(); });
}

void StepLists::RunUpdate() {
  lists->update.ForEach([](Component& component) { component.Update(); });
}

void StepLists::RunLateUpdate() {
  lists->lateUpdate.ForEach([](Component& component) { component.LateUpdate(); });
}

void StepLists::NotifyAppPause(bool paused) {
  lists->appPause.ForEach([paused](Component& component) { component.OnAppPause(paused); });
}

// Hidden ones too, since what is shown may be placed by where they stand.
void StepLists::NotifyScreenResized() {
  // Raised before the walk, so that hooks asking for ScreenChanges get the new count.
  ++lists->screenChanges;
  lists->screenResized.ForEachLive([](Component& component) { component.CatchUpWithScreen(); });
}

int StepLists::ScreenChanges() { return lists->screenChanges; }

}  // namespace grubbin
