/*
 * Takes an address apart by cutting pieces off one shrinking view. The constructor removes the
 * scheme from the front, then fragment, query and path from the back, and `ReadAuthority` splits
 * what is left into host and port. Escaping and its reverse work byte by byte.
 */
#include "lua/system/Uri.h"

#include <algorithm>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qelua {

using namespace Vell;

namespace {

/// Takes off the text its part from the first `mark` on.
std::string CutFrom(std::string_view& text, char mark) {
  // A missing mark cuts at the end, which gives an empty part and leaves the text whole. The mark
  // stays with the part: "h/a?x=1" cut at "?" gives "?x=1" and leaves "h/a".
  const size_t at = std::min(text.find(mark), text.size());
  return std::string(std::exchange(text, text.substr(0, at)).substr(at));
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

Uri::Uri(std::string_view address) : absoluteUri(address) {
  if (address.starts_with('/')) {
    absoluteUri = "file://";
    for (const std::string& part : Strings::Split(address.substr(1), '/')) absoluteUri += '/' + EscapeDataString(part);
  }
  std::string_view rest = absoluteUri;
  const size_t schemeEnd = rest.find("://");
  if (schemeEnd == 0 || schemeEnd == std::string_view::npos) throw Error("\"{}\" is no absolute address", address);
  scheme = Strings::ToLower(rest.substr(0, schemeEnd));
  rest.remove_prefix(schemeEnd + 3);
  // The order matters: a fragment may hold "?" and "/", and a query may hold "/".
  fragment = CutFrom(rest, '#');
  query = CutFrom(rest, '?');
  path = CutFrom(rest, '/');
  if (path.empty()) path = "/";
  // Drops the user before the last "@". Without one, `npos + 1` is 0 and everything stays.
  ReadAuthority(rest.substr(rest.rfind('@') + 1));
}

void Uri::ReadAuthority(std::string_view authority) {
  // The colons inside a bare "[::1]" are no port mark.
  const size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
  host = Strings::ToLower(authority.substr(0, colon));
  if (colon != std::string_view::npos) {
    // Text that is no number becomes -1 and is refused below.
    port = Strings::ParseInt(authority.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > UINT16_MAX) throw Error("\"{}\" has no valid port", absoluteUri);
  } else if (scheme == "http" || scheme == "ws") {
    port = 80;
  } else if (scheme == "https" || scheme == "wss") {
    port = 443;
  }
}

std::string Uri::EscapeDataString(std::string_view text) {
  std::string escaped;
  // The cast keeps bytes above 127 from turning negative.
  for (const char c : text) escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
  return escaped;
}

std::string Uri::UnescapeDataString(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // A refused "%" uses up one byte only. Decoded bytes are not read again, so "%2541" gives
    // "%41", not "A".
    const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
    plain += byte ? byte->front() : text[0];
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

void Uri::Describe(TypeBuilder<Uri>& type) {
  type.ScriptName("System.Uri")
      .Constructor<std::string_view>()
      .ReadOnly("AbsoluteUri", &Uri::absoluteUri)
      .ReadOnly("Scheme", &Uri::scheme)
      .ReadOnly("Host", &Uri::host)
      .ReadOnly("Port", &Uri::port)
      .ReadOnly("AbsolutePath", &Uri::path)
      .ReadOnly("Query", &Uri::query)
      .ReadOnly("Fragment", &Uri::fragment)
      // The whole address, as `AbsoluteUri` gives it.
      .Method("ToString", [](const Uri& uri) { return uri.absoluteUri; })
      .Static("EscapeDataString", &Uri::EscapeDataString)
      .Static("UnescapeDataString", &Uri::UnescapeDataString);
}

}  // namespace Qelua
