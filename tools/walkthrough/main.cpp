// Plays walkthroughs without a window, and says for each stage "ok" or where a player would be stuck.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace {

using namespace quonta::walkthrough;

// The initial values are the defaults: CLI11 writes into a field only when its option is given.
// `device` is the exception, since main fills it after parsing.
struct Options {
  std::vector<std::string> tags;
  std::string scripts = SOURCE_DIR "/tests/walkthroughs";
  std::string package = rt::programFolder();
  std::string shots;
  bool everyLine = false;
  rt::Device device;
};

// A folder that cannot be opened yields an empty list instead of an exception, and main turns an
// empty list into exit code 1.
std::vector<std::string> allTags(const std::string& folder) {
  std::vector<std::string> tags;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    // The tag is the bare file name, `intro` for `intro.txt`; play() puts the folder and `.txt`
    // back on.
    if (entry.path().extension() == ".txt") tags.push_back(entry.path().stem());
  }
  // Directory iteration has no specified order, so sorting keeps the report the same from run to
  // run.
  std::ranges::sort(tags);
  return tags;
}

void play(const std::string& tag, const Options& options) {
  const std::string path = options.scripts + "/" + tag + ".txt";
  const std::optional<std::string> script = rt::readFile(path);
  if (!script) throw Failure("cannot read " + path);

  Game game(options.package, options.device);
  const int stageNo = game.stageNoOf(tag);
  // The tutorial is played as a new player meets it.
  if (stageNo > 1) game.prepareSave(stageNo);
  Player player(game.headless, game.main);
  if (!options.shots.empty()) player.shootInto(options.shots + "/" + tag);
  if (options.everyLine) player.shootEveryLine();
  try {
    playStage(player, stageNo, *script);
  } catch (const Failure&) {
    // The picture has to be taken here, while `game` and `player` still exist; rethrowing then
    // leaves the message to report().
    player.shot("failed");
    throw;
  }
}

// Catching here keeps one stuck stage from ending the run.
bool report(const std::string& tag, const Options& options) {
  try {
    play(tag, options);
    std::cout << tag << " ok" << std::endl;
    return true;
  } catch (const std::exception& error) {
    std::cout << tag << " FAILED " << error.what() << std::endl;
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The keys serve both the --device check and the lookup after parsing, so the default "desktop"
  // must stay one of them.
  const std::map<std::string, rt::DeviceKind> devices{{"desktop", rt::DeviceKind::DESKTOP},
                                                      {"ios", rt::DeviceKind::IOS},
                                                      {"android", rt::DeviceKind::ANDROID}};
  Options options;
  std::string device = "desktop";
  // Stays 0 by 0 without --screen, and the profile receives those zeros.
  std::pair<int, int> screen;

  CLI::App app{"Plays stages from the book to the result sheet, by pointer events alone."};
  app.add_option("TAG", options.tags, "The stages to play; all that have a walkthrough if none is given");
  app.add_option("--shots", options.shots, "Write screenshots to DIR/TAG/")->type_name("DIR");
  app.add_flag("--every-line", options.everyLine, "With --shots, save every line of every talk");
  app.add_option("--device", device, "The kind of device")->check(CLI::IsMember(devices));
  // `800x600` is split at the x into first = 800 and second = 600.
  app.add_option("--screen", screen, "The phone's pixels")->delimiter('x')->type_name("WxH");
  app.add_option("--scripts", options.scripts, "The folder of the walkthroughs")
      ->check(CLI::ExistingDirectory);
  app.add_option("--package", options.package, "The folder with assets/ and textfile/")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  options.device = rt::Device::profile(devices.at(device), screen.first, screen.second);
  if (options.tags.empty()) options.tags = allTags(options.scripts);
  if (options.tags.empty()) std::cerr << "there is no walkthrough in " << options.scripts << "\n";
  bool allPassed = !options.tags.empty();
  // `&=` does not short-circuit, so stages after a failure are still played: ok, FAILED, ok gives
  // true, false, false and exit code 1.
  for (const std::string& tag : options.tags) allPassed &= report(tag, options);
  return allPassed ? 0 : 1;
}
