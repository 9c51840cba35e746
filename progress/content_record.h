#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// One value of a content file and where it sits in it, so that a bad value
// stops the game with one line a designer can act on:
//   content/levels.json: level 3, field "hits": must be greater than 0
// Every content file reads its records through this, so they all check
// types, ranges and unknown fields the same way.
class ContentRecord {
 public:
  // The top of a document read from the file named `fileName`.
  ContentRecord(const nlohmann::json& value, std::string fileName);

  // Reads a content file. A file past `mostFileBytes` is refused before a
  // byte is parsed; a key given twice in one object, a number too large for
  // the library and a syntax error all stop with the file's line.
  static nlohmann::json readFile(const std::filesystem::path& file);
  // Far above any file the game ships (the arenas are under 30 KB), far
  // below one that would take seconds to read.
  static constexpr std::uintmax_t mostFileBytes = 1 << 20;

  const nlohmann::json& value() const { return *value_; }

  // The same value named one step narrower ("level 3", "kind \"_enemy1\"");
  // an empty part keeps the name.
  ContentRecord at(const std::string& part) const;
  // A required member, named `field "name"`, or `part` when given.
  ContentRecord field(std::string_view name) const;
  ContentRecord field(std::string_view name, const std::string& part) const;
  // The i-th element of a list, named `part` after the list's own name
  // (`field "weapons", weapon 2`).
  ContentRecord item(std::size_t i, const std::string& part) const;
  // The i-th of a list of records, named `part` instead of the list, the way
  // a designer counts them ("level 3, marker 2", not `field "levels", ...`).
  ContentRecord record(std::size_t i, const std::string& part) const;

  // The value must be an object holding no member but these.
  void onlyFields(std::initializer_list<std::string_view> allowed) const;
  // The value must be a list; returns its length.
  std::size_t listSize() const;
  // Numbers within [least, most]: a float is read as a double and checked
  // before it narrows, so 1e300 never becomes an infinite distance.
  float number(double least, double most) const;
  int integer(int least, int most) const;
  bool boolean() const;
  std::string text() const;
  // A name the player reads: a non-empty text of at most `mostCharacters`
  // characters, none of them a control character.
  std::string name(std::size_t mostCharacters) const;

  [[noreturn]] void fail(const std::string& what) const;

 private:
  // A place is worded only when a value is refused: a file holds thousands
  // of values, and reading one must not cost a sentence. Each step names one
  // part after the place it narrows; a field's part is its bare key.
  struct Place {
    std::shared_ptr<const Place> wider;
    std::string part;
    bool field = false;
  };
  using PlaceRef = std::shared_ptr<const Place>;
  ContentRecord(const nlohmann::json& value, std::shared_ptr<const std::string> file, PlaceRef parent, PlaceRef place);
  static PlaceRef narrower(const PlaceRef& place, std::string part, bool field = false);
  static std::string words(const PlaceRef& place);
  const nlohmann::json& member(std::string_view name) const;

  const nlohmann::json* value_;
  std::shared_ptr<const std::string> file_;
  PlaceRef parent_;  // the place of the object or list holding this value
  PlaceRef place_;
};

// A name taken from a content file, safe to print: control bytes escaped,
// long names cut with an ellipsis.
std::string quotedName(std::string_view name);
