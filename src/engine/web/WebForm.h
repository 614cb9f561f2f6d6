#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace Vell {

/// The fields and files of a form to post. With a file it is sent in several parts, otherwise percent-encoded.
class WebForm {
 public:
  static void Describe(TypeBuilder<WebForm>& type);

  void AddField(std::string name, std::string value);
  /// Without a file name, the field's name with ".dat" serves; without a type, "application/octet-stream".
  void AddBinaryData(std::string name, std::string bytes, std::string fileName = {}, std::string contentType = {});

  std::string ContentType() const;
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
