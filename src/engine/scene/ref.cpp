/*
 * Backs the weak handles with one table of generation numbers. A new object takes a free slot and
 * remembers that slot's generation; retiring the object raises the number, so every handle that
 * holds the old one reads as empty at once. The slot then goes back on the free list.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/names.h"

namespace grubbin {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

struct SlotTable {
  std::vector<std::uint32_t> generations{kFirstGeneration};
  std::vector<std::uint32_t> freeSlots;
};

// Never freed: objects with static storage may still ask it while the process exits.
SlotTable& Slots() {
  static SlotTable& table = *new SlotTable;
  return table;
}

}  // namespace

constinit const std::uint32_t* detail::Lifeline::generations = &kFirstGeneration;

void detail::ThrowEmptyRef(const char* signature) {
  throw std::logic_error(fmt::format("use of an empty Ref<{}>", LastNameIn(signature)));
}

Object::Object() {
  SlotTable& table = Slots();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(kFirstGeneration);
    // Growing the vector may move its storage, and handles read the generations through this
    // pointer.
    detail::Lifeline::generations = table.generations.data();
  }
  const std::uint32_t slot = table.freeSlots.back();
  table.freeSlots.pop_back();
  lifeline_ = {slot, table.generations[slot]};
}

Object::~Object() { Retire(); }

// The destructor may call this on an object already retired, whose slot may by then belong to
// another.
void Object::Retire() {
  if (!IsAlive()) return;
  ++Slots().generations[lifeline_.slot];
  Slots().freeSlots.push_back(lifeline_.slot);
}

}  // namespace grubbin
