#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vell {

/// A JSON value. Members keep their order. Asking for the wrong kind throws an `Error` that says what was found.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool value);
  Json(int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<int64_t>(value)) {}
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members = {});

  /// Reads a text, which may hold comments. Throws with the source's name, line and column.
  static Json Parse(std::string_view text, std::string_view sourceName = "JSON");
  /// One line, or indented by that many blanks.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool() const;
  int64_t AsInteger() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;

  /// The member of that name; null when there is none or this is no object.
  const Json* Find(std::string_view name) const;
  /// The member of that name, or the null value.
  const Json& operator[](std::string_view name) const;

  /// Appends to an array.
  Json& Add(Json item);
  /// Sets a member of an object.
  Json& Set(std::string_view name, Json value);

 private:
  void Expect(bool matches, std::string_view wanted) const;

  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

}  // namespace Vell
