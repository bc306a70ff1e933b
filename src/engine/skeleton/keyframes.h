#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

/// How a value travels into a key.
enum class Ease { Smooth, Linear, In, Out, Back, Bounce, Elastic, Step };

/// One line of an animation, such as "0 out -12@.3 bounce 0" or "~5 x2 >.25", as a function of the phase from 0 to 1.
/// docs/figures.md has the grammar.
class Keyframes {
 public:
  /// These throw std::invalid_argument with a message for the author. A wave swings around `neutral`.
  static Keyframes ParseNumbers(std::string_view line, float neutral);
  /// The value of each key is the index of its word in Words().
  static Keyframes ParseWords(std::string_view line);

  float Sample(float phase) const;
  /// The line as played by the n-th of the bones that one pattern names.
  Keyframes Staggered(int n) const;
  const std::vector<std::string>& Words() const { return words_; }

 private:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
  };

  static Keyframes Parse(std::string_view line, bool words);
  bool ReadModifier(std::string_view token);
  void SpreadUntimedKeys(bool words);
  float SampleKeys(float phase) const;
  float Slope(size_t key) const;

  std::vector<Key> keys_;
  std::vector<std::string> words_;
  float neutral_ = 0;
  float wave_ = 0;
  float repeats_ = 1;
  float delay_ = 0;
  float stagger_ = 0;
};

std::vector<std::string_view> SplitWords(std::string_view line);
/// Throws std::invalid_argument unless the whole word is a finite number.
float ParseNumber(std::string_view word);

}  // namespace grubbin
