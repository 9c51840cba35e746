/*
 * Feeds damaged content to the level loader and to ContentRecord's typed readers, and compares the
 * one-line errors they throw. The loader tests start from the shipped levels file, change one
 * piece of text, write the result to a temporary file and load that. The reader tests work on a
 * small document in memory instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "progress/content_record.h"
#include "progress/level_table.h"
#include "tests/app/temp_file.h"

namespace {

std::string shippedLevels() {
  std::ifstream in(std::string(SWIPEBRAWL_SOURCE_DIR) + "/content/levels.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes only the first match, so text found in many levels is damaged in level 1. A pattern that
// is not found fails the test here and returns the text unchanged, because a case that damaged
// nothing would prove nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The one line loading the level table stops with, or "" when it loads.
std::string failureLoading(const std::string& text) {
  const TempFile file(text, "levels.json");
  try {
    loadLevelTable(file.path());
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    // rfind with position 0 can match only at the start, so this asks for a prefix. Once the path
    // and ": " are known to lead the message, the next line cuts them off, and the expected texts
    // need not know the temporary path.
    EXPECT_EQ(message.rfind(file.path() + ": ", 0), 0u) << message;
    return message.substr(file.path().size() + 2);
  }
  return "";
}

}  // namespace

TEST(ContentRecord, ABadValueInAContentFileStopsWithOneLineNamingWhereItSits) {
  struct Case {
    const char* what;
    std::string from, to;
    const char* message;
  };
  // Errors found while parsing give a JSON path counted from 0, and errors in a field's value give
  // a level counted from 1, so /levels/0 and "level 1" are the same record. 4294967396 is 2^32 +
  // 100: cut to 32 bits it would become 100, the shipped reward, and pass unnoticed. 1e300 still
  // fits a double and fails as a value, while 1e400 does not and fails in the parser.
  const Case cases[] = {
      {"shipped", "", "", ""},
      {"huge float", "\"time\": 60", "\"time\": 1e300", "level 1, field \"time\": must be a whole number"},
      {"overflow", "\"time\": 60", "\"time\": 1e400", "at /levels/0/time: number overflow parsing '1e400'"},
      {"duplicate key", "\"hits\": 10,", "\"hits\": 0, \"hits\": 10,", "at /levels/0, field \"hits\": is given twice"},
      {"above int", "\"reward\": 100", "\"reward\": 4294967396",
       "level 1, field \"reward\": is too large (at most 1000000)"},
      {"below int", "\"reward\": 100", "\"reward\": -4294967396", "level 1, field \"reward\": must not be negative"},
      {"syntax", "\"hits\": 10,", "\"hits\": 10,,", "is not valid JSON: parse error at line 3"},
      {"control byte", "\"hits\": 10,", "\"hits\": 10, \"h\\u0001\": 1,",
       "level 1, field \"h\\x01\": is not a known field"},
      {"second record", "{\"target\": 3, \"hits\": 15,", "{\"target\": 3, \"hits\": 15, \"time\": 1,",
       "at /levels/1, field \"time\": is given twice"},
  };
  const std::string shipped = shippedLevels();
  for (const Case& c : cases) {
    const std::string text = c.from.empty() ? shipped : replaced(shipped, c.from, c.to);
    EXPECT_EQ(failureLoading(text).rfind(c.message, 0), 0u) << c.what << ": " << failureLoading(text);
  }
}

TEST(ContentRecord, TypedReadersKeepToTheirRange) {
  // The last key is 60 letters long, to show that an error message shortens a long unknown name to
  // 40 characters and "...".
  const nlohmann::json doc = nlohmann::json::parse(R"({"n": 2.5, "i": 7, "big": 4294967296, ")" +
                                                   std::string(60, 'x') + R"(": 1})");
  const ContentRecord top(doc, "f.json");
  EXPECT_FLOAT_EQ(top.field("n").number(0.0, 3.0), 2.5f);
  // A range of 7 to 7 accepts 7, so both bounds are inclusive.
  EXPECT_EQ(top.field("i").integer(7, 7), 7);
  const auto failure = [](auto read) {
    try {
      read();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(failure([&] { top.field("n").number(-1.0, 2.0); }), "f.json: field \"n\": is too large (at most 2)");
  EXPECT_EQ(failure([&] { top.field("n").number(2.75, 9.0); }), "f.json: field \"n\": must be at least 2.75");
  EXPECT_EQ(failure([&] { top.field("n").integer(0, 9); }), "f.json: field \"n\": must be a whole number");
  // The lower bound is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied. The value read, 2^32, would turn into 0 if it were narrowed before the
  // check.
  EXPECT_EQ(failure([&] { top.field("big").integer(-2147483647 - 1, 2147483647); }),
            "f.json: field \"big\": is too large (at most 2147483647)");
  EXPECT_EQ(failure([&] { top.onlyFields({"n", "i", "big"}); }),
            "f.json: field \"" + std::string(40, 'x') + "...\": is not a known field");
  EXPECT_EQ(failure([&] { top.field("gone"); }), "f.json: field \"gone\": is missing");
  EXPECT_EQ(failure([&] { top.listSize(); }), "f.json: must be a list");
}

TEST(ContentRecord, AFileTooLargeForContentIsRefusedBeforeItIsRead) {
  std::string text = shippedLevels();
  // Pads the valid document with spaces up to the limit. Space after a JSON document is allowed,
  // so size is the only thing that changes: 1048576 bytes load, and one more is refused.
  text.resize(ContentRecord::mostFileBytes, ' ');
  EXPECT_EQ(failureLoading(text), "");
  text += ' ';
  EXPECT_EQ(failureLoading(text), "is 1048577 bytes, more than a content file may hold (1048576)");
}
