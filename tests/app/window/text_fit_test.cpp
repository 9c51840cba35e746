#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/window/text_fit.h"

namespace {

// Every letter half as wide as the pixel size.
class EvenLetters : public TextRasterizer {
 public:
  int lineWidth(std::string_view line, int pixelSize, bool) override {
    return static_cast<int>(line.size()) * pixelSize / 2;
  }
  Picture draw(const std::string&, int, bool, eng::Text::Align) override { return {}; }
};

TEST(TextFit, ALabelIsSetSmallerOnlyWhereItWouldRunOutOfItsBox) {
  struct Case {
    const char* text;
    int size, width, height;
    const char* lines;
    int fitted;
  };
  const Case cases[] = {
      {"PLAY", 40, 200, 60, "PLAY", 40},                       // fits as it is
      {"NEXT FIGHT", 54, 300, 120, "NEXT FIGHT", 54},          // one line
      {"NEXT FIGHT", 64, 300, 160, "NEXT\nFIGHT", 64},         // two lines stand in the box
      {"NEXT FIGHT", 64, 300, 120, "NEXT FIGHT", 57},          // two would not: smaller, on one
      {"JACKETS", 40, 100, 60, "JACKETS", 28},                 // one word wider than the box
      {"OK", 80, 200, 40, "OK", 80},                           // a lone line may overhang a flat box
      {"A long story told in many words", 20, 0, 0, "A long story told in many words", 20},  // open box
      {"WWWWWWWWWWWWWWWWWWWW", 30, 30, 0, "WWWWWWWWWWWWWWWWWWWW", 10},  // never below a third
  };
  EvenLetters letters;
  for (const Case& c : cases) {
    const FittedText fit = fitText(c.text, c.size, false, c.width, c.height, letters);
    EXPECT_EQ(fit.lines, c.lines) << c.text << " in " << c.width << "x" << c.height;
    EXPECT_EQ(fit.pixelSize, c.fitted) << c.text << " in " << c.width << "x" << c.height;
  }
}

}  // namespace
