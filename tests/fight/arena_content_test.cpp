/*
 * Puts the shipped arenas.json through the arena parser, first as it stands and then with one
 * value spoiled at a time, and looks at the text of the exception thrown. The unspoiled layouts
 * are also compared with levels.json, whose targets must equal the number of markers. Spoiled
 * documents are changed in memory only, so the content files stay as they are.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "fight/arena_content.h"
#include "progress/level_table.h"

namespace {

const std::string contentDir = std::string(SWIPEBRAWL_SOURCE_DIR) + "/content/";

// Parses the file again on every call, so each caller gets a copy of its own to alter.
nlohmann::json shipped() {
  std::ifstream in(contentDir + "arenas.json");
  return nlohmann::json::parse(in);
}

// Only a std::runtime_error is turned into text; another kind of exception leaves the helper and
// fails the test. If the parser accepts the document, the result holds none of the expected
// messages, so the caller's search fails too.
std::string failure(const nlohmann::json& doc) {
  try {
    parseArenaContent(doc, "arenas.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(ArenaContent, TheShippedArenasAnnounceAsManyEnemiesAsTheirLayoutsHold) {
  const ArenaContent content = parseArenaContent(shipped(), "arenas.json");
  // The table must be loaded before levelTable() is read below.
  loadLevelTable(contentDir + "levels.json");
  // An assertion rather than an expectation, because the loops index four arenas and would run
  // past a shorter list.
  ASSERT_EQ(content.arenas.size(), 4u);
  // The level table is flat with five rows to an arena: arena index 2 and level index 3 meet row 2
  // * 5 + 3 = 13.
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t l = 0; l < 5; ++l)
      EXPECT_EQ(static_cast<int>(content.arenas[a].levels[l].markers.size()), levelTable()[a * 5 + l].target)
          << content.arenas[a].scene << " level " << l + 1;
}

TEST(ArenaContent, ABadFieldStopsWithItsFileArenaLevelMarkerAndName) {
  struct Case {
    // Pointers count from 0 while messages count arenas' levels and markers from 1, so
    // levels/2/markers/1 is reported as level 3, marker 2. Cloths are reported from 0.
    const char* pointer;
    nlohmann::json value;
    const char* message;
  };
  // Several values sit just past a limit: 33 markers for 32, 17 cloths for 16, 4 weapons for 5.
  // 4294967296 is 2^32, which would become 0 if narrowed to 32 bits before the range check. The
  // long lists hold plain numbers, so their length has to be rejected before their elements are
  // examined.
  const Case cases[] = {
      {"/arenas/1/levels/2/markers/1/selectedTexture", 3,
       "arenas.json: arena \"SS_Level2\", level 3, marker 2, field \"selectedTexture\": 3 is not a texture of"},
      {"/arenas/0/levels/0/markers/0/selectedWeapon", 9,
       "arena \"SS_Level1\", level 1, marker 1, field \"selectedWeapon\": 9 is not a weapon"},
      {"/arenas/3/levels/4/markers/7/type", "_enemy6", "level 5, marker 8, field \"type\": \"_enemy6\" is not an enemy kind"},
      {"/arenas/2/levels/1/camera", 5, "arena \"SS_Level3\", level 2, field \"camera\": 5 is not a camera pose"},
      {"/arenas/2/templates/_enemy5/minDistancePlayer", 2.0,
       "arena \"SS_Level3\", field \"templates\", kind \"_enemy5\", field \"minDistancePlayer\""},
      {"/arenas/0/levels/3/markers/0/hitPowr", 5, "level 4, marker 1, field \"hitPowr\": is not a known field"},
      {"/arenas/0/levels/1/markers", nlohmann::json::array(), "level 2, field \"markers\": must hold at least one"},
      {"/weapons", nlohmann::json::array({"bat", "pipe", "knife", "axe"}), "field \"weapons\": must list at least 5"},
      {"/arenas/0/levels/0/markers/0/hitPower", 1e300, "marker 1, field \"hitPower\": is too large (at most 1000)"},
      {"/arenas/0/levels/0/startPoint/2", -1e300, "level 1, field \"startPoint\": must be at least -1000"},
      {"/arenas/0/levels/0/markers/0/selectedWeapon", 4294967296u,
       "field \"selectedWeapon\": is too large (at most 2147483647)"},
      {"/kinds/_enemy2/textures/0/stripes", 2147483647, "cloth 0, field \"stripes\": is too large (at most 64)"},
      {"/arenas/0/levels/0/markers", nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                                            18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                                            33}),
       "level 1, field \"markers\": must hold at most 32 markers"},
      {"/kinds/_enemy1/textures", nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
       "kind \"_enemy1\", field \"textures\": must list at most 16 cloths"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = shipped();
    // Indexing by pointer creates a member that does not exist yet, which is how the "hitPowr"
    // case adds an unknown field beside the real one.
    doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
    EXPECT_NE(failure(doc).find(c.message), std::string::npos) << c.pointer << " gave: " << failure(doc);
  }
}

TEST(ArenaContent, AMissingFieldAndAnUnreadableFileAreNamed) {
  nlohmann::json doc = shipped();
  // The key is erased, not set to null, so that absence itself is what gets reported.
  doc["arenas"][0]["levels"][0]["markers"][0].erase("waitTime");
  EXPECT_NE(failure(doc).find("marker 1, field \"waitTime\": is missing"), std::string::npos);
  EXPECT_THROW(loadArenaContent(contentDir + "no_such_arenas.json"), std::runtime_error);
}
