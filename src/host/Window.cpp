/*
 * Opens the game's window, passes SDL's events to the runtime and copies the rendered stage to the
 * window's surface. pump waits for input and handles what has queued up, while present draws and
 * copies the areas that changed. The two meet in exposed_, with which an event makes the next
 * present copy the whole picture. pressed_ lasts from a left press inside the view to its release
 * and keeps the pointer within the view meanwhile.
 */
#include "host/Window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Error.h"

namespace host {

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr double SHARE_OF_DISPLAY = 0.9;
constexpr int SMALLEST_SIDE = 160;
/// A termination signal is only noticed between two waits.
constexpr double LONGEST_WAIT = 250;

SDL_Window* open(const rt::Rect& view) {
  // These bounds stand in if SDL cannot report the display's own.
  SDL_Rect display{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &display);
  const rt::Rect room{0, 0, display.w * SHARE_OF_DISPLAY, display.h * SHARE_OF_DISPLAY};
  const rt::Rect size = rt::Matrix::fitting(view, room).apply(view);
  SDL_Window* window = SDL_CreateWindow(
      "クオンタ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(size.width)),
      static_cast<int>(std::lround(size.height)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw rt::Error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, SMALLEST_SIDE, SMALLEST_SIDE);
  return window;
}

void copyArea(const rt::Image& from, SDL_Surface& to, const SDL_Rect& area) {
  auto* corner = static_cast<Uint8*>(to.pixels) + area.y * to.pitch + area.x * to.format->BytesPerPixel;
  // The source index counts pixels: an area at x 10, y 2 of an image 800 wide starts at 1610. The
  // strides count bytes, and the surface's pitch may be more than its width needs.
  SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, &from.pixels()[area.y * from.width() + area.x],
                    from.width() * 4, to.format->format, corner, to.pitch);
}

}  // namespace

Window::Window(rt::Runtime& runtime)
    : runtime_(runtime), window_(open(runtime.stage.viewArea()), SDL_DestroyWindow) {
  // Also tells the stage its density before the game makes any picture.
  present();
}

void Window::pump(double milliseconds) {
  // Rounded up, so that 0.4 ms left waits for 1 ms instead of returning at once and looping
  // without rest.
  const int wait = static_cast<int>(std::ceil(std::clamp(milliseconds, 0.0, LONGEST_WAIT)));
  SDL_Event event;
  // Only the first event is waited for. The others are polled, so the queue is empty before pump
  // returns.
  for (bool got = SDL_WaitEventTimeout(&event, wait); got; got = SDL_PollEvent(&event)) handle(event);
}

void Window::present() {
  // Fetched anew each time, because SDL invalidates the old surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) throw rt::Error(std::string("cannot draw into the window: ") + SDL_GetError());
  if (surface->w != screen_.width() || surface->h != screen_.height())
    screen_ = rt::Image(surface->w, surface->h);

  rt::Canvas canvas(screen_);
  auto changed = renderer_.render(runtime_.stage, canvas);
  // The flag is used up here, so one expose or resize costs one full copy. The render above must
  // run in any case, to bring screen_ up to date.
  if (std::exchange(exposed_, false)) changed = {screen_.rect()};
  std::vector<SDL_Rect> areas;
  for (const rt::Rect& area : changed) {
    areas.push_back({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                     static_cast<int>(area.height)});
    copyArea(screen_, *surface, areas.back());
  }
  if (!areas.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::handle(const SDL_Event& event) {
  rt::Stage& stage = runtime_.stage;
  switch (event.type) {
    case SDL_QUIT: runtime_.requestExit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: stage.pointerMove(stagePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Without a window manager a click brings no focus event.
      setActive(true);
      if (const rt::Point point = stagePoint(event.button.x, event.button.y);
          stage.viewArea().contains(point)) {
        pressed_ = true;
        stage.pointerDown(point);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release without a press inside the view is ignored, so the stage gets no pointerUp that
      // lacks its pointerDown.
      if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      stage.pointerUp(stagePoint(event.button.x, event.button.y));
      // Cleared only after stagePoint has read it, so that a release outside the view still lands
      // at the edge.
      pressed_ = false;
      break;
    default: break;
  }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
    case SDL_WINDOWEVENT_LEAVE:
      // During a drag the pointer may leave the window and come back without the stage being told.
      if (!pressed_) runtime_.stage.pointerLeave();
      break;
    default: break;
  }
}

void Window::setActive(bool active) {
  // Minimising can bring both a focus loss and a minimise event. Only a real change passes, so the
  // runtime is not deactivated twice in a row.
  if (std::exchange(active_, active) == active) return;
  active ? runtime_.activate() : runtime_.deactivate();
}

rt::Point Window::stagePoint(int x, int y) const {
  int width = 1, height = 1;
  // Mouse events come in window units, which on a dense display differ from the surface's pixels,
  // so the size of screen_ would not do here.
  SDL_GetWindowSize(window_.get(), &width, &height);
  const rt::Rect window{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const rt::Point point =
      rt::Renderer::viewMatrix(runtime_.stage, window).inverted().apply(rt::Point{x + 0.5, y + 0.5});
  if (!pressed_) return point;
  // A finger cannot leave the screen, so a held mouse stays on it too.
  const rt::Rect view = runtime_.stage.viewArea().inflated(-1);
  return {std::clamp(point.x, view.x, view.right()), std::clamp(point.y, view.y, view.bottom())};
}

}  // namespace host
