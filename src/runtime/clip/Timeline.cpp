/*
 * Parses the frame sets, labels, keyframes and state changes written in a clip's attributes, and
 * computes the pose between keyframes. Texts are split into words, which are looked up in the
 * tables below; an unknown word throws an error that quotes it. The same property table serves
 * parsing and interpolation, so a property added there takes part in both.
 */
#include "runtime/clip/Timeline.h"

#include <cmath>

#include "runtime/Error.h"
#include "runtime/clip/Words.h"

namespace rt {

namespace {

// Keeps a mistyped range from filling a set with an enormous number of frames.
constexpr int MOST_FRAMES = 10'000;

using Ease = double (*)(double);

// Each takes the share of time passed, 0 to 1, to the share of the change made. "back" overshoots:
// halfway it is already at about 1.09. "hold" stays at 0, so the pose jumps when the next key's
// frame is reached.
const std::map<std::string_view, Ease> EASES{
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"inout", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"hold", [](double) { return 0.0; }},
};

// A multimap, since "scale" sets two fields at once.
const std::multimap<std::string_view, double Pose::*> PROPERTIES{
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"rotate", &Pose::rotation},
    {"alpha", &Pose::alpha},
};

const std::map<std::string_view, StateChange::Kind> CHANGES{
    {"show", StateChange::Kind::SHOW},   {"hide", StateChange::Kind::HIDE},
    {"frame", StateChange::Kind::FRAME}, {"x", StateChange::Kind::X},
    {"y", StateChange::Kind::Y},         {"rotate", StateChange::Kind::ROTATE},
};

[[noreturn]] void failAt(std::string_view word) {
  throw Error("\"" + std::string(word) + "\" is not understood");
}

int toFrame(std::string_view text) {
  const double frame = toNumber(text);
  // Checked before the cast, which is undefined for a double that no int can hold. A fraction is
  // dropped.
  if (frame < 1 || frame > MOST_FRAMES) failAt(text);
  return static_cast<int>(frame);
}

/// The number after the word at `index`, which moves on to it.
double valueAfter(const std::vector<std::string_view>& words, std::size_t& index) {
  if (++index == words.size()) failAt(words.back());
  return toNumber(words[index]);
}

}  // namespace

FrameSet parseFrames(std::string_view text) {
  FrameSet frames;
  for (const auto range : splitWords(text)) {
    const auto dash = range.find('-');
    const int first = toFrame(range.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : toFrame(range.substr(dash + 1));
    // "3-5" adds 3, 4 and 5; a range that runs backwards adds nothing.
    for (int frame = first; frame <= last; ++frame) frames.insert(frame);
  }
  return frames;
}

std::map<int, std::string> parseLabels(std::string_view text) {
  std::map<int, std::string> labels;
  for (const auto entry : splitWords(text)) {
    const auto colon = entry.find(':');
    if (colon == std::string_view::npos) failAt(entry);
    // Keyed by frame, so a later label on the same frame replaces the earlier one.
    labels[toFrame(entry.substr(colon + 1))] = entry.substr(0, colon);
  }
  return labels;
}

Keyframes Keyframes::parse(std::string_view text) {
  Keyframes keyframes;
  // Carried from entry to entry in the order written, so a key need name only what changes: in "1:
  // x 5; 3: alpha 0" the key at 3 still has x 5.
  Pose pose;
  for (const auto entry : splitWords(text, ";")) {
    const auto words = splitWords(entry, " \t\r\n,:");
    if (words.empty()) continue;
    // Linear unless the entry names an ease, which is not carried on.
    Ease ease = [](double t) { return t; };
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (EASES.contains(words[i])) {
        ease = EASES.at(words[i]);
        continue;
      }
      const auto [first, last] = PROPERTIES.equal_range(words[i]);
      if (first == last) failAt(words[i]);
      const double value = valueAfter(words, i);
      for (auto property = first; property != last; ++property) pose.*property->second = value;
    }
    keyframes.keys_[toFrame(words.front())] = {pose, ease};
  }
  return keyframes;
}

Pose Keyframes::at(int frame) const {
  if (empty()) return {};
  const auto next = keys_.upper_bound(frame);
  if (next == keys_.begin()) return next->second.pose;
  const auto& [fromFrame, from] = *std::prev(next);
  if (next == keys_.end() || fromFrame == frame) return from.pose;
  // The ease belongs to the key being approached. With "2: alpha 0; 10: alpha 1 out", frame 6 is
  // 4/8 of the way, "out" makes that 0.75, and so is the alpha.
  const double share = next->second.ease(static_cast<double>(frame - fromFrame) / (next->first - fromFrame));
  Pose pose;
  for (const auto& [word, property] : PROPERTIES) {
    // Angles are plain numbers here: from 350 to 10 the turn goes back through 180. "scale"
    // repeats work on two fields with the same result.
    pose.*property = std::lerp(from.pose.*property, next->second.pose.*property, share);
  }
  return pose;
}

std::vector<StateChange> parseState(std::string_view text) {
  std::vector<StateChange> changes;
  for (const auto entry : splitWords(text, ";")) {
    const auto words = splitWords(entry);
    // A first word that is no change is taken for the path, and the entry's changes all get it:
    // "_lidMC frame 2 y -10" gives two. A misspelt "fram 3" therefore fails at "3", not at "fram".
    const bool named = !words.empty() && !CHANGES.contains(words.front());
    for (std::size_t i = named ? 1 : 0; i < words.size(); ++i) {
      if (!CHANGES.contains(words[i])) failAt(words[i]);
      StateChange change{std::string(named ? words.front() : ""), CHANGES.at(words[i])};
      if (change.kind != StateChange::Kind::SHOW && change.kind != StateChange::Kind::HIDE) {
        change.value = valueAfter(words, i);
      }
      changes.push_back(std::move(change));
    }
  }
  return changes;
}

}  // namespace rt
