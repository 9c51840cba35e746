#pragma once

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace eng {
struct Texture;
}

// The game's window with its OpenGL ES 3.0 context: resizable, high-DPI
// aware, with a depth buffer and vsync where the driver offers it. Owns SDL's
// video; sound code must be finished with SDL before this goes.
class SdlWindow {
 public:
  // Thrown when no window can be opened (no display, no GL ES 3.0).
  struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  SdlWindow(const std::string& title, glm::ivec2 size);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // The title bar's picture: `picture` tinted by `tint` (desktop only; phones use the app's icon).
  void setIcon(const eng::Texture& picture, glm::vec4 tint);
  void toggleFullscreen();
  glm::ivec2 windowSize() const;
  // The drawable in pixels: larger than the window size on high-DPI screens.
  glm::ivec2 pixelSize() const;
  // Seconds per frame of the display, 1/60 when the display does not say.
  double refreshPeriod() const;
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
