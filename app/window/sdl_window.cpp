/*
 * Opens the SDL window with its OpenGL ES 3.0 context and answers questions about its size and
 * refresh rate. The constructor does the work in a fixed order: hints, display check, SDL_Init, GL
 * attributes, window, context. A failing step there ends in Unavailable, and whatever was already
 * opened is closed again first. The other methods work on the window the constructor left behind.
 */
#include "app/window/sdl_window.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "app/window/input_mapper.h"
#include "app/window/startup_log.h"
#include "engine/look/texture.h"

namespace {

std::string sdlError() { return SDL_GetError(); }

// On a Linux desktop without a display SDL's probing prints its own errors;
// saying so first, and probing only X when that is all there is, keeps the
// failure to one line.
void requireDisplayVariable() {
#if defined(__linux__) && !defined(__ANDROID__)
  // A driver chosen by hand, or a Wayland session, skips the DISPLAY check.
  if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY")) return;
  if (!SDL_getenv("DISPLAY")) throw SdlWindow::Unavailable("no display found (DISPLAY is not set)");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
}

// SDL falls back to a window nobody can see when there is no display; a
// player who asked for a window should hear that instead.
void requireDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  // Someone who set SDL_VIDEODRIVER may want the invisible driver, so only SDL's own fallback
  // counts as a failure.
  if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) throw SdlWindow::Unavailable("no display found");
}

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both.
void askForGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // shadows darken each pixel once
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, glm::ivec2 size) {
  InputMapper::setHints();
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  requireDisplayVariable();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw Unavailable(sdlError());
  StartupLog::mark("video init");
  try {
    requireDisplay();
    askForGlEs3();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw Unavailable(sdlError());
    StartupLog::mark("window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Unavailable("no OpenGL ES 3.0 context (" + sdlError() + ")");
    SDL_GL_SetSwapInterval(1);
    StartupLog::mark("gl context");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the cleanup happens here.
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    throw;
  }
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::setIcon(const eng::Texture& picture, glm::vec4 tint) {
  const int w = picture.width, h = picture.height;
  const std::vector<std::uint8_t>& rgba = picture.pixels();
  // The copy below indexes by width and height, so a picture whose bytes do not match them is left
  // alone.
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w * h * 4)) return;
  // Texture rows run bottom-up; a surface's run top-down.
  std::vector<std::uint8_t> pixels(rgba.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 4; ++x) {
      // With h = 4, target row 0 reads source row 3. Since x counts bytes, x % 4 picks the channel
      // of the tint.
      const std::size_t from = static_cast<std::size_t>((h - 1 - y) * w * 4 + x);
      pixels[static_cast<std::size_t>(y * w * 4 + x)] =
          static_cast<std::uint8_t>(static_cast<float>(rgba[from]) * tint[x % 4]);
    }
  // The surface borrows `pixels` and does not copy them, so the vector must outlive it.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlWindow::toggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so either kind of
  // fullscreen counts as full here.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 s;
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 SdlWindow::pixelSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

double SdlWindow::refreshPeriod() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports a rate of 0 when it is unknown, which would divide by zero below.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60.0;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }
