/*
 * Collects stateless helpers for easing values, testing directions and movement, and converting
 * text. Most results depend on the arguments alone; the exceptions use the random generator, the
 * clock or the fixed frame time.
 */
#include "core/globals.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace grubbin::Globals {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

float FloatInterpolation(float value, float target, float speed) {
  // Covers a share of the remaining gap per call, so it slows near the target. With speed *
  // kFrameTime at 0.1, going from 0 to 10 gives 1, then 1.9. A share above 1 would overshoot, and
  // the check below then returns the target.
  const float next = value + (target - value) * speed * kFrameTime;
  const bool passed = (value > target && next < target) || (value < target && next > target);
  return passed ? target : next;
}

float EaseInOutSine(float start, float end, float t) { return Lerp(start, end, -0.5f * (std::cos(kPi * t) - 1)); }

float RandomFromTheRange(Vec2 range) { return Random::Range(range.x, range.y); }

Vec2 GetAlignedDirection(Vec2 direction, bool withDiagonal) {
  const float step = withDiagonal ? 45 : 90;
  // Shifted by 180 so that the angle is not negative, since fmod would otherwise return a negative
  // rest. For 80 degrees with diagonals: 260, rest 35, below 45; the upper neighbour is only 10
  // away, so the result is 90. An exact tie goes to the lower angle.
  const float angle = Degrees(AngleOf(direction)) + 180;
  const float rest = std::fmod(angle, step);
  const float below = angle - rest - 180;
  return DirectionOf(Radians(step - rest < rest ? below + step : below));
}

bool IsPointInsideEllipse(Vec2 point, Vec2 centre, float rx) {
  // Scales the ellipse to a unit circle, which lets the squared length be compared with 1 without
  // a root. The edge counts as inside.
  const Vec2 scaled = (point - centre) / Vec2(rx, kEllipseFlattening * rx);
  return Dot(scaled, scaled) <= 1;
}

bool WillMoveCrossTheTarget(Vec2 position, Vec2 move, Vec2 target, float step) {
  constexpr float kShortestMove = 0.001f;
  const float length = Length(move);
  // A step of zero would never reach the end of the move, and a move this short has no dependable
  // direction to divide by.
  if (!(length >= kShortestMove && step > 0)) return false;
  // Samples the path one step apart. A move of 1 with step 0.4 is tested at 0.4, 0.8 and 1.2, so
  // the last sample can lie beyond the end.
  for (int k = 1;; ++k) {
    const float walked = static_cast<float>(k) * step;
    if (Distance(position + move / length * walked, target) <= step) return true;
    if (walked >= length) return false;
  }
}

void SetDirectionName(Vec2 direction, std::string& name) {
  constexpr float kThreshold = 0.25f;
  if (name.empty()) name = "left";
  const Vec2 size = glm::abs(direction);
  if (size.x > size.y) {
    // Below the threshold the old name stays, so a stick near its centre does not flip the facing.
    // Equal sizes count as vertical: (0.5, 0.5) gives up.
    if (size.x > kThreshold) name = direction.x < 0 ? "left" : "right";
  } else if (size.y > kThreshold) {
    name = direction.y < 0 ? "down" : "up";
  }
}

Vec2 GetTutorialHandLocalPosition(float direction) {
  constexpr float kReach = 0.1f;
  constexpr float kTempo = 6.4f;
  return {0, direction * kReach * std::abs(std::sin(kTempo * Time::Now()))};
}

float ParseFloat(std::string_view text) {
  constexpr float kMalformed = std::numeric_limits<float>::quiet_NaN();
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return kMalformed;

  float sum = 0;
  float weight = 1;
  bool afterPoint = false;
  for (const char c : text) {
    const auto digit = static_cast<float>(c - '0');
    if (IsDigit(c)) {
      // Whole digits shift the sum, while later digits shrink the weight first: -12,5 goes 1, 12,
      // 12.5 and is negated at the end.
      sum = afterPoint ? sum + digit * (weight *= 0.1f) : sum * 10 + digit;
    } else if ((c != '.' && c != ',') || std::exchange(afterPoint, true)) {
      return kMalformed;
    }
  }
  return negative ? -sum : sum;
}

std::string Float2String(float value) {
  const std::string text = fmt::format("{:.3f}", value);
  // A small negative such as -0.0004 rounds to a zero with a sign, which is dropped here.
  return text == "-0.000" ? "0.000" : text;
}

std::string GetOnlyDigits(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
  return digits;
}

std::string ListToString(std::span<const std::string> list) { return Join(list, ":"); }

std::string UrlString(std::string_view url) {
  constexpr std::string_view kHarmless = "-_.~";
  std::string escaped;
  for (const char c : url) {
    const bool plain = IsLetter(c) || IsDigit(c) || kHarmless.find(c) != std::string_view::npos;
    // The cast keeps bytes above 127 positive, so each byte of a UTF-8 letter becomes two hex
    // digits. A slash is escaped too, as %2F, so this suits a part of a URL and not a whole one.
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace grubbin::Globals
