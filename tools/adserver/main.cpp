// The sample ad server. On its own it serves until interrupted; given a command, it runs that with
// `--config FILE` appended and ends with it:
//     build/adserver -- build/quonta --device ios

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "adserver/Server.h"
#include "runtime/Error.h"
#include "runtime/Files.h"

namespace {

// Waits for the command to end and returns its exit code, or 1 if a signal ended it.
int run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into the strings of command, which must not change until the spawn. The list
  // has to end with a null pointer.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  // The program is searched for in PATH and inherits this environment. Errors come back as the
  // return value.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw rt::Error("cannot run " + command[0]);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  int port = 0;
  std::string config = rt::programFolder() + "/adserver.json";
  std::vector<std::string> command;
  CLI::App options("Serves sample ads, and the other answers that the game asks for, on this machine only.");
  options.add_option("--port", port, "The port; by default a free one")->check(CLI::Range(0, 65535));
  options.add_option("--config", config, "Where to write the game's config file")->capture_default_str();
  options.add_option("command", command, "After --: the game, to be run against this server");
  CLI11_PARSE(options, argc, argv);

  // Declared in this scope so that it keeps serving until the command has ended, and is shut down
  // after that.
  const adserver::Server server(
      port, [](const auto& request) { std::cout << "GET " << request.target << std::endl; });
  // Written only now because a free port is not known until the server listens, and before the
  // command starts, which reads it.
  if (!rt::writeFile(config, server.config())) throw rt::Error("cannot write " + config);
  std::cout << "Serving on " << server.url("/") << " for: ./play --config " << config << std::endl;
  // Sleeps until a signal comes; an interrupt ends the process here by default.
  if (command.empty()) return pause();
  command.insert(command.end(), {"--config", config});
  return run(std::move(command));
} catch (const std::exception& error) {
  std::cerr << "adserver: " << error.what() << '\n';
  return 1;
}
