#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/base/lists.h"
#include "world/state_machine_engine.h"

// How handlers are found by their names. state_machine_tile_object.h shows the two macros in use.
namespace grubbin::detail {

using HandlerNames = std::initializer_list<std::string_view>;

/// The class in a member pointer's type is the one that declares the member, which tells own from inherited.
template <class Kind, class Declarer, class Result, class SlotResult>
void BindHandler(std::function<SlotResult()>& slot, Kind& kind, Result (Declarer::*handler)(), std::string_view name,
                 HandlerNames inherited) {
  static_assert(std::is_void_v<Result> || std::same_as<Result, SlotResult>, "Only Enter and Exit may be sequences.");
  if (!std::same_as<Declarer, Kind> && !Contains(inherited, name)) return;
  slot = [&kind, handler]() -> SlotResult {
    if constexpr (std::same_as<Result, SlotResult>) {
      return (kind.*handler)();
    } else {
      (kind.*handler)();
      return {};
    }
  };
}

}  // namespace grubbin::detail

// Applies a macro to each of up to 64 arguments.
#define GRUBBIN_FOR_EACH(apply, ...) __VA_OPT__(GRUBBIN_RESCAN(GRUBBIN_FOR_FIRST(apply, __VA_ARGS__)))
#define GRUBBIN_FOR_FIRST(apply, first, ...) \
  apply(first) __VA_OPT__(GRUBBIN_FOR_REST GRUBBIN_PARENTHESES(apply, __VA_ARGS__))
#define GRUBBIN_FOR_REST() GRUBBIN_FOR_FIRST
#define GRUBBIN_PARENTHESES ()
#define GRUBBIN_RESCAN(...) GRUBBIN_RESCAN16(GRUBBIN_RESCAN16(GRUBBIN_RESCAN16(GRUBBIN_RESCAN16(__VA_ARGS__))))
#define GRUBBIN_RESCAN16(...) GRUBBIN_RESCAN4(GRUBBIN_RESCAN4(GRUBBIN_RESCAN4(GRUBBIN_RESCAN4(__VA_ARGS__))))
#define GRUBBIN_RESCAN4(...) GRUBBIN_RESCAN1(GRUBBIN_RESCAN1(GRUBBIN_RESCAN1(GRUBBIN_RESCAN1(__VA_ARGS__))))
#define GRUBBIN_RESCAN1(...) __VA_ARGS__

#define GRUBBIN_BIND_HANDLER(state, event)                                                             \
  if constexpr (requires { &Kind::state##_##event; }) {                                                \
    detail::BindHandler(all.back().event, kind, &Kind::state##_##event, #state "_" #event, inherited); \
  }

#define GRUBBIN_BIND_STATE(state)          \
  all.push_back({decltype(first)::state}); \
  GRUBBIN_BIND_HANDLER(state, Enter)       \
  GRUBBIN_BIND_HANDLER(state, Exit)        \
  GRUBBIN_BIND_HANDLER(state, Update)      \
  GRUBBIN_BIND_HANDLER(state, LateUpdate)  \
  GRUBBIN_BIND_HANDLER(state, FixedUpdate)

// Taking the address makes a misspelt name a compile error.
#define GRUBBIN_INHERITED_HANDLER(handler) \
  (static_cast<void>(&std::remove_pointer_t<decltype(this)>::handler), #handler),

/// Inside a class: declares `enum class Enumeration` with these states, numbered from 0.
#define GRUBBIN_STATES(Enumeration, ...)                                                        \
  enum class Enumeration;                                                                       \
  template <class Kind>                                                                         \
  friend std::vector<StateMapping> MapStates(Enumeration first, [[maybe_unused]] Kind& kind,    \
                                             [[maybe_unused]] detail::HandlerNames inherited) { \
    std::vector<StateMapping> all;                                                              \
    GRUBBIN_FOR_EACH(GRUBBIN_BIND_STATE, __VA_ARGS__)                                           \
    return all;                                                                                 \
  }                                                                                             \
  enum class Enumeration { __VA_ARGS__ }

/// Inside a kind: binds the handlers that it declares itself, and those of its base classes that are listed here.
#define GRUBBIN_BIND_STATES(Enumeration, ...)                                                             \
  StateBinding BindStates() override {                                                                    \
    return {typeid(decltype(*this)),                                                                      \
            MapStates(Enumeration{}, *this, {GRUBBIN_FOR_EACH(GRUBBIN_INHERITED_HANDLER, __VA_ARGS__)})}; \
  }                                                                                                       \
  static_assert(std::is_enum_v<Enumeration>)
