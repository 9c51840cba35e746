#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/look/camera.h"
#include "scenes/arena_pictures.h"

namespace {

// Each arena's card picture is a view of the arena's own place through a
// camera of its own, made only when the renderer asks; there is none for an
// arena that does not exist.
TEST(ArenaPictures, EachCardShowsItsOwnArenaThroughACamera) {
  eng::Engine engine;
  for (int theme = 1; theme <= 4; ++theme) {
    const auto picture = arenaPicture(theme);
    ASSERT_TRUE(picture && picture->texture && picture->texture->view) << theme;
    EXPECT_EQ(arenaPicture(theme), picture) << "made once and kept";
    const std::unique_ptr<eng::Scene> place = picture->texture->view();
    ASSERT_TRUE(place);
    EXPECT_NE(eng::Camera::mainIn(*place), nullptr) << theme;
    EXPECT_NE(place->find("Stage"), nullptr) << theme;
    EXPECT_NE(place->name().find("SS_Level" + std::to_string(theme)), std::string::npos) << place->name();
  }
  EXPECT_EQ(arenaPicture(0), nullptr);
  EXPECT_EQ(arenaPicture(5), nullptr);
}

}  // namespace
