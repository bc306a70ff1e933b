#pragma once

#include <span>
#include <vector>

namespace grubbin {

/// Held by a component to be on its class's list of those that take part in drawing, so that a frame need not walk the
/// scene. Joining and leaving cost the same for any length of list; the order is arbitrary.
template <typename T>
class Roster {
 public:
  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() { Leave(); }

  static std::span<T* const> Members() { return GetList().members; }

  void Join(T& member) {
    if (IsListed()) return;
    List& list = GetList();
    index_ = list.members.size();
    list.members.push_back(&member);
    list.entries.push_back(this);
  }

  void Leave() {
    if (!IsListed()) return;
    List& list = GetList();
    list.members[index_] = list.members.back();
    list.entries[index_] = list.entries.back();
    list.entries[index_]->index_ = index_;
    list.members.pop_back();
    list.entries.pop_back();
    index_ = kUnlisted;
  }

  bool IsListed() const { return index_ != kUnlisted; }

 private:
  static constexpr std::size_t kUnlisted = -1;

  struct List {
    std::vector<T*> members;
    std::vector<Roster*> entries;
  };

  static List& GetList() {
    static List list;
    return list;
  }

  std::size_t index_ = kUnlisted;
};

}  // namespace grubbin
