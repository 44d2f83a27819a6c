#include "host/System.h"

#include <SDL.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "runtime/Error.h"

namespace host {

namespace {

std::string takeFolder(char* fromSdl, const std::string& purpose) {
  if (!fromSdl) throw rt::Error("cannot find " + purpose + ": " + SDL_GetError());
  const std::string folder = std::filesystem::path(fromSdl).parent_path();
  SDL_free(fromSdl);
  return folder;
}

/// Without a display SDL falls back to a driver that shows nothing, and reports success.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

double SystemClock::now() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::unixTime() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())
      .time_since_epoch()
      .count();
}

System::System() {
  // Copying our finished pixels to the window is faster than passing them through a texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Asking Wayland for a display that was never announced only adds its complaint to ours.
  const bool announced =
      SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (!announced || SDL_Init(SDL_INIT_VIDEO) != 0 || showsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw rt::Error("no display to open a window on (check DISPLAY)");
  }
  // Nobody waits for the browser.
  std::signal(SIGCHLD, SIG_IGN);
}

System::~System() { SDL_Quit(); }

std::string System::packageDir() { return takeFolder(SDL_GetBasePath(), "the program's folder"); }

std::string System::storageDir(const std::string& wanted) {
  if (wanted.empty()) return takeFolder(SDL_GetPrefPath("", "quonta"), "the user's data folder");
  std::error_code error;
  std::filesystem::create_directories(wanted, error);
  if (error) throw rt::Error("--data-dir " + wanted + ": " + error.message());
  return std::filesystem::absolute(wanted);
}

void System::openUrl(const std::string& url) {
  // No shell sees the address, and one that starts with a letter cannot pass for an option or a path.
  if (url.empty() || !SDL_isalpha(url.front()) || url.find(':') == std::string::npos) return;
  std::string program = "xdg-open", address = url;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  posix_spawnp(nullptr, program.c_str(), nullptr, nullptr, arguments.data(), environ);
}

void System::setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void System::setKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace host
