#include "engine/base/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace Vell {
namespace {

using Document = nlohmann::ordered_json;

constexpr int maxDepth = 200;
// Indexed by Json::Kind, so the order must follow the enum; Integer and Real share a name.
constexpr const char* kindNames[] = {"null", "a boolean", "a number", "a number", "a text", "an array", "an object"};

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_number_integer()) return document.get<int64_t>();
  if (document.is_number()) return document.get<double>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_array()) {
    std::vector<Json> items;
    for (const Document& item : document) items.push_back(FromDocument(item));
    return Json::Array(std::move(items));
  }
  if (!document.is_object()) return {};
  std::vector<Json::Member> members;
  for (const auto& member : document.items()) members.emplace_back(member.key(), FromDocument(member.value()));
  return Json::Object(std::move(members));
}

Document ToDocument(const Json& json) {
  Document document;
  switch (json.GetKind()) {
    case Json::Kind::Null:
      break;
    case Json::Kind::Bool:
      return json.AsBool();
    case Json::Kind::Integer:
      return json.AsInteger();
    case Json::Kind::Real:
      return json.AsDouble();
    case Json::Kind::Text:
      return json.AsText();
    case Json::Kind::Array:
      document = Document::array();
      for (const Json& item : json.Items()) document.push_back(ToDocument(item));
      break;
    case Json::Kind::Object:
      document = Document::object();
      // Assigning by name means that a repeated name keeps its first place and takes the last
      // value.
      for (const auto& [name, value] : json.Members()) document[name] = ToDocument(value);
      break;
  }
  return document;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
// The value is kept as a double too, so AsDouble reads real for either kind of number; above 2^53
// that copy may be rounded, while AsInteger stays exact.
Json::Json(int64_t value) : kind(Kind::Integer), integer(value), real(static_cast<double>(value)) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.kind = Kind::Array;
  json.items = std::move(items);
  return json;
}

Json Json::Object(std::vector<Member> members) {
  Json json;
  json.kind = Kind::Object;
  json.members = std::move(members);
  return json;
}

Json Json::Parse(std::string_view text, std::string_view sourceName) {
  // The parser calls this while it reads, so text nested too deep is stopped before FromDocument
  // recurses into it. Returning true keeps the value.
  const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
    if (depth > maxDepth) throw Error("{}: nested more than {} deep", sourceName, maxDepth);
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth, true, true));
  } catch (const Document::exception& error) {
    // The library's messages start with a bracketed id such as "[json.exception.parse_error.101]
    // "; for a parse error the text after it holds line and column.
    const std::string_view message = error.what();
    throw Error("{}: {}", sourceName, message.substr(message.find("] ") + 2));
  }
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 become the replacement character instead of an exception.
  return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

void Json::Expect(bool matches, std::string_view wanted) const {
  if (!matches) throw Error("expected {}, found {}", wanted, kindNames[static_cast<int>(kind)]);
}

bool Json::AsBool() const {
  Expect(IsBool(), "a boolean");
  return integer != 0;
}

int64_t Json::AsInteger() const {
  if (kind == Kind::Integer) return integer;
  // A real passes only when whole and within int64_t: 3.0 gives 3, 2.5 throws. NaN is unequal to
  // itself and infinity fails the bound, so the cast stays defined.
  Expect(kind == Kind::Real && real == std::trunc(real) && std::abs(real) < 0x1p63, "a whole number");
  return static_cast<int64_t>(real);
}

int Json::AsInt() const {
  const int64_t value = AsInteger();
  Expect(std::in_range<int>(value), "a 32-bit number");
  return static_cast<int>(value);
}

double Json::AsDouble() const {
  Expect(IsNumber(), "a number");
  return real;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

const std::string& Json::AsText() const {
  Expect(IsText(), "a text");
  return text;
}

const std::vector<Json>& Json::Items() const {
  Expect(IsArray(), "an array");
  return items;
}

const std::vector<Json::Member>& Json::Members() const {
  Expect(IsObject(), "an object");
  return members;
}

const Json* Json::Find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.first == name) return &member.second;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null outlives the call, so lookups can be chained through missing members:
  // json["a"]["b"] is null when "a" is absent.
  static const Json null;
  const Json* member = Find(name);
  return member ? *member : null;
}

Json& Json::Add(Json item) {
  Expect(IsArray(), "an array");
  items.push_back(std::move(item));
  return *this;
}

Json& Json::Set(std::string_view name, Json value) {
  Expect(IsObject(), "an object");
  const auto member = std::ranges::find(members, name, &Member::first);
  if (member != members.end()) {
    member->second = std::move(value);
  } else {
    // Appending may move the members, which ends pointers and references from Find and operator[].
    members.emplace_back(name, std::move(value));
  }
  return *this;
}

}  // namespace Vell
