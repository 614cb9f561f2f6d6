#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Qelua {

/// An absolute address taken apart, as scripts see it under `System.Uri`.
class Uri {
 public:
  static void Describe(Vell::TypeBuilder<Uri>& type);

  /// Takes "scheme://host:port/path?query#fragment", or an absolute file path; throws for anything else.
  explicit Uri(std::string_view address);

  /// Writes every byte but letters, digits and "-._~" as "%XX".
  static std::string EscapeDataString(std::string_view text);
  /// The reverse. A "%" without two hexadecimal digits stays as it is.
  static std::string UnescapeDataString(std::string_view text);

 private:
  void ReadAuthority(std::string_view authority);

  std::string absoluteUri;  ///< The whole address as given; a file path becomes "file://" and its escaped parts.
  std::string scheme;       ///< Before "://", in lower case: "http", "https", "file"...
  std::string host;         ///< The server's name or address in lower case, without user or port; empty for a file.
  int port = -1;            ///< The scheme's own when none is given; -1 when it has none.
  std::string path;         ///< From the "/" after the host up to the query; "/" when the address has none.
  std::string query;        ///< With its "?".
  std::string fragment;     ///< With its "#".
};

}  // namespace Qelua
