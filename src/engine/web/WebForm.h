#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace Vell {

/// The fields and files of a form to post. With a file it is sent in several parts, otherwise percent-encoded.
class WebForm {
 public:
  static void Describe(TypeBuilder<WebForm>& type);

  /// Adds a field of text; scripts may give a whole number for the value. A name may come more than once.
  void AddField(std::string name, std::string value);
  /// Without a file name, the field's name with ".dat" serves; without a type, "application/octet-stream".
  void AddBinaryData(std::string name, std::string bytes, std::string fileName = {}, std::string contentType = {});

  /// The header value that the body needs: "multipart/form-data" with its boundary when there is a file, else
  /// "application/x-www-form-urlencoded".
  std::string ContentType() const;
  /// The bytes to send, encoded as `ContentType` says; `WebRequest.PostForm` sends them.
  std::string Body() const;

 private:
  struct Part {
    std::string name;
    std::string value;
    std::string fileName;  ///< Empty for a plain field.
    std::string contentType;
  };

  bool HasFiles() const;
  std::string Boundary() const;

  std::vector<Part> parts;
};

}  // namespace Vell
