/*
 * Starts the game from the command line and keeps it going until the system holds an exit code.
 * `main` parses the options and turns a `std::exception` into a message and exit status 1, while
 * `play` builds the parts and owns them as locals. What uses the runtime is declared after it and
 * so is destroyed before it. Each turn of the loop runs the due work, draws, and then sleeps.
 */
#include <iostream>
#include <random>

#include "frame/Main.h"
#include "host/AudioDevice.h"
#include "host/Options.h"
#include "host/System.h"
#include "host/Window.h"
#include "host/standins/StandIns.h"
#include "runtime/render/Workers.h"

namespace {

int play(const host::Options& options) {
  const host::SystemClock clock;
  const auto settings =
      options.configFile.empty() ? quonta::Settings{} : quonta::Settings::load(options.configFile);
  host::System system;
  rt::Runtime runtime({clock, system, options.device, host::System::packageDir(),
                       host::System::storageDir(options.dataDir), std::random_device{}(),
                       rt::Workers::suitableCount()});
#ifdef PRINT_DEBUG_LOG
  const auto log = runtime.onDebugLog.connect([](const std::string& line) { std::clog << line << '\n'; });
#endif
  host::installStandIns(runtime);
  host::Window window(runtime);
  runtime.loop.dispatch([&] { runtime.stage.content.add<quonta::Main>(settings); });
  // After the game, which chooses the audio mode that the device opens in.
  const host::AudioDevice audio(runtime.mixer);

  while (!system.exitCode()) {
    runtime.loop.runDue();
    window.present();
    // The sleep lasts no longer than the next due time: with work due at 1040 and the clock at
    // 1025, it is 15 ms.
    window.pump(runtime.loop.nextDue() - clock.now());
  }
  return *system.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = host::Options::parse(argc, argv);
    return options ? play(*options) : 0;
  } catch (const std::exception& error) {
    std::cerr << "quonta: " << error.what() << '\n';
    return 1;
  }
}
