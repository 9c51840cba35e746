/*
 * Turns the arenas' JSON document into an ArenaContent, refusing the whole document on the first
 * bad value. Parsing runs top down through small readers, each taking a ContentRecord that carries
 * the value and the name used in its error. parseArenaContent reads weapons, then kinds, then
 * arenas, because markers index into the first two and are checked against what is already read.
 * One process-wide holder keeps the result: loadArenaContent or setArenaContent must run before
 * arenaContent() is called.
 */
#include "fight/arena_content.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progress/content_record.h"
#include "progress/level_table.h"

namespace {

using nlohmann::json;

constexpr int weaponsNeeded = 5;  // armed enemies draw a weapon from 0 to 4
// A stripe narrower than two pixels of the 128-pixel cloth is noise.
constexpr int mostStripes = 64;
// A roster fills each level from its markers; more than this is a typo, and
// thousands would spend seconds and much memory building enemies.
constexpr std::size_t mostMarkers = 32;
// Each cloth is a texture drawn at start-up; a few per kind dress a roster.
constexpr std::size_t mostCloths = 16;
constexpr std::size_t mostListed = 32;  // weapons, camera poses
constexpr std::size_t longestTitle = 32;  // characters on the arena's panel
constexpr double farthest = 1000.0;  // metres from the arena's origin
constexpr double fullTurns = 3600.0;  // degrees either way

// The extent bounds each axis on both sides of zero: with 1000, -1000 to 1000 is accepted. The
// size is checked first, so the three item reads have something to read.
glm::vec3 vec3(const ContentRecord& v, double extent) {
  if (!v.value().is_array() || v.value().size() != 3) v.fail("must be a list of three numbers");
  return {v.item(0, "").number(-extent, extent), v.item(1, "").number(-extent, extent),
          v.item(2, "").number(-extent, extent)};
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which the caller must test before
// computing with it.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", the way designers pick colours.
glm::vec4 colour(const ContentRecord& v) {
  const std::string s = v.text();
  if (s.size() != 7 || s[0] != '#') v.fail("must be a colour \"#rrggbb\"");
  // Only the first three channels are written below, so alpha stays 1.
  glm::vec4 c{1.0f};
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(s[1 + 2 * i]);
    const int lo = hexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) v.fail("must be a colour \"#rrggbb\"");
    // For "#80ff00" the red pair gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return c;
}

// The record passed as `where` serves only to place the error, so the name can come from a text
// value or from an object's key.
enemyType kindFromName(const std::string& name, const ContentRecord& where) {
  auto kind = enemyTypeFromName(name);
  if (!kind) where.fail("\"" + quotedName(name) + "\" is not an enemy kind (_enemy1 to _enemy5)");
  return *kind;
}

enemyType kindName(const ContentRecord& v) { return kindFromName(v.text(), v); }

ClothSpec cloth(const ContentRecord& v) {
  v.onlyFields({"a", "b", "stripes", "checks"});
  ClothSpec c;
  c.a = colour(v.field("a"));
  c.b = colour(v.field("b"));
  c.stripes = v.field("stripes").integer(1, mostStripes);
  c.checks = v.field("checks").boolean();
  return c;
}

// An empty list passes here; kindLooks refuses it for textures. The position in the list is kept,
// since markers choose a cloth by index.
std::vector<ClothSpec> cloths(const ContentRecord& v) {
  if (v.listSize() > mostCloths) v.fail("must list at most " + std::to_string(mostCloths) + " cloths");
  std::vector<ClothSpec> out;
  for (std::size_t i = 0; i < v.listSize(); ++i) out.push_back(cloth(v.item(i, "cloth " + std::to_string(i))));
  return out;
}

// An object keyed by enemy kind, with no key that names none.
void onlyKinds(const ContentRecord& v) {
  // This catches unknown keys; a kind that is absent is caught later, when kindField asks for it.
  if (!v.value().is_object()) v.fail("must be an object");
  for (auto it = v.value().begin(); it != v.value().end(); ++it)
    kindFromName(it.key(), v.at("kind \"" + quotedName(it.key()) + "\""));
}

// The member of an object keyed by enemy kind, named by its kind.
ContentRecord kindField(const ContentRecord& v, enemyType kind) {
  const std::string name(enemyTypeName(kind));
  return v.field(name, "kind \"" + name + "\"");
}

// Fills one entry per kind at the index of its enum value, so the enum must count from 0 without
// gaps up to enemyTypeCount.
std::array<EnemyKindLook, enemyTypeCount> kindLooks(const ContentRecord& v) {
  std::array<EnemyKindLook, enemyTypeCount> looks;
  onlyKinds(v);
  for (int k = 0; k < enemyTypeCount; ++k) {
    const ContentRecord kind = kindField(v, static_cast<enemyType>(k));
    // Only _enemy5 has shirts; for the other kinds the field is refused as unknown.
    const bool fat = static_cast<enemyType>(k) == enemyType::_enemy5;
    if (fat) {
      kind.onlyFields({"textures", "shirts"});
    } else {
      kind.onlyFields({"textures"});
    }
    EnemyKindLook& look = looks[static_cast<std::size_t>(k)];
    const ContentRecord textures = kind.field("textures");
    look.textures = cloths(textures);
    if (look.textures.empty()) textures.fail("must list at least one cloth");
    if (fat) {
      const ContentRecord shirts = kind.field("shirts");
      look.shirts = cloths(shirts);
      // Equal lengths let one index pick a texture and its shirt: three textures need three
      // shirts.
      if (look.shirts.size() != look.textures.size())
        shirts.fail("must list one shirt per texture (" + std::to_string(look.textures.size()) + ")");
    }
  }
  return looks;
}

ArenaLook arenaLook(const ContentRecord& v) {
  v.onlyFields({"floorA", "floorB", "wall", "prop", "sky", "keyLight", "fillLight", "ambient", "night"});
  ArenaLook look;
  look.floorA = colour(v.field("floorA"));
  look.floorB = colour(v.field("floorB"));
  look.wall = colour(v.field("wall"));
  look.prop = colour(v.field("prop"));
  look.sky = colour(v.field("sky"));
  look.keyLight = glm::vec3(colour(v.field("keyLight")));
  look.fillLight = glm::vec3(colour(v.field("fillLight")));
  look.ambient = v.field("ambient").number(0.0, 1.0);
  look.night = v.field("night").boolean();
  return look;
}

std::array<EnemyTemplateSpec, enemyTypeCount> templates(const ContentRecord& v) {
  std::array<EnemyTemplateSpec, enemyTypeCount> out;
  onlyKinds(v);
  for (int k = 0; k < enemyTypeCount; ++k) {
    const ContentRecord t = kindField(v, static_cast<enemyType>(k));
    t.onlyFields({"minDistancePlayer", "speed"});
    EnemyTemplateSpec& tuning = out[static_cast<std::size_t>(k)];
    const ContentRecord distance = t.field("minDistancePlayer");
    // The wide range only bounds the number; the stricter test below runs on the stored float, so
    // 1.99999999, which rounds to 2, is refused.
    tuning.minDistancePlayer = distance.number(-farthest, farthest);
    // An enemy at its fighting distance must stand inside the attack range of 2.
    if (!(tuning.minDistancePlayer > 0.0f && tuning.minDistancePlayer < 2.0f))
      distance.fail("must lie between 0 and 2 (both excluded)");
    const ContentRecord speed = t.field("speed");
    tuning.speed = speed.number(0.0, 100.0);
    if (!(tuning.speed > 0.0f)) speed.fail("must be above 0");
  }
  return out;
}

CameraPose cameraPose(const ContentRecord& v) {
  v.onlyFields({"position", "rotation"});
  return {vec3(v.field("position"), farthest), vec3(v.field("rotation"), fullTurns)};
}

// What a marker or level index may refer to. It holds a reference, so it must not outlive the
// content being parsed; the camera count is a copy, taken once the arena's poses are all read.
struct Limits {
  const ArenaContent& content;
  std::size_t cameras;
};

MarkerSettings marker(const ContentRecord& v, const Limits& limits) {
  v.onlyFields({"type", "fromRight", "withWeapon", "hitPower", "canGoBackFor", "y", "z", "waitTime",
                "selectedTexture", "selectedWeapon"});
  MarkerSettings m;
  // The kind is read first because the texture index is checked against that kind's cloths.
  m._type = kindName(v.field("type"));
  m.fromRight = v.field("fromRight").boolean();
  m.withWeapon = v.field("withWeapon").boolean();
  m.hitPower = v.field("hitPower").number(0.0, 1000.0);
  m.canGoBackFor = v.field("canGoBackFor").number(-100.0, 100.0);
  m.y = v.field("y").number(-farthest, farthest);
  m.z = v.field("z").number(-farthest, farthest);
  const ContentRecord wait = v.field("waitTime");
  m.waitTime = wait.number(0.0, 600.0);
  if (!(m.waitTime > 0.0f)) wait.fail("must be above 0");
  const std::size_t textures = limits.content.kinds[static_cast<std::size_t>(m._type)].textures.size();
  const ContentRecord texture = v.field("selectedTexture");
  // The whole int range is let through so that the next test can report the valid indices. With 3
  // textures, 0 to 2 pass and 3 fails; subtracting 1 cannot wrap, since kindLooks refuses an empty
  // list.
  m.selectedTexture = texture.integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (m.selectedTexture < 0 || static_cast<std::size_t>(m.selectedTexture) >= textures)
    texture.fail(std::to_string(m.selectedTexture) + " is not a texture of " + std::string(enemyTypeName(m._type)) +
                 " (0 to " + std::to_string(textures - 1) + ")");
  const std::size_t weapons = limits.content.weapons.size();
  const ContentRecord weapon = v.field("selectedWeapon");
  // Parsing has already required five weapons, so the upper bound in the message is at least 4.
  m.selectedWeapon = weapon.integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (m.selectedWeapon < 0 || static_cast<std::size_t>(m.selectedWeapon) >= weapons)
    weapon.fail(std::to_string(m.selectedWeapon) + " is not a weapon (0 to " + std::to_string(weapons - 1) + ")");
  return m;
}

LevelLayout level(const ContentRecord& v, const Limits& limits) {
  v.onlyFields({"startPoint", "camera", "markers"});
  LevelLayout l;
  l.startPoint = vec3(v.field("startPoint"), farthest);
  const ContentRecord camera = v.field("camera");
  // The index is into this arena's own poses, of which arena() has required at least one.
  l.camera = camera.integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (l.camera < 0 || static_cast<std::size_t>(l.camera) >= limits.cameras)
    camera.fail(std::to_string(l.camera) + " is not a camera pose (0 to " + std::to_string(limits.cameras - 1) + ")");
  const ContentRecord markers = v.field("markers");
  const std::size_t count = markers.listSize();
  // A layout without markers is never won: the roster has nobody to count down.
  if (count == 0) markers.fail("must hold at least one marker");
  if (count > mostMarkers) markers.fail("must hold at most " + std::to_string(mostMarkers) + " markers");
  for (std::size_t i = 0; i < count; ++i)
    l.markers.push_back(marker(markers.record(i, "marker " + std::to_string(i + 1)), limits));
  return l;
}

ArenaSpec arena(const ContentRecord& arenas, std::size_t index, const ArenaContent& content) {
  // Until the scene name is checked, errors call the arena by its number; the same element is then
  // wrapped again under its scene name, so later errors are easier to place.
  const ContentRecord numbered = arenas.record(index, "arena " + std::to_string(index + 1));
  numbered.onlyFields({"scene", "title", "look", "cameraPoses", "templates", "levels"});
  ArenaSpec a;
  a.scene = numbered.field("scene").text();
  // Scene names follow the position: index 0 must be "SS_Level1".
  const std::string expected = "SS_Level" + std::to_string(index + 1);
  if (a.scene != expected) numbered.field("scene").fail("must be \"" + expected + "\"");
  const ContentRecord v = arenas.record(index, "arena \"" + a.scene + "\"");
  a.title = v.field("title").name(longestTitle);
  a.look = arenaLook(v.field("look"));
  const ContentRecord poses = v.field("cameraPoses");
  if (poses.listSize() == 0) poses.fail("must hold at least one pose");
  if (poses.listSize() > mostListed) poses.fail("must hold at most " + std::to_string(mostListed) + " poses");
  for (std::size_t i = 0; i < poses.listSize(); ++i)
    a.cameraPoses.push_back(cameraPose(poses.record(i, "camera pose " + std::to_string(i))));
  a.templates = templates(v.field("templates"));
  const ContentRecord levels = v.field("levels");
  if (levels.listSize() != levelsPerTheme) levels.fail("must hold exactly 5 levels");
  // Built after the pose loop: an earlier count would be 0 and no camera index would pass.
  const Limits limits{content, a.cameraPoses.size()};
  for (std::size_t i = 0; i < levels.listSize(); ++i)
    a.levels.push_back(level(levels.record(i, "level " + std::to_string(i + 1)), limits));
  return a;
}

// Returns the holder by reference so that setArenaContent can replace what it owns; null means
// nothing is loaded. It is created on first use.
std::unique_ptr<ArenaContent>& loaded() {
  static std::unique_ptr<ArenaContent> content;
  return content;
}

}  // namespace

// Returns null for an unknown scene. The pointer leads into `arenas`, so it lasts only as long as
// that vector is neither changed nor destroyed.
const ArenaSpec* ArenaContent::arena(std::string_view scene) const {
  for (const ArenaSpec& a : arenas)
    if (a.scene == scene) return &a;
  return nullptr;
}

const std::vector<std::string>& knownWeaponNames() {
  static const std::vector<std::string> names{"bat", "pipe", "knife", "axe", "bottle", "hammer", "chain"};
  return names;
}

ArenaContent parseArenaContent(const json& doc, const std::string& fileName) {
  const ContentRecord file(doc, fileName);
  file.onlyFields({"weapons", "kinds", "arenas"});
  ArenaContent content;
  const ContentRecord weapons = file.field("weapons");
  if (weapons.listSize() > mostListed) weapons.fail("must list at most " + std::to_string(mostListed) + " weapons");
  for (std::size_t i = 0; i < weapons.listSize(); ++i) {
    const ContentRecord weapon = weapons.item(i, "weapon " + std::to_string(i));
    std::string name = weapon.text();
    bool known = false;
    for (const std::string& k : knownWeaponNames()) known = known || k == name;
    if (!known) weapon.fail("\"" + quotedName(name) + "\" is not a weapon the game can build");
    // File order is kept, since selectedWeapon is an index into this list.
    content.weapons.push_back(std::move(name));
  }
  if (content.weapons.size() < weaponsNeeded)
    weapons.fail("must list at least 5 weapons (armed enemies draw one from 0 to 4)");
  content.kinds = kindLooks(file.field("kinds"));
  const ContentRecord arenas = file.field("arenas");
  if (arenas.listSize() != themeCount) arenas.fail("must hold exactly 4 arenas");
  for (std::size_t i = 0; i < arenas.listSize(); ++i) content.arenas.push_back(arena(arenas, i, content));
  return content;
}

// Parsing ends before the holder is touched, so a bad file throws and leaves content loaded
// earlier in place.
void loadArenaContent(const std::filesystem::path& file) {
  setArenaContent(parseArenaContent(ContentRecord::readFile(file), file.string()));
}

bool arenaContentLoaded() { return loaded() != nullptr; }

const ArenaContent& arenaContent() {
  if (!loaded()) throw std::logic_error("the arenas' content has not been loaded");
  return *loaded();
}

// The previous content is destroyed, so references from arenaContent() and pointers from arena()
// must not be kept across this call.
void setArenaContent(ArenaContent content) { loaded() = std::make_unique<ArenaContent>(std::move(content)); }
