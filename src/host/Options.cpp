/*
 * Reads the command line into Options. The device and the screen stay plain text until parsing has
 * succeeded, and are then turned into one Device together. Parse errors leave as rt::Error with
 * the library's own message.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "runtime/Error.h"

namespace host {

std::optional<Options> Options::parse(int argc, const char* const* argv) {
  Options options;
  std::string device = "desktop", screen;
  CLI::App app("クオンタ: a locksmith, a cat and fifty locked boxes.", "quonta");
  app.add_option("--data-dir", options.dataDir, "where progress is saved (default: the user's data folder)")
      ->option_text("DIR");
  app.add_option("--device", device, "the device to behave as (default: desktop)")
      ->option_text("desktop|ios|android");
  app.add_option("--screen", screen, "the simulated phone's pixels")->option_text("WxH");
  app.add_option("--config", options.configFile, "a JSON file of server settings")->option_text("FILE");
  // In CLI11 a call for help is also a ParseError, so its handler has to stand first.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw rt::Error(error.what());
  }
  options.device = rt::Device::parse(device, screen);
  return options;
}

}  // namespace host
