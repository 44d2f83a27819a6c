/*
 * Turns a script of one command per line into moves of a `Player`. `parse` splits the text into
 * numbered lines of words, `run` looks up the first word in COMMANDS, checks the number of words
 * and calls the action, and `play` adds the line to the message of whatever is thrown. Words are
 * checked by the actions themselves, so a mistake in a late line shows up only when the play gets
 * there. `playStage` wraps the script in the routine that enters and finishes a stage.
 */
#include "walkthrough/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace quonta::walkthrough {
namespace {

using Words = std::vector<std::string>;

constexpr int SWIPE_FRAMES = 3;
constexpr std::size_t MANY = 1000;

// `number` counts from 1 in the script as written, and `text` is the command without its comment,
// for messages.
struct Line {
  int number;
  std::string text;
  Words words;
};

// The limits count the words after the command's name, without a repeat such as "x3". Actions rely
// on them and index their words without checking.
struct Command {
  std::size_t fewestWords, mostWords;
  void (*run)(Player&, const Words&);
};

void check(bool holds, const std::string& otherwise) {
  if (!holds) throw Failure(otherwise);
}

std::optional<int> toInt(std::string_view word) {
  int value = 0;
  // The whole word must be used up: "12" and "-5" are numbers, while "12a", "+5" and an empty word
  // are not.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

int number(const std::string& word) {
  check(toInt(word).has_value(), word + " is not a whole number");
  return *toInt(word);
}

int itemNo(const std::string& word) {
  check(word.starts_with("item"), "write an item as item1, item2 or item3");
  return number(word.substr(4));
}

// Replaces the first '#' only, so "_key#MC" with "3" becomes "_key3MC".
std::string numbered(std::string pattern, const std::string& number) {
  const std::size_t at = pattern.find('#');
  check(at != std::string::npos, pattern + " has no # for the number");
  return pattern.replace(at, 1, number);
}

/// "_key#MC 1 2" stands for "_key1MC _key2MC".
Words places(const Words& words) {
  if (words[0].find('#') == std::string::npos) return words;
  check(words.size() > 1, words[0] + " needs numbers after it");
  Words expanded;
  for (std::size_t i = 1; i < words.size(); ++i) expanded.push_back(numbered(words[0], words[i]));
  return expanded;
}

void talk(Player& player, const Words& words) {
  const std::string running = player.scene().getScenarioTag();
  // Naming the block is optional. If it is named, a script that has got out of step with the game
  // stops here, before the talk is read away.
  check(words.empty() || words[0] == running, "the running talk is \"" + running + "\"");
  player.talk();
}

void tap(Player& player, const Words& words) {
  for (const std::string& place : places(words)) player.tap(place);
}

void hold(Player& player, const Words& words) {
  player.hand.hold(player.reach(words[0]), number(words[1]));
  player.settle();
}

void swipe(Player& player, const Words& words) {
  const rt::Point from = player.reach(words[0]);
  const rt::Point by{1.0 * number(words[1]), 1.0 * number(words[2])};
  player.hand.swipe(from, from + by, words.size() > 3 ? std::max(1, number(words[3])) : SWIPE_FRAMES);
  player.settle();
}

void trace(Player& player, const Words& words) {
  std::vector<rt::Point> points;
  for (const std::string& place : places(words)) {
    // Only the first point is pressed and must be reachable. The finger is already down at the
    // others, so they may be covered or hidden.
    points.push_back(points.empty() ? player.reach(place) : player.locate(place));
  }
  player.hand.trace(points);
  player.settle();
}

void turn(Player& player, const Words& words) {
  const rt::Point from = player.reach(words[0]);
  // Without a third word the object turns about its own origin. The offset is cut off the name for
  // that: "_dial@30,0" is held at 30,0 but turned about "_dial".
  const rt::Point center = words.size() > 2
                               ? player.locate(words[2])
                               : player.named(words[0].substr(0, words[0].find('@'))).localToGlobal();
  // A circle needs a radius; from the pivot itself the stroke would go nowhere.
  check(rt::distance(from, center) >= 1, "the finger is on the pivot; name a point beside it with NAME@x,y");
  player.hand.circle(from, center, number(words[1]));
  player.settle();
}

void look(Player& player, const Words& words) {
  // The result of the drag is not looked at, because the pop-up checked below tells whether the
  // item was really opened.
  player.drag(itemNo(words[0]), "_mushiMeganeMC");
  const auto& itemPop = player.scene().child<ItemPop>("_itemPop");
  check(itemPop.getStat() && itemPop.getItemNo() == itemNo(words[0]), "the item pop-up does not show it");
}

double property(const rt::DisplayObject& object, const std::string& name) {
  if (name == "x") return object.x;
  if (name == "y") return object.y;
  // Brings the angle into 0 to 359: -90 becomes 270. Rounding comes first, so that 359.7 becomes
  // 360 and then 0.
  if (name == "rotation") return std::fmod(std::fmod(std::round(object.rotation), 360) + 360, 360);
  const auto* clip = dynamic_cast<const rt::Clip*>(&object);
  check(name == "frame" && clip, "it has no " + name);
  return clip->currentFrame();
}

void expect(Player& player, const Words& words) {
  const std::string& subject = words[0];
  if (words.size() == 1) {
    check(subject == "solved" || subject == "unsolved", "expect what of " + subject + "?");
    // A stage without a box counts as unsolved.
    const bool solved = player.box() && player.box()->isSolved();
    return check(solved == (subject == "solved"), solved ? "it is solved" : "it is not solved");
  }
  const std::string& state = words[1];
  if (words.size() == 3) {
    // Positions are rounded to whole numbers, as a script can only write whole numbers: 99.6
    // matches 100.
    const long value = std::lround(property(player.named(subject), state));
    check(value == number(words[2]), "it is " + std::to_string(value));
  } else if (state == "held" || state == "gone") {
    check((player.slotOf(itemNo(subject)) != nullptr) == (state == "held"), "it is not " + state);
  } else {
    check(state == "shown" || state == "hidden",
          "expect held, gone, shown, hidden, or a property and its value");
    check(player.named(subject).isShown() == (state == "shown"), "it is not " + state);
  }
}

// clang-format off
const std::map<std::string, Command> COMMANDS{
    {"talk", {0, 1, talk}},
    {"ask", {0, 1, [](Player& p, const Words& w) { p.ask(w.empty() ? 1 : number(w[0])); }}},
    {"open", {0, 0, [](Player& p, const Words&) { p.tap("_sagyoBtn"); }}},
    {"close", {0, 0, [](Player& p, const Words&) { p.close(); }}},
    {"reset", {0, 0, [](Player& p, const Words&) { p.tap("_hakoPop._dialogMC._resetBtn"); }}},
    {"tap", {1, MANY, tap}},
    {"hold", {2, 2, hold}},
    {"swipe", {3, 4, swipe}},
    {"trace", {2, MANY, trace}},
    {"turn", {2, 3, turn}},
    {"look", {1, 1, look}},
    {"drag", {2, 2, [](Player& p, const Words& w) { check(p.drag(itemNo(w[0]), w[1]), "it is refused"); }}},
    {"refuse", {2, 2, [](Player& p, const Words& w) { check(!p.drag(itemNo(w[0]), w[1]), "it is taken"); }}},
    {"wrong", {0, 0, [](Player& p, const Words&) { check(!p.answer(), "the box opens"); }}},
    {"answer", {0, 0, [](Player& p, const Words&) { check(p.answer(), "the box shakes and stays shut"); }}},
    {"wait", {1, 1, [](Player& p, const Words& w) { p.wait(number(w[0])); }}},
    {"shot", {1, 1, [](Player& p, const Words& w) { p.shot(w[0]); }}},
    {"expect", {1, 3, expect}},
};
// clang-format on

/// The lines with a command. A comment starts with a word that begins with '#'.
std::vector<Line> parse(std::string_view script) {
  std::vector<Line> lines;
  std::istringstream stream{std::string(script)};
  std::string text;
  for (int lineNo = 1; std::getline(stream, text); ++lineNo) {
    Line line{lineNo};
    std::istringstream words(text);
    // Only a '#' at the start of a word begins a comment, so the one in "_key#MC" is kept.
    for (std::string word; words >> word && !word.starts_with('#');) {
      line.text += (line.words.empty() ? "" : " ") + word;
      line.words.push_back(word);
    }
    // Blank lines and pure comments are dropped but have been counted, so the numbers still fit
    // the script.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

void run(Player& player, Words words) {
  const auto command = COMMANDS.find(words.front());
  check(command != COMMANDS.end(), "there is no such command");
  words.erase(words.begin());

  // In "tap _okBtn x3" the last word asks for three runs. A word such as "xylo" gives no number
  // and stays an ordinary word. The repeat is taken off before the words are counted against the
  // limits.
  const auto repeats =
      !words.empty() && words.back()[0] == 'x' ? toInt(words.back().substr(1)) : std::nullopt;
  if (repeats) words.pop_back();
  const auto [fewest, most, action] = command->second;
  check(words.size() >= fewest && words.size() <= most, "wrong number of words");
  // Places are looked up anew in each run, so a repeated command follows objects that have moved.
  for (int i = 0; i < repeats.value_or(1); ++i) action(player, words);
}

void play(Player& player, std::span<const Line> lines) {
  for (const Line& line : lines) {
    try {
      run(player, line.words);
    } catch (const std::exception& error) {
      // Failures of the player and errors of the library alike leave here as a `Failure` that
      // names the line.
      throw Failure("line " + std::to_string(line.number) + ": " + line.text + ": " + error.what());
    }
  }
}

}  // namespace

void playCommands(Player& player, std::string_view script) { play(player, parse(script)); }

void playPuzzle(Player& player, std::string_view script) {
  const std::vector<Line> lines = parse(script);
  // The hints are read between the opening talk and the puzzle. A script that begins with "talk"
  // reads that talk itself and may check its block; otherwise it is read here. The first line is
  // then left out of the second part, so it is not played twice.
  const std::size_t opening = !lines.empty() && lines.front().words.front() == "talk" ? 1 : 0;
  if (opening == 0) player.talk();
  play(player, std::span(lines).first(opening));
  player.readHints();
  play(player, std::span(lines).subspan(opening));
}

void playStage(Player& player, int stageNo, std::string_view script) {
  player.enterStage(stageNo);
  playPuzzle(player, script);
  // Waits for a solved box, so a script that leaves the puzzle unsolved fails here.
  player.finishStage();
}

}  // namespace quonta::walkthrough
