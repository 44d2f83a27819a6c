// Plays the real game with real drawing, and prints its speed and memory as "name value" lines.

#include <CLI/CLI.hpp>
#include <iostream>

#include "benchmark/Scenarios.h"

int main(int argc, char** argv) {
  std::vector<std::string> parts{"title", "busy", "desktop", "phone"};
  benchmark::StageRun run;
  CLI::App app("Measures the game's speed and memory.");
  app.add_option("parts", parts, "title, busy, desktop or phone (default: all)")
      ->check(CLI::IsMember(std::vector(parts)));
  app.add_option("--stages", run.tags, "the stages to play (default: all)")->delimiter(',');
  app.add_option("--slowest", run.listed, "list so many of the slowest frames");
  app.add_flag("--real-time", run.realTime, "play the stages at 24 frames a second, as a device would");
  int desktopRounds = 0;
  app.add_option("--rounds", desktopRounds,
                 "rounds of play at the desktop's size (default: 2 in the fast mode, 1 in real time)")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    // In this order, because the peak memory of a process never goes down.
    const auto wanted = [&](const char* part) { return std::ranges::count(parts, part) > 0; };
    if (wanted("title")) benchmark::measureTitle();
    if (wanted("busy")) benchmark::measureBusyFrame();
    if (wanted("desktop")) {
      // A second round shows whether memory grows, which the fast mode measures as well.
      const int rounds = desktopRounds > 0 ? desktopRounds : run.realTime ? 1 : 2;
      benchmark::measureStages({rt::Device::parse("desktop"), run.tags, rounds, run.listed, run.realTime});
    }
    if (wanted("phone")) {
      benchmark::measureStages(
          {rt::Device::parse("ios", "1170x2532"), run.tags, 1, run.listed, run.realTime});
    }
  } catch (const std::exception& error) {
    std::cerr << "benchmark: " << error.what() << '\n';
    return 1;
  }
}
