#pragma once

#include <glm/glm.hpp>

// How many drawing-buffer pixels the game draws per CSS pixel of its screen.
// It starts at the device's own ratio, but at most 2 (the eye does not see
// more on a phone) and within a pixel budget; while frames run long it draws
// fewer, down to one pixel per CSS pixel so text and buttons stay sharp, and
// when frames are quick again it climbs back.
class ResolutionGovernor {
 public:
  static constexpr float kMostPixelsPerCss = 2.0f;
  static constexpr double kPixelBudget = 2.1e6;    // about a full-HD screen
  static constexpr int kWindow = 30;                // frames judged together
  static constexpr double kLongFrame = 1.0 / 45;    // a mean above this lowers the resolution
  static constexpr double kQuickFrame = 1.0 / 55;   // a mean below this, kept up, raises it
  static constexpr int kQuickWindowsToRise = 3;

  // The screen in CSS pixels and the device's pixels per CSS pixel.
  void setScreen(glm::vec2 cssSize, float deviceRatio);
  // One shown frame, `seconds` after the one before.
  void frameShown(double seconds);
  // Pixels per CSS pixel to draw at now.
  float ratio() const { return ratio_; }
  float highest() const;
  float lowest() const;

 private:
  glm::vec2 css_{1.0f};
  float device_ = 1.0f;
  float ratio_ = 1.0f;
  double sum_ = 0.0;
  int frames_ = 0;
  int quickWindows_ = 0;
  bool placed_ = false;
};
