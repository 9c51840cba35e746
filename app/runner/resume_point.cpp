/*
 * Copies the values a run keeps between scenes out of the engine and the static variables, puts
 * them back, and turns them into JSON and back again. capture and apply work on the live engine;
 * json and read convert the result. The shared statics stay in JSON form throughout, and one set
 * of tables drives how they are written, checked and restored. apply does no checking of its own,
 * so it needs a point that came from capture or read.
 */
#include "app/runner/resume_point.h"

#include <climits>
#include <cstddef>
#include <type_traits>
#include <optional>
#include <utility>

#include "ads/game_configs.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/tween/tween_system.h"
#include "fight/enemy_manager.h"
#include "fight/game_manager.h"
#include "fight/hand_collider.h"
#include "fight/score_particle.h"
#include "fight/tutorial_manager.h"
#include "input/new_swipe_script.h"
#include "menus/level_progress.h"
#include "menus/menu_manager.h"
#include "progress/global_variables.h"
#include "progress/level_table.h"
#include "progress/static_variables.h"
#include "uianim/for_menu_animations.h"

namespace {

using Json = nlohmann::ordered_json;
using S = StaticVariables;

// The shared values by the names they are written under.
template <class T>
struct Named {
  const char* name;
  T* value;
};

// Written under the member's own name.
#define NAMED(owner, member) \
  { #member, &owner::member }

// An entry here is written by sharedJson, required by checkShared and restored by applyShared, so
// adding one makes JSON written without it unreadable. Under NAMED the member's spelling is the
// JSON key, so renaming a member changes the format; the last three spell out their keys.
const Named<int> ints[] = {
    NAMED(S, selectedLevel),
    NAMED(S, selectedThemeNumber),
    NAMED(S, totalScore),
    NAMED(S, unlockedLevels),
    NAMED(S, currentJacket),
    NAMED(S, currenttattoo),
    NAMED(S, currentglouse),
    NAMED(S, currentPower),
    NAMED(S, currentNormalEnemyDead),
    NAMED(S, currentFatEnemyDead),
    {"scoreParticleVal", &ScoreParticle::val},
    {"levelFailCount2", &GameManager::LevelFailCount2},
    {"upgradePageCount", &ForMenuAnimations::UpgradePageCount},
};

const Named<bool> bools[] = {
    NAMED(S, introShown),
    NAMED(S, soundVal),
    NAMED(GlobalVariables, isDailyBonusAvaliable),
    NAMED(TutorialManager, tutoDone),
    NAMED(HandCollider, specialHit),
    NAMED(MenuManager, gotoLevelSelction),
    NAMED(MenuManager, gotoUpgradePage),
    NAMED(MenuManager, gotostore),
};

const Named<std::optional<std::string>> texts[] = {
    NAMED(S, unlockedStars),
    NAMED(S, unlockedGloues),
    NAMED(S, unlockedStrength),
    NAMED(S, unlockedtattoos),
    NAMED(S, unlockedJackets),
    NAMED(S, tutoShown),
    NAMED(LevelProgress, loadLevelName),
};

#undef NAMED

// Counts the values up to and including None, so checkShared accepts 0 through None; an enumerator
// placed after None would be refused.
constexpr int swipeKinds = static_cast<int>(swipes::None) + 1;

Json sharedJson() {
  Json j;
  for (const auto& n : ints) j[n.name] = *n.value;
  for (const auto& n : bools) j[n.name] = *n.value;
  for (const auto& n : texts) j[n.name] = *n.value ? Json(**n.value) : Json();
  j["levelToShow"] = S::levelToShow ? Json(*S::levelToShow) : Json();
  j["demoCount"] = EnemyManager::demoCount;
  j["swipesDirection"] = static_cast<int>(NewSwipeScript::swipesDirection);
  // A pointer means nothing in another run, so what is kept is whether it was set; applyShared
  // then points it at sharedLevelTable().
  j["levelsPublished"] = S::_levelsData != nullptr;
  return j;
}

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument(what); }

const Json& member(const Json& j, const char* name) {
  // The test must come first: operator[] on a const Json cannot add a missing key, and using it
  // for one is undefined.
  if (!j.is_object() || !j.contains(name)) bad("\"" + std::string(name) + "\" is missing");
  return j[name];
}

bool fitsInt(const Json& v) {
  if (!v.is_number_integer()) return false;
  // Unsigned values are compared as unsigned, ahead of the signed test: 18446744073709551615 read
  // as int64_t would turn into -1 and pass.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  return v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
}

template <class T>
T typed(const Json& j, const char* name) {
  const Json& v = member(j, name);
  const bool fits = [&v] {
    // bool needs its own branch ahead of the integers, since it is not a signed type and would end
    // in the last one. Floating types also take whole numbers, so 1 will do for timeScale, and the
    // signed branch holds a signed type to the range of int.
    if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) return v.is_string();
    else if constexpr (std::is_floating_point_v<T>) return v.is_number();
    else if constexpr (std::is_signed_v<T>) return fitsInt(v);
    else return v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0);
  }();
  if (!fits) bad("\"" + std::string(name) + "\" is not what it should be");
  return v.get<T>();
}

std::optional<std::string> optionalText(const Json& j, const char* name) {
  // member throws for an absent key, so a null has to be written out to give an empty optional.
  if (member(j, name).is_null()) return std::nullopt;
  return typed<std::string>(j, name);
}

// Checked whole before any value is set, so a damaged point changes nothing.
void checkShared(const Json& j) {
  for (const auto& n : ints) typed<int>(j, n.name);
  for (const auto& n : bools) typed<bool>(j, n.name);
  for (const auto& n : texts) optionalText(j, n.name);
  if (!member(j, "levelToShow").is_null()) typed<int>(j, "levelToShow");
  typed<double>(j, "demoCount");
  const int direction = typed<int>(j, "swipesDirection");
  if (direction < 0 || direction >= swipeKinds) bad("\"swipesDirection\" is out of range");
  typed<bool>(j, "levelsPublished");
}

// Reads without checks, so j must have passed checkShared or come straight from sharedJson.
void applyShared(const Json& j) {
  for (const auto& n : ints) *n.value = j[n.name].get<int>();
  for (const auto& n : bools) *n.value = j[n.name].get<bool>();
  for (const auto& n : texts) *n.value = optionalText(j, n.name);
  S::levelToShow = j["levelToShow"].is_null() ? std::nullopt : std::optional<int>(j["levelToShow"].get<int>());
  EnemyManager::demoCount = j["demoCount"].get<float>();
  NewSwipeScript::swipesDirection = static_cast<swipes>(j["swipesDirection"].get<int>());
  S::_levelsData = j["levelsPublished"].get<bool>() ? sharedLevelTable() : nullptr;
}

}  // namespace

ResumePoint ResumePoint::capture(eng::Engine& engine) {
  ResumePoint p;
  p.random = engine.random().state();
  p.time = engine.time().stamp();
  p.tweenTime = engine.tweens().now();
  p.sounds = engine.audio().log();
  p.lastSourceId = engine.audio().lastSourceId();
  p.shared = sharedJson();
  // Left empty when there is no broker, which json writes as null; a broker without requests
  // becomes an empty list instead.
  if (GameConfigs::mee) p.brokerRequests = GameConfigs::mee->requests;
  return p;
}

void ResumePoint::apply(eng::Engine& engine) const {
  engine.random().setState(random);
  engine.time().resume(time);
  engine.tweens().resumeAt(tweenTime);
  engine.audio().resumeLog(sounds, lastSourceId);
  applyShared(shared);
  if (brokerRequests) {
    GameConfigs& broker = engine.persistentScene().createObject("GameConfigs").addComponent<GameConfigs>();
    broker.requests = *brokerRequests;
  }
}

Json ResumePoint::json() const {
  Json sounds = Json::array();
  // read takes these seven values by position, so the order here and there must change together.
  for (const eng::AudioEvent& e : this->sounds)
    sounds.push_back({e.sourceId, e.source, e.clip, e.oneShot, e.loop, e.volume, e.gameTime});
  // nlohmann turns a braced list into an object when each entry is a pair that starts with a
  // string, which is why these braces give objects and the seven values of a sound give an array.
  return {{"random", random},
          {"time",
           {{"now", time.now},
            {"unscaledNow", time.unscaledNow},
            {"deltaTime", time.deltaTime},
            {"timeScale", time.timeScale},
            {"frameCount", time.frameCount},
            {"tweens", tweenTime}}},
          {"sounds", sounds},
          {"lastSourceId", lastSourceId},
          {"shared", shared},
          {"broker", brokerRequests ? Json(*brokerRequests) : Json()}};
}

ResumePoint ResumePoint::read(const Json& j) {
  ResumePoint p;
  p.random = typed<std::uint64_t>(j, "random");
  const Json& t = member(j, "time");
  p.time = {typed<double>(t, "now"), typed<double>(t, "unscaledNow"), typed<float>(t, "deltaTime"),
            typed<float>(t, "timeScale"), typed<std::uint64_t>(t, "frameCount")};
  p.tweenTime = typed<double>(t, "tweens");
  const Json& sounds = member(j, "sounds");
  if (!sounds.is_array() || sounds.size() > eng::Audio::logWindow) bad("\"sounds\" is not a list of sounds");
  for (const Json& s : sounds) {
    // The size is tested before the elements because indexing a const array past its end is
    // undefined; || stops at the first failure.
    if (!s.is_array() || s.size() != 7 || !fitsInt(s[0]) || !s[1].is_string() || !s[2].is_string() ||
        !s[3].is_boolean() || !s[4].is_boolean() || !s[5].is_number() || !s[6].is_number())
      bad("a sound is not [SOURCE ID, SOURCE, CLIP, ONE SHOT, LOOP, VOLUME, GAME TIME]");
    p.sounds.push_back({s[0].get<int>(), s[1].get<std::string>(), s[2].get<std::string>(), s[3].get<bool>(),
                        s[4].get<bool>(), s[5].get<float>(), s[6].get<double>()});
  }
  p.lastSourceId = typed<int>(j, "lastSourceId");
  p.shared = member(j, "shared");
  checkShared(p.shared);
  const Json& broker = member(j, "broker");
  if (!broker.is_null()) {
    if (!broker.is_array()) bad("\"broker\" is not a list of requests");
    // Makes the list exist before the loop, so [] is read back as a broker with no requests and
    // not as no broker.
    p.brokerRequests.emplace();
    for (const Json& r : broker) {
      if (!r.is_string()) bad("\"broker\" is not a list of requests");
      p.brokerRequests->push_back(r.get<std::string>());
    }
  }
  return p;
}
