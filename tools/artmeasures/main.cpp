// Measures every piece of still art in the assets folder when the game is built, and writes the table that
// the runtime reads in place of measuring while the player waits.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <thread>

#include "artmeasures/Measuring.h"
#include "runtime/Error.h"
#include "runtime/Files.h"

int main(int argc, char** argv) {
  CLI::App app("Measures the art of the assets folder, as the game would when it is first shown.");
  std::string assets, output;
  // More gain little, and under the thread sanitizer they lose much to each other.
  int threads = static_cast<int>(std::min(std::thread::hardware_concurrency(), 4u));
  app.add_option("assets", assets, "The assets folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("-o,--output", output, "The table to write")->required();
  app.add_option("-j,--threads", threads, "Threads that measure")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  try {
    rt::Library library(assets);
    const std::string table = rt::ArtMeasures::format(artmeasures::measureAll(library, threads));
    // Written whole or not at all, so that a failed build leaves no table that is half old and half new.
    const std::string partial = output + ".partial";
    if (!rt::writeFile(partial, table)) throw rt::Error(partial + ": cannot be written");
    std::filesystem::rename(partial, output);
  } catch (const std::exception& error) {
    std::cerr << "artmeasures: " << error.what() << '\n';
    return 1;
  }
}
