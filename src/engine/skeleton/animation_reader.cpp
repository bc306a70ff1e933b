/*
 * Builds animations from data entries, bound to the bones of one rig. A text or list names earlier
 * animations to copy and layer, while a map is read setting by setting and line by line. ReadLine
 * parses the keys and Bind makes one channel for each bone that fits the pattern. The order of
 * channels matters for parts, where a later channel wins, so whatever should give way is put in
 * front.
 */
#include "engine/skeleton/animation_reader.h"

#include <fnmatch.h>

#include "engine/base/lists.h"
#include "engine/resources/data.h"

namespace grubbin {
namespace {

constexpr std::array<std::string_view, 9> kSettings = {"from", "with",   "view", "length",  "speed",
                                                       "add",  "events", "keep", "strength"};

// Mirroring is not in the table, as it comes from the layer word "mirror". The lookup relies on
// Fail not returning, since the iterator is used right after it.
BoneProperty PropertyOf(const Data& line, std::string_view name) {
  using enum BoneProperty;
  static const std::map<std::string_view, BoneProperty> kProperties = {
      {"x", X},           {"y", Y},         {"rot", Rotation}, {"sx", ScaleX}, {"sy", ScaleY},
      {"squash", Squash}, {"scale", Scale}, {"alpha", Alpha},  {"part", Part}};
  const auto found = kProperties.find(name);
  if (found == kProperties.end()) {
    line.Fail(fmt::format("must be one of {}, or a bone followed by .{}", fmt::join(kSettings, ", "),
                          fmt::join(std::views::keys(kProperties), " .")));
  }
  return found->second;
}

// A variant that the bone lacks leaves it as it is.
int PartOf(const Rig::Bone& bone, const std::string& word) {
  if (word == "none") return kNoPart;
  const auto found = std::ranges::find(bone.variants, word);
  // For the variants open and shut, "shut" gives 2. Zero stays free to mean no change, which is
  // also what "_" gives when no variant has that name.
  return found == bone.variants.end() ? kPlainPart : static_cast<int>(found - bone.variants.begin()) + 1;
}

std::vector<AnimationEvent> ReadEvents(const Data& data) {
  std::vector<AnimationEvent> events;
  for (const std::string& word : WordsOf(data)) {
    const size_t at = word.find('@');
    // A word without '@' gets -1 and so fails the same range check as a time that is out of
    // bounds.
    const float time = at == std::string::npos ? -1 : ParseNumber(std::string_view(word).substr(at + 1));
    if (time < 0 || time > 1) data.Fail("an event is a name and a fraction of the length, such as hit@.4");
    events.push_back({word.substr(0, at), time});
  }
  return events;
}

// Appearing and fading must still go all the way.
void Strengthen(Animation& animation, float factor) {
  for (AnimationChannel& channel : animation.channels) {
    // Relies on the order of the enum: X to Squash are weakened or strengthened, while Scale,
    // Alpha, Mirror and Part keep their strength.
    if (channel.property < BoneProperty::Scale) channel.strength *= factor;
  }
}

// The channels of one line have different bones, so a line does not erase what it has just added.
void Replace(Animation& animation, const std::vector<AnimationChannel>& channels) {
  for (const AnimationChannel& channel : channels) {
    std::erase_if(animation.channels, [&](const AnimationChannel& other) {
      return other.bone == channel.bone && other.property == channel.property;
    });
    animation.channels.push_back(channel);
  }
}

void Prepend(Animation& animation, const std::vector<AnimationChannel>& channels) {
  animation.channels.insert(animation.channels.begin(), channels.begin(), channels.end());
}

}  // namespace

std::vector<std::string> WordsOf(const Data& data) {
  std::vector<std::string> words;
  if (data.IsList()) {
    for (const Data& item : data.Items()) words.push_back(item.AsText());
  } else {
    for (const std::string_view word : SplitWords(data.AsText())) words.emplace_back(word);
  }
  return words;
}

float PositiveNumber(const Data& data) {
  const float number = data.AsFloat();
  if (number <= 0) data.Fail("must be above 0");
  return number;
}

Animation AnimationReader::Read(const Data& entry) const {
  Animation animation = entry.IsScalar() || entry.IsList() ? ReadShorthand(entry) : ReadInFull(entry);
  animation.name = entry.Key();
  return animation;
}

Animation AnimationReader::ReadShorthand(const Data& entry) const {
  const std::vector<std::string> names = WordsOf(entry);
  if (names.empty()) entry.Fail("names no animation");
  // The first name gives the length, events and flags; the others lend only their channels.
  Animation animation = Earlier(names.front(), entry);
  LayUnder(animation, std::span(names).subspan(1), entry);
  return animation;
}

Animation AnimationReader::ReadInFull(const Data& entry) const {
  Animation animation;
  if (const Data* from = entry.Find("from")) animation = Earlier(from->AsText(), *from);
  if (const Data* length = entry.Find("length")) {
    // With a length of 2 over an inherited 0.5, all periods grow by 4, so channels keep their pace
    // relative to the whole. The length is then set outright, which removes the rounding of the
    // division.
    animation.Stretch(PositiveNumber(*length) / animation.length);
    animation.length = length->AsFloat();
  }
  // Comes before the lines are read, so it acts on inherited movement and leaves the lines of this
  // entry as written.
  if (const Data* strength = entry.Find("strength")) Strengthen(animation, strength->AsFloat());

  for (const Data& line : entry.Entries()) {
    if (Contains(kSettings, line.Key())) continue;
    const size_t dot = line.Key().rfind('.');
    // The last dot divides the key: "arm.rot" is the pattern "arm" and the property "rot". Without
    // a dot the name is empty, which PropertyOf refuses.
    const BoneProperty property = PropertyOf(line, dot == std::string::npos ? "" : line.Key().substr(dot + 1));
    Replace(animation, ReadLine(line, line.Key().substr(0, dot), property, animation.length));
  }

  // The view goes in front of the channels so far, so a part named by a line of its own overrides
  // it.
  if (const Data* view = entry.Find("view")) {
    Prepend(animation, ReadLine(*view, "*", BoneProperty::Part, animation.length));
  }
  if (const Data* with = entry.Find("with")) LayUnder(animation, WordsOf(*with), *with);
  // Follows the layers so that they speed up too: a speed of 2 stretches by 0.5, halving the
  // length and the period of each channel.
  if (const Data* speed = entry.Find("speed")) animation.Stretch(1 / PositiveNumber(*speed));
  // Replaces inherited events as a whole instead of adding to them.
  if (const Data* events = entry.Find("events")) animation.events = ReadEvents(*events);
  if (const Data* add = entry.Find("add")) animation.additive = add->AsBool();
  if (const Data* keep = entry.Find("keep")) animation.keep = keep->AsBool();
  return animation;
}

const Animation& AnimationReader::Earlier(const std::string& name, const Data& where) const {
  const Animation* animation = rig_.FindAnimation(name);
  if (!animation) where.Fail(fmt::format("there is no animation '{}' above this one or in a set that is used", name));
  return *animation;
}

void AnimationReader::LayUnder(Animation& animation, std::span<const std::string> layers, const Data& where) const {
  // Each layer goes in front of the one before, so with layers a and b, the parts of a win over
  // those of b.
  for (const std::string& name : layers) {
    if (name == "mirror") {
      // The factor -1 on the root multiplies with other mirroring, so two such layers cancel out.
      Prepend(animation, Bind(Keyframes::ParseNumbers("-1", 1), "root", BoneProperty::Mirror, animation.length));
    } else {
      Prepend(animation, Earlier(name, where).channels);
    }
  }
}

AnimationReader::Channels AnimationReader::ReadLine(const Data& line, const std::string& pattern, BoneProperty property,
                                                    float period) const {
  Keyframes keys;
  try {
    keys = property == BoneProperty::Part ? Keyframes::ParseWords(line.AsText())
                                          : Keyframes::ParseNumbers(line.AsText(), NeutralValue(property));
  } catch (const std::invalid_argument& error) {
    // The parser knows nothing of the file, so its message is passed on through the line at fault.
    line.Fail(error.what());
  }
  Channels channels = Bind(keys, pattern, property, period);
  if (absent_ == AbsentBones::AreSkipped) return channels;

  // The parts of a channel run parallel to the words of the keys, so one index serves both. It is
  // enough that one of the matching bones has the variant.
  for (size_t word = 0; word < keys.Words().size(); ++word) {
    const auto shows = [word](const AnimationChannel& channel) { return channel.parts[word] != kPlainPart; };
    if (keys.Words()[word] != "_" && std::ranges::none_of(channels, shows)) {
      line.Fail(fmt::format("the drawing has no group '{}.{}'", pattern, keys.Words()[word]));
    }
  }
  // Tested after the words, so a line of parts that fits no bone is reported by its missing group
  // instead.
  if (channels.empty()) line.Fail(fmt::format("there is no bone '{}'", pattern));
  return channels;
}

AnimationReader::Channels AnimationReader::Bind(const Keyframes& keys, const std::string& pattern,
                                                BoneProperty property, float period) const {
  const bool namesParts = std::ranges::any_of(keys.Words(), [](const std::string& word) { return word != "_"; });
  Channels channels;
  for (int bone = 0; bone < std::ssize(rig_.bones); ++bone) {
    if (fnmatch(pattern.c_str(), rig_.bones[bone].name.c_str(), 0) != 0) continue;
    std::vector<int> parts;
    for (const std::string& word : keys.Words()) parts.push_back(PartOf(rig_.bones[bone], word));
    // A bone that has none of the named variants gets no channel. A line of nothing but "_" names
    // no parts and is still bound, and "none" counts as a part, so it can hide bones without
    // variants.
    if (namesParts && std::ranges::count(parts, kPlainPart) == std::ssize(parts)) continue;
    channels.push_back({.bone = bone,
                        .property = property,
                        .keys = keys.Staggered(static_cast<int>(channels.size())),
                        .period = period,
                        .parts = std::move(parts)});
  }
  return channels;
}

}  // namespace grubbin
