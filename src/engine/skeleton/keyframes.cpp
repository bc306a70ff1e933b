/*
 * Parses a line of keys and modifiers, then samples it at a phase from 0 to 1. Parse collects the
 * keys in order, fills in the times left out and checks that they do not go backwards, which the
 * binary search in SampleKeys depends on. Sample applies repeats and delay to the phase, reads the
 * curve there and adds the wave. Lines of words use the same keys, with indices as values and
 * steps between them.
 */
#include "engine/skeleton/keyframes.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace grubbin {
namespace {

// Cannot clash with a written time, since Parse accepts only 0 to 1.
constexpr float kUntimed = -1;

std::optional<Ease> FindEase(std::string_view word) {
  static const std::map<std::string_view, Ease> kEases = {
      {"linear", Ease::Linear}, {"in", Ease::In},           {"out", Ease::Out},  {"back", Ease::Back},
      {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}, {"step", Ease::Step}};
  const auto found = kEases.find(word);
  return found == kEases.end() ? std::nullopt : std::optional(found->second);
}

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::In: return glm::quadraticEaseIn(t);
    case Ease::Out: return glm::quadraticEaseOut(t);
    case Ease::Back: return glm::backEaseOut(t);
    case Ease::Bounce: return glm::bounceEaseOut(t);
    case Ease::Elastic: return glm::elasticEaseOut(t);
    // Holds the previous key's value until the phase reaches the next key.
    case Ease::Step: return 0;
    case Ease::Smooth:
    case Ease::Linear: break;
  }
  return t;
}

// The slopes are changes over the whole span, not per unit of phase, so callers multiply by the
// span first. With both slopes 0, halfway from 0 to 1 gives 0.5.
float Hermite(float from, float fromSlope, float to, float toSlope, float t) {
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * from + t * fromSlope) + t * t * ((1 + 2 * u) * to - u * toSlope);
}

// A digit from 1 to 9 must follow, so a part whose name merely starts with x is still read as a
// word.
bool IsRepeatCount(std::string_view token) {
  return token.size() > 1 && token[0] == 'x' && token[1] >= '1' && token[1] <= '9';
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  for (const auto word : std::views::split(line, ' ')) {
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

float ParseNumber(std::string_view word) {
  const std::optional<float> value = TryParseFloat(word);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not a number", word));
  return *value;
}

Keyframes Keyframes::ParseNumbers(std::string_view line, float neutral) {
  Keyframes result = Parse(line, false);
  result.neutral_ = neutral;
  return result;
}

Keyframes Keyframes::ParseWords(std::string_view line) { return Parse(line, true); }

Keyframes Keyframes::Parse(std::string_view line, bool words) {
  Keyframes result;
  std::optional<Ease> ease;
  for (const std::string_view token : SplitWords(line)) {
    if (result.ReadModifier(token)) continue;
    if (!words && FindEase(token)) {
      ease = FindEase(token);
      continue;
    }
    const size_t at = token.find('@');
    // Steps keep the samples of words at exact indices, which Combine uses to look up a part.
    Key key{.time = kUntimed, .ease = words ? Ease::Step : ease.value_or(Ease::Smooth)};
    ease.reset();
    if (at != std::string_view::npos) {
      key.time = ParseNumber(token.substr(at + 1));
      if (key.time < 0 || key.time > 1) throw std::invalid_argument("a key's time is a fraction from 0 to 1");
    }
    // A repeated word gets an entry of its own: "open shut open" has the values 0, 1 and 2.
    key.value = words ? static_cast<float>(result.words_.size()) : ParseNumber(token.substr(0, at));
    if (words) result.words_.emplace_back(token.substr(0, at));
    result.keys_.push_back(key);
  }
  if (ease) throw std::invalid_argument("an ease stands before the key that it leads to");
  // A swing would move the sample off its index.
  if (words && result.wave_ != 0) throw std::invalid_argument("parts cannot follow a wave");
  // A wave needs no keys, as it can swing around the neutral value.
  if (result.keys_.empty() && result.wave_ == 0) throw std::invalid_argument("there are no keys");
  result.SpreadUntimedKeys(words);
  if (!std::ranges::is_sorted(result.keys_, {}, &Key::time)) throw std::invalid_argument("key times go backwards");
  return result;
}

bool Keyframes::ReadModifier(std::string_view token) {
  // Must be tested before the single '>', which would match it as well.
  if (token.starts_with(">>")) {
    stagger_ = ParseNumber(token.substr(2));
  } else if (token.starts_with('>')) {
    delay_ = ParseNumber(token.substr(1));
  } else if (token.starts_with('~')) {
    wave_ = ParseNumber(token.substr(1));
  } else if (IsRepeatCount(token)) {
    repeats_ = ParseNumber(token.substr(1));
  } else {
    return false;
  }
  return true;
}

// The numbers "0 5 0" get the times 0, 0.5 and 1. The words "a b" get 0 and 0.5, with a copy of b
// at 1. A lone key without a time stays at 0 and holds throughout.
void Keyframes::SpreadUntimedKeys(bool words) {
  if (keys_.empty()) return;
  if (keys_.front().time == kUntimed) keys_.front().time = 0;
  // The last word needs a share of the time to be seen in, where the last number only has to be reached.
  const bool padded = words && keys_.back().time == kUntimed;
  if (padded) keys_.emplace_back(keys_.back());
  if (keys_.back().time == kUntimed) keys_.back().time = 1;

  size_t timed = 0;
  for (size_t next = 1; next < keys_.size(); ++next) {
    if (keys_[next].time == kUntimed) continue;
    for (size_t i = timed + 1; i < next; ++i) {
      const float share = static_cast<float>(i - timed) / static_cast<float>(next - timed);
      // Between times 0 and 0.9, two untimed keys land at 0.3 and 0.6.
      keys_[i].time = std::lerp(keys_[timed].time, keys_[next].time, share);
    }
    timed = next;
  }
}

Keyframes Keyframes::Staggered(int n) const {
  Keyframes result = *this;
  result.delay_ += stagger_ * static_cast<float>(n);
  return result;
}

float Keyframes::Sample(float phase) const {
  // Phase 0.5 with two repeats and a delay of 0.25 gives 0.75. A negative result wraps round, so
  // -0.25 becomes 0.75 as well.
  const float cycles = phase * repeats_ - delay_;
  // At phase 1 a whole number of cycles would wrap to 0 and show the first key. The end is kept as
  // 1 instead, with no swing.
  const bool atEnd = phase >= 1 && glm::fract(cycles) == 0;
  const float local = atEnd ? 1 : glm::fract(cycles);
  const float swing = wave_ == 0 || atEnd ? 0 : wave_ * std::sin(local * kTwoPi);
  return (keys_.empty() ? neutral_ : SampleKeys(local)) + swing;
}

float Keyframes::SampleKeys(float phase) const {
  // Finds the first key later than the phase. Of several keys at one time the last counts, and the
  // span below is always above 0.
  const auto next = static_cast<size_t>(std::ranges::upper_bound(keys_, phase, {}, &Key::time) - keys_.begin());
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;
  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (phase - from.time) / span;
  if (to.ease == Ease::Smooth) return Hermite(from.value, Slope(next - 1) * span, to.value, Slope(next) * span, t);
  return std::lerp(from.value, to.value, Eased(to.ease, t));
}

// The harmonic mean of the slopes on both sides lets a curve flow through a key and never overshoot one.
float Keyframes::Slope(size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return 0;
  const Key& before = keys_[key - 1];
  const Key& here = keys_[key];
  const Key& after = keys_[key + 1];
  // Two keys at one time make a jump, which has no slope and would divide by zero.
  if (before.time == here.time || here.time == after.time) return 0;
  const float in = (here.value - before.value) / (here.time - before.time);
  const float out = (after.value - here.value) / (after.time - here.time);
  // Slopes of 1 and 3 give 1.5. Where the direction turns, or one side is level, the curve is flat
  // at the key.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace grubbin
