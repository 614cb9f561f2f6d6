/*
 * Gives scripts MD5 digests of text and files, either as a short number or as the full hexadecimal
 * text. Both short forms go through `FirstWord`, so a file and a string with the same bytes give
 * the same number.
 */
#include "core/facade/Digests.h"

#include <fstream>
#include <iterator>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

uint32_t FirstWord(const Hash128& hash) {
  const auto byte = [&](size_t index) { return static_cast<uint32_t>(hash.bytes[index]); };
  // Bytes 01 02 03 04 give 0x04030201 on any processor, as the shifts do not depend on its byte
  // order.
  return byte(0) | byte(1) << 8U | byte(2) << 16U | byte(3) << 24U;
}

}  // namespace

uint32_t MD5::GetMD5FromString(std::string_view text) { return FirstWord(Md5::Of(text)); }

uint32_t MD5::GetMD5FromFile(const std::string& path) {
  // Binary mode keeps line ends untranslated, which would otherwise change the digest.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("GetMD5FromFile fail:cannot open {}", path);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw Error("GetMD5FromFile fail:cannot read {}", path);
  return FirstWord(Md5::Of(bytes));
}

std::string MD52::GetMD5(std::string_view text) { return Md5::Of(text).ToString(); }

void MD5::Describe(TypeBuilder<MD5>& type) {
  type.Static("GetMD5FromString", &GetMD5FromString).Static("GetMD5FromFile", &GetMD5FromFile);
}

void MD52::Describe(TypeBuilder<MD52>& type) { type.Static("GetMD5", &GetMD5); }

}  // namespace Halcyra
