/*
 * Converts between Lua values and binary records laid out by a format string. Format walks the
 * string and yields one Item at a time, taking in byte order and alignment letters on the way, so
 * these affect only the items after them. Pack, Unpack and Size each run that walk with their own
 * Format and keep a running offset, from which Gap works out the padding. Numbers pass through a
 * uint64_t of raw bits in both directions. Bad formats and bad data raise Lua errors.
 */
#include "lua/modules/StructModule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "lua/binding/Integers.h"

namespace Qelua {
namespace {

/// One item of a format.
struct Item {
  // The order matters: kinds up to Float are numbers, which get aligned and go through raw bits,
  // and comparisons with Float rely on that.
  enum Kind { Signed, Unsigned, Float, Padding, Chars, ZeroEnded };

  Kind kind;
  size_t size;  ///< Bytes; 0 when the data decides.
};

/// Walks a format, keeping track of the byte order and alignment that it asks for.
class Format {
 public:
  // Keeps a pointer into the Lua string of argument 1, which must stay on the stack while the
  // format is in use.
  explicit Format(lua_State* L) : L(L), next(luaL_checkstring(L, 1)) {}

  std::optional<Item> Next() {
    while (const char letter = *next) {
      ++next;
      if (letter == '<' || letter == '>') {
        bigEndian = letter == '>';
      } else if (letter == '=') {
        bigEndian = NativeIsBig;
      } else if (letter == '!') {
        // A bare '!' means 8. "!0" is refused too, since 0 has no bit set.
        alignment = Count(8);
        if (!std::has_single_bit(alignment)) luaL_argerror(L, 1, "the alignment is not a power of 2");
      } else if (letter != ' ') {
        return ItemOf(letter);
      }
    }
    return std::nullopt;
  }

  /// The padding that brings `offset` to the item's alignment.
  size_t Gap(const Item& item, size_t offset) const {
    // Leaving here also keeps an item of size 0 from reaching the modulo below.
    if (item.kind > Item::Float) return 0;
    const size_t unit = std::min(item.size, alignment);
    // With a 4-byte item, alignment 8 and offset 5, unit is 4 and the gap is (4 - 1) % 4 = 3. At
    // offset 8 the outer modulo turns 4 into 0.
    return (unit - offset % unit) % unit;
  }

  void Append(std::string& out, uint64_t bits, size_t size) const {
    // Writes only the low `size` bytes: 0x0102 in two bytes gives 02 01 in little-endian order and
    // 01 02 in big-endian. Higher bits are dropped.
    for (size_t i = 0; i < size; ++i) out += static_cast<char>(bits >> Shift(i, size));
  }

  uint64_t Bits(std::string_view bytes) const {
    uint64_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The cast to unsigned char keeps a byte such as 0xFF at 255 rather than -1, which would
      // fill the higher bits.
      bits |= uint64_t{static_cast<unsigned char>(bytes[i])} << Shift(i, bytes.size());
    }
    return bits;
  }

 private:
  static constexpr bool NativeIsBig = std::endian::native == std::endian::big;

  // For the first of 4 bytes the shift is 24 in big-endian order and 0 in little-endian.
  size_t Shift(size_t index, size_t size) const { return 8 * (bigEndian ? size - 1 - index : index); }

  Item ItemOf(char letter) {
    const Item::Kind integer = letter >= 'a' ? Item::Signed : Item::Unsigned;
    switch (letter) {
      case 'b':
      case 'B':
        return {integer, 1};
      case 'h':
      case 'H':
        return {integer, 2};
      case 'l':
      case 'L':
        return {integer, 8};
      case 'i':
      case 'I': {
        // Digits after the letter set the size: "i3" takes 3 bytes, a bare "i" takes 4.
        const size_t size = Count(4);
        if (size < 1 || size > 8) luaL_argerror(L, 1, "an integer takes 1 to 8 bytes");
        return {integer, size};
      }
      case 'f':
        return {Item::Float, 4};
      case 'd':
        return {Item::Float, 8};
      case 'x':
        return {Item::Padding, 1};
      case 'c':
        // "c" is one byte. "c0" gives size 0, which Pack reads as the whole string and Unpack as a
        // length taken from the previous result.
        return {Item::Chars, Count(1)};
      case 's':
        return {Item::ZeroEnded, 0};
      default:
        luaL_argerror(L, 1, lua_pushfstring(L, "unknown format letter '%c'", letter));
        // Not reached, as luaL_argerror does not return.
        return {};
    }
  }

  size_t Count(size_t fallback) {
    // The fallback stands for absent digits only; a written 0 is returned as 0.
    if (*next < '0' || *next > '9') return fallback;
    size_t count = 0;
    while (*next >= '0' && *next <= '9') {
      count = count * 10 + static_cast<size_t>(*next++ - '0');
      // Checked after each digit, so that a long run of digits is refused before `count` can wrap
      // around.
      if (count > INT32_MAX) luaL_argerror(L, 1, "a size is too large");
    }
    return count;
  }

  lua_State* L;
  const char* next;
  bool bigEndian = NativeIsBig;
  size_t alignment = 1;
};

// The view points into the Lua string, zero bytes included, and holds only while that string stays
// on the stack.
std::string_view CheckBytes(lua_State* L, int index) {
  size_t size = 0;
  const char* bytes = luaL_checklstring(L, index, &size);
  return {bytes, size};
}

uint64_t NumberBits(lua_State* L, int index, const Item& item) {
  if (item.kind == Item::Float) {
    const double value = luaL_checknumber(L, index);
    return item.size == 4 ? std::bit_cast<uint32_t>(static_cast<float>(value)) : std::bit_cast<uint64_t>(value);
  }
  const std::optional<uint64_t> bits = ToIntegerBits(L, index);
  if (!bits) luaL_typerror(L, index, "integer");
  return bits.value_or(0);
}

void PushNumber(lua_State* L, uint64_t bits, const Item& item) {
  if (item.kind == Item::Unsigned) {
    PushUnsigned(L, bits);
  } else if (item.kind == Item::Signed) {
    const size_t unused = 64 - 8 * item.size;
    // Moves the item's sign bit to bit 63 and back, which extends the sign: for one byte 0xFF,
    // shifting by 56 both ways gives -1.
    PushSigned(L, static_cast<int64_t>(bits << unused) >> unused);
  } else {
    const double value =
        item.size == 4 ? std::bit_cast<float>(static_cast<uint32_t>(bits)) : std::bit_cast<double>(bits);
    lua_pushnumber(L, value);
  }
}

int Pack(lua_State* L) {
  Format format(L);
  std::string out;
  int argument = 1;
  while (const std::optional<Item> item = format.Next()) {
    out.append(format.Gap(*item, out.size()), '\0');
    if (item->kind == Item::Padding) {
      out += '\0';
    } else if (item->kind <= Item::Float) {
      // Argument 1 is the format, so the counter is raised before each use. Padding consumes no
      // argument.
      format.Append(out, NumberBits(L, ++argument, *item), item->size);
    } else {
      const std::string_view bytes = CheckBytes(L, ++argument);
      luaL_argcheck(L, bytes.size() >= item->size, argument, "the string is too short");
      // "c3" takes "hel" from "hello"; size 0 takes the whole string.
      out += item->size ? bytes.substr(0, item->size) : bytes;
      if (item->kind == Item::ZeroEnded) out += '\0';
    }
  }
  lua_pushlstring(L, out.data(), out.size());
  return 1;
}

/// Takes back the last result, which is the length of a "c0" item.
size_t PopLength(lua_State* L, size_t available) {
  // Slots 1 and 2 hold the format and the data, so a result exists only above them.
  if (lua_gettop(L) <= 2 || lua_type(L, -1) != LUA_TNUMBER) luaL_argerror(L, 1, "'c0' needs a length before it");
  const double length = lua_tonumber(L, -1);
  // NaN fails both comparisons and is refused here, before the conversion to size_t.
  luaL_argcheck(L, length >= 0 && length <= static_cast<double>(available), 2, "the data is too short");
  lua_pop(L, 1);
  return static_cast<size_t>(length);
}

int Unpack(lua_State* L) {
  Format format(L);
  const std::string_view data = CheckBytes(L, 2);
  const double start = luaL_optnumber(L, 3, 1);
  // Positions count from 1. One past the end is allowed and leaves nothing to read.
  luaL_argcheck(L, start >= 1 && start <= static_cast<double>(data.size()) + 1, 3, "the position is outside the data");
  auto offset = static_cast<size_t>(start) - 1;
  // Drops the position argument so that results start at slot 3, which PopLength and the final
  // count depend on.
  lua_settop(L, 2);
  while (const std::optional<Item> item = format.Next()) {
    luaL_checkstack(L, 4, "too many results");
    offset += format.Gap(*item, offset);
    // Must come before substr, which throws when the offset lies beyond the data, as a gap can
    // make it.
    luaL_argcheck(L, offset + item->size <= data.size(), 2, "the data is too short");
    const std::string_view rest = data.substr(offset);
    size_t size = item->size;
    if (item->kind <= Item::Float) {
      PushNumber(L, format.Bits(rest.substr(0, size)), *item);
    } else if (item->kind == Item::Chars) {
      // For "Bc0" and the bytes 3, 'a', 'b', 'c', the 3 is taken off the stack and "abc" replaces
      // it, so the script gets "abc" and the next position, 5.
      if (size == 0) size = PopLength(L, rest.size());
      lua_pushlstring(L, rest.data(), size);
    } else if (item->kind == Item::ZeroEnded) {
      size = rest.find('\0');
      luaL_argcheck(L, size != std::string_view::npos, 2, "a string has no end");
      // Pushes the text without its zero, then counts the zero so that the offset moves past it.
      lua_pushlstring(L, rest.data(), size++);
    }
    offset += size;
  }
  // The last result is the position after the data read, ready to be passed to the next unpack.
  lua_pushnumber(L, static_cast<double>(offset + 1));
  return lua_gettop(L) - 2;
}

int Size(lua_State* L) {
  Format format(L);
  size_t size = 0;
  while (const std::optional<Item> item = format.Next()) {
    luaL_argcheck(L, item->size > 0, 1, "the size depends on the data");
    // "!4bi" gives 1 for the first item, then a gap of 3 and 4 bytes: 8 in all.
    size += format.Gap(*item, size) + item->size;
  }
  lua_pushnumber(L, static_cast<double>(size));
  return 1;
}

}  // namespace

int OpenStructModule(lua_State* L) {
  static constexpr luaL_Reg Functions[] = {{"pack", Pack}, {"unpack", Unpack}, {"size", Size}, {nullptr, nullptr}};
  lua_newtable(L);
  luaL_setfuncs(L, Functions, 0);
  return 1;
}

}  // namespace Qelua
