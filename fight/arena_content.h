#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "fight/enemy_enums.h"
#include "fight/marker_settings.h"

// What a designer tunes about the four arenas: their looks, the enemy kinds'
// clothes and pace, and the five level layouts of each arena with their
// spawn markers, start points and camera poses. content/arenas.json holds:
//   "weapons": weapon names (at least 5; armed enemies draw one of the first 5)
//   "kinds": {"_enemy1".."_enemy5": {"textures": [cloth...]}}, the fat kind
//            also "shirts", one per texture; a cloth is
//            {"a": "#rrggbb", "b": "#rrggbb", "stripes": n, "checks": bool}
//   "arenas": four, in order, each {"scene": "SS_LevelN", "title", "look":
//            {floorA, floorB, wall, prop, sky, keyLight, fillLight colours},
//            "cameraPoses": [{"position": [x,y,z], "rotation": [degrees]}],
//            "templates": {kind: {"minDistancePlayer" (0..2), "speed"}},
//            "levels": five {"startPoint": [x,y,z] (the fighter's origin,
//            0.8 above the floor), "camera": pose index, "markers": [...]}}
//   a marker: {"type", "fromRight", "withWeapon", "hitPower", "canGoBackFor",
//            "y", "z", "waitTime", "selectedTexture", "selectedWeapon"}
// Every field is required and unknown fields are errors, so a typo never
// passes for a default. Every number has a range (stripes 1 to 64, positions
// within 1000 of the origin), and lists are short: at most 32 markers a
// level, 16 cloths a kind, 32 weapons and camera poses. Levels and markers
// are numbered from 1 in messages.

// A striped or checked cloth, drawn at start-up.
struct ClothSpec {
  glm::vec4 a{1.0f};
  glm::vec4 b{0.0f, 0.0f, 0.0f, 1.0f};
  int stripes = 4;
  bool checks = false;
};

// The clothes an enemy kind can wear, chosen per marker by index.
struct EnemyKindLook {
  std::vector<ClothSpec> textures;
  std::vector<ClothSpec> shirts;  // the extra mesh of the fat kind, same index
};

// Pace of an enemy kind in one arena.
struct EnemyTemplateSpec {
  float minDistancePlayer = 1.3f;
  float speed = 2.5f;
};

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
};

struct LevelLayout {
  glm::vec3 startPoint{0.0f};
  int camera = 0;  // index into the arena's camera poses
  std::vector<MarkerSettings> markers;
};

// Colours of an arena's floor, walls, props and lights.
struct ArenaLook {
  glm::vec4 floorA{0.4f, 0.4f, 0.4f, 1.0f};
  glm::vec4 floorB{0.3f, 0.3f, 0.3f, 1.0f};
  glm::vec4 wall{0.5f, 0.5f, 0.5f, 1.0f};
  glm::vec4 prop{0.6f, 0.4f, 0.2f, 1.0f};
  glm::vec4 sky{0.2f, 0.25f, 0.3f, 1.0f};
  glm::vec3 keyLight{1.0f};
  glm::vec3 fillLight{0.5f, 0.5f, 0.8f};
  float ambient = 0.35f;  // light that reaches every face, 0..1
  // A night arena: a parapet instead of a high wall, the city's lit windows
  // beyond it, and lamps that glow.
  bool night = false;
};

struct ArenaSpec {
  std::string scene;  // "SS_Level1" ...
  std::string title;
  ArenaLook look;
  std::vector<CameraPose> cameraPoses;
  std::array<EnemyTemplateSpec, enemyTypeCount> templates;
  std::vector<LevelLayout> levels;  // five
};

struct ArenaContent {
  std::vector<std::string> weapons;  // weapon mesh names, indexed by selectedWeapon
  std::array<EnemyKindLook, enemyTypeCount> kinds;
  std::vector<ArenaSpec> arenas;  // four

  const ArenaSpec* arena(std::string_view scene) const;
};

// The weapon meshes the game knows how to build, by name.
const std::vector<std::string>& knownWeaponNames();

// Reads and checks the arenas file; throws std::runtime_error naming the
// file, the arena, the level, the marker and the field when it is bad.
ArenaContent parseArenaContent(const nlohmann::json& doc, const std::string& fileName);

// Loads the arenas file into the game's content; throws as parseArenaContent.
void loadArenaContent(const std::filesystem::path& file);
bool arenaContentLoaded();
// The loaded content; throws std::logic_error when nothing was loaded.
const ArenaContent& arenaContent();
// Replaces the loaded content (tests, stress benchmarks).
void setArenaContent(ArenaContent content);
