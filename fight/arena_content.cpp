#include "fight/arena_content.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progress/level_table.h"

namespace {

using nlohmann::json;

constexpr int weaponsNeeded = 5;  // armed enemies draw a weapon from 0 to 4

// Where in the file a value sits, for the one-line error.
class Where {
 public:
  Where(const std::string& file) : text_(file + ":") {}
  Where at(const std::string& part) const {
    Where w = *this;
    w.text_ += (w.text_.back() == ':' ? " " : ", ") + part;
    return w;
  }
  Where field(const std::string& name) const { return at("field \"" + name + "\""); }
  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(text_ + ": " + what); }

 private:
  std::string text_;
};

const json& member(const json& obj, const char* key, const Where& where) {
  auto it = obj.find(key);
  if (it == obj.end()) where.field(key).fail("is missing");
  return *it;
}

void onlyKeys(const json& obj, std::initializer_list<const char*> allowed, const Where& where) {
  if (!obj.is_object()) where.fail("must be an object");
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (const char* k : allowed) known = known || it.key() == k;
    if (!known) where.field(it.key()).fail("is not a known field");
  }
}

float number(const json& v, const Where& where) {
  if (!v.is_number()) where.fail("must be a number");
  return v.get<float>();
}

int integer(const json& v, const Where& where) {
  if (!v.is_number_integer()) where.fail("must be a whole number");
  return v.get<int>();
}

bool boolean(const json& v, const Where& where) {
  if (!v.is_boolean()) where.fail("must be true or false");
  return v.get<bool>();
}

std::string text(const json& v, const Where& where) {
  if (!v.is_string()) where.fail("must be a text");
  return v.get<std::string>();
}

const json& list(const json& v, const Where& where) {
  if (!v.is_array()) where.fail("must be a list");
  return v;
}

glm::vec3 vec3(const json& v, const Where& where) {
  if (!v.is_array() || v.size() != 3) where.fail("must be a list of three numbers");
  return {number(v[0], where), number(v[1], where), number(v[2], where)};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", the way designers pick colours.
glm::vec4 colour(const json& v, const Where& where) {
  const std::string s = text(v, where);
  if (s.size() != 7 || s[0] != '#') where.fail("must be a colour \"#rrggbb\"");
  glm::vec4 c{1.0f};
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(s[1 + 2 * i]);
    const int lo = hexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) where.fail("must be a colour \"#rrggbb\"");
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return c;
}

enemyType kindName(const json& v, const Where& where) {
  const std::string s = text(v, where);
  auto kind = enemyTypeFromName(s);
  if (!kind) where.fail("\"" + s + "\" is not an enemy kind (_enemy1 to _enemy5)");
  return *kind;
}

ClothSpec cloth(const json& v, const Where& where) {
  onlyKeys(v, {"a", "b", "stripes", "checks"}, where);
  ClothSpec c;
  c.a = colour(member(v, "a", where), where.field("a"));
  c.b = colour(member(v, "b", where), where.field("b"));
  c.stripes = integer(member(v, "stripes", where), where.field("stripes"));
  if (c.stripes < 1) where.field("stripes").fail("must be at least 1");
  c.checks = boolean(member(v, "checks", where), where.field("checks"));
  return c;
}

std::vector<ClothSpec> cloths(const json& v, const Where& where) {
  std::vector<ClothSpec> out;
  for (std::size_t i = 0; i < list(v, where).size(); ++i)
    out.push_back(cloth(v[i], where.at("cloth " + std::to_string(i))));
  return out;
}

// An object keyed by enemy kind, with no key that names none.
void onlyKinds(const json& v, const Where& where) {
  if (!v.is_object()) where.fail("must be an object");
  for (auto it = v.begin(); it != v.end(); ++it) kindName(json(it.key()), where.at("kind \"" + it.key() + "\""));
}

std::array<EnemyKindLook, enemyTypeCount> kindLooks(const json& v, const Where& where) {
  std::array<EnemyKindLook, enemyTypeCount> looks;
  onlyKinds(v, where);
  for (int k = 0; k < enemyTypeCount; ++k) {
    const std::string name(enemyTypeName(static_cast<enemyType>(k)));
    const Where at = where.at("kind \"" + name + "\"");
    const json& kind = member(v, name.c_str(), where);
    const bool fat = static_cast<enemyType>(k) == enemyType::_enemy5;
    if (fat) {
      onlyKeys(kind, {"textures", "shirts"}, at);
    } else {
      onlyKeys(kind, {"textures"}, at);
    }
    EnemyKindLook& look = looks[static_cast<std::size_t>(k)];
    look.textures = cloths(member(kind, "textures", at), at.field("textures"));
    if (look.textures.empty()) at.field("textures").fail("must list at least one cloth");
    if (fat) {
      look.shirts = cloths(member(kind, "shirts", at), at.field("shirts"));
      if (look.shirts.size() != look.textures.size())
        at.field("shirts").fail("must list one shirt per texture (" + std::to_string(look.textures.size()) + ")");
    }
  }
  return looks;
}

ArenaLook arenaLook(const json& v, const Where& where) {
  onlyKeys(v, {"floorA", "floorB", "wall", "prop", "sky", "keyLight", "fillLight"}, where);
  ArenaLook look;
  look.floorA = colour(member(v, "floorA", where), where.field("floorA"));
  look.floorB = colour(member(v, "floorB", where), where.field("floorB"));
  look.wall = colour(member(v, "wall", where), where.field("wall"));
  look.prop = colour(member(v, "prop", where), where.field("prop"));
  look.sky = colour(member(v, "sky", where), where.field("sky"));
  look.keyLight = glm::vec3(colour(member(v, "keyLight", where), where.field("keyLight")));
  look.fillLight = glm::vec3(colour(member(v, "fillLight", where), where.field("fillLight")));
  return look;
}

std::array<EnemyTemplateSpec, enemyTypeCount> templates(const json& v, const Where& where) {
  std::array<EnemyTemplateSpec, enemyTypeCount> out;
  onlyKinds(v, where);
  for (int k = 0; k < enemyTypeCount; ++k) {
    const std::string name(enemyTypeName(static_cast<enemyType>(k)));
    const Where at = where.at("kind \"" + name + "\"");
    const json& t = member(v, name.c_str(), where);
    onlyKeys(t, {"minDistancePlayer", "speed"}, at);
    EnemyTemplateSpec& tuning = out[static_cast<std::size_t>(k)];
    tuning.minDistancePlayer = number(member(t, "minDistancePlayer", at), at.field("minDistancePlayer"));
    // An enemy at its fighting distance must stand inside the attack range of 2.
    if (!(tuning.minDistancePlayer > 0.0f && tuning.minDistancePlayer < 2.0f))
      at.field("minDistancePlayer").fail("must lie between 0 and 2 (both excluded)");
    tuning.speed = number(member(t, "speed", at), at.field("speed"));
    if (!(tuning.speed > 0.0f)) at.field("speed").fail("must be above 0");
  }
  return out;
}

CameraPose cameraPose(const json& v, const Where& where) {
  onlyKeys(v, {"position", "rotation"}, where);
  return {vec3(member(v, "position", where), where.field("position")),
          vec3(member(v, "rotation", where), where.field("rotation"))};
}

struct Limits {
  const ArenaContent& content;
  std::size_t cameras;
};

MarkerSettings marker(const json& v, const Where& where, const Limits& limits) {
  onlyKeys(v,
           {"type", "fromRight", "withWeapon", "hitPower", "canGoBackFor", "y", "z", "waitTime", "selectedTexture",
            "selectedWeapon"},
           where);
  MarkerSettings m;
  m._type = kindName(member(v, "type", where), where.field("type"));
  m.fromRight = boolean(member(v, "fromRight", where), where.field("fromRight"));
  m.withWeapon = boolean(member(v, "withWeapon", where), where.field("withWeapon"));
  m.hitPower = number(member(v, "hitPower", where), where.field("hitPower"));
  if (m.hitPower < 0.0f) where.field("hitPower").fail("must not be negative");
  m.canGoBackFor = number(member(v, "canGoBackFor", where), where.field("canGoBackFor"));
  m.y = number(member(v, "y", where), where.field("y"));
  m.z = number(member(v, "z", where), where.field("z"));
  m.waitTime = number(member(v, "waitTime", where), where.field("waitTime"));
  if (!(m.waitTime > 0.0f)) where.field("waitTime").fail("must be above 0");
  m.selectedTexture = integer(member(v, "selectedTexture", where), where.field("selectedTexture"));
  const std::size_t textures = limits.content.kinds[static_cast<std::size_t>(m._type)].textures.size();
  if (m.selectedTexture < 0 || static_cast<std::size_t>(m.selectedTexture) >= textures)
    where.field("selectedTexture")
        .fail(std::to_string(m.selectedTexture) + " is not a texture of " + std::string(enemyTypeName(m._type)) +
              " (0 to " + std::to_string(textures - 1) + ")");
  m.selectedWeapon = integer(member(v, "selectedWeapon", where), where.field("selectedWeapon"));
  const std::size_t weapons = limits.content.weapons.size();
  if (m.selectedWeapon < 0 || static_cast<std::size_t>(m.selectedWeapon) >= weapons)
    where.field("selectedWeapon")
        .fail(std::to_string(m.selectedWeapon) + " is not a weapon (0 to " + std::to_string(weapons - 1) + ")");
  return m;
}

LevelLayout level(const json& v, const Where& where, const Limits& limits) {
  onlyKeys(v, {"startPoint", "camera", "markers"}, where);
  LevelLayout l;
  l.startPoint = vec3(member(v, "startPoint", where), where.field("startPoint"));
  l.camera = integer(member(v, "camera", where), where.field("camera"));
  if (l.camera < 0 || static_cast<std::size_t>(l.camera) >= limits.cameras)
    where.field("camera").fail(std::to_string(l.camera) + " is not a camera pose (0 to " +
                               std::to_string(limits.cameras - 1) + ")");
  const json& markers = list(member(v, "markers", where), where.field("markers"));
  // A layout without markers is never won: the roster has nobody to count down.
  if (markers.empty()) where.field("markers").fail("must hold at least one marker");
  for (std::size_t i = 0; i < markers.size(); ++i)
    l.markers.push_back(marker(markers[i], where.at("marker " + std::to_string(i + 1)), limits));
  return l;
}

ArenaSpec arena(const json& v, const Where& fileWhere, std::size_t index, const ArenaContent& content) {
  const Where numbered = fileWhere.at("arena " + std::to_string(index + 1));
  onlyKeys(v, {"scene", "title", "look", "cameraPoses", "templates", "levels"}, numbered);
  ArenaSpec a;
  a.scene = text(member(v, "scene", numbered), numbered.field("scene"));
  const std::string expected = "SS_Level" + std::to_string(index + 1);
  if (a.scene != expected) numbered.field("scene").fail("must be \"" + expected + "\"");
  const Where where = fileWhere.at("arena \"" + a.scene + "\"");
  a.title = text(member(v, "title", where), where.field("title"));
  a.look = arenaLook(member(v, "look", where), where.field("look"));
  const json& poses = list(member(v, "cameraPoses", where), where.field("cameraPoses"));
  if (poses.empty()) where.field("cameraPoses").fail("must hold at least one pose");
  for (std::size_t i = 0; i < poses.size(); ++i)
    a.cameraPoses.push_back(cameraPose(poses[i], where.at("camera pose " + std::to_string(i))));
  a.templates = templates(member(v, "templates", where), where.field("templates"));
  const json& levels = list(member(v, "levels", where), where.field("levels"));
  if (levels.size() != levelsPerTheme) where.field("levels").fail("must hold exactly 5 levels");
  const Limits limits{content, a.cameraPoses.size()};
  for (std::size_t i = 0; i < levels.size(); ++i)
    a.levels.push_back(level(levels[i], where.at("level " + std::to_string(i + 1)), limits));
  return a;
}

std::unique_ptr<ArenaContent>& loaded() {
  static std::unique_ptr<ArenaContent> content;
  return content;
}

}  // namespace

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
  const Where file(fileName);
  onlyKeys(doc, {"weapons", "kinds", "arenas"}, file);
  ArenaContent content;
  const json& weapons = list(member(doc, "weapons", file), file.field("weapons"));
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const Where at = file.field("weapons").at("weapon " + std::to_string(i));
    std::string name = text(weapons[i], at);
    bool known = false;
    for (const std::string& k : knownWeaponNames()) known = known || k == name;
    if (!known) at.fail("\"" + name + "\" is not a weapon the game can build");
    content.weapons.push_back(std::move(name));
  }
  if (content.weapons.size() < weaponsNeeded)
    file.field("weapons").fail("must list at least 5 weapons (armed enemies draw one from 0 to 4)");
  content.kinds = kindLooks(member(doc, "kinds", file), file.field("kinds"));
  const json& arenas = list(member(doc, "arenas", file), file.field("arenas"));
  if (arenas.size() != themeCount) file.field("arenas").fail("must hold exactly 4 arenas");
  for (std::size_t i = 0; i < arenas.size(); ++i) content.arenas.push_back(arena(arenas[i], file, i, content));
  return content;
}

void loadArenaContent(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(file.string() + ": is not valid JSON: " + e.what());
  }
  setArenaContent(parseArenaContent(doc, file.string()));
}

bool arenaContentLoaded() { return loaded() != nullptr; }

const ArenaContent& arenaContent() {
  if (!loaded()) throw std::logic_error("the arenas' content has not been loaded");
  return *loaded();
}

void setArenaContent(ArenaContent content) { loaded() = std::make_unique<ArenaContent>(std::move(content)); }
