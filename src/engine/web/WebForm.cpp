/*
 * Gathers the parts of a form and encodes them when `Body` is called. One part with a file name
 * switches the whole form from percent-encoded pairs to multipart. `ContentType` and `Body` each
 * derive the boundary anew from the values, so they match only if no part is added between the two
 * calls.
 */
#include "engine/web/WebForm.h"

#include <algorithm>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace Vell {
namespace {

/// Keeps a text from ending its quotes or its line in a part's header.
std::string HeaderText(std::string_view text) {
  return Strings::Replace(Strings::Replace(Strings::Replace(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) { parts.push_back({std::move(name), std::move(value)}); }

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string contentType) {
  // Must come before `name` is moved below. The file name ends up non-empty, which is what marks
  // the part as a file.
  if (fileName.empty()) fileName = name + ".dat";
  if (contentType.empty()) contentType = "application/octet-stream";
  parts.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

std::string WebForm::ContentType() const {
  return HasFiles() ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

std::string WebForm::Body() const {
  std::string body;
  if (!HasFiles()) {
    for (const Part& part : parts) {
      // Fields "a" = "1" and "b" = "x y" give "a=1&b=x%20y". Each field adds at least "=", so
      // `body` is empty only before the first.
      body += (body.empty() ? "" : "&") + WebRequest::Escape(part.name) + '=' + WebRequest::Escape(part.value);
    }
    return body;
  }
  const std::string boundary = Boundary();
  for (const Part& part : parts) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, HeaderText(part.name));
    if (!part.fileName.empty()) {
      body +=
          fmt::format("; filename=\"{}\"\r\nContent-Type: {}", HeaderText(part.fileName), HeaderText(part.contentType));
    }
    // The blank line ends the part's header; the value follows as raw bytes, unescaped.
    body.append("\r\n\r\n").append(part.value).append("\r\n");
  }
  // The two dashes after the boundary mark the end of the last part.
  return body.append("--").append(boundary).append("--\r\n");
}

bool WebForm::HasFiles() const {
  return std::ranges::any_of(parts, [](const Part& part) { return !part.fileName.empty(); });
}

std::string WebForm::Boundary() const {
  // No value can contain the digest of all the values.
  Md5 digest;
  for (const Part& part : parts) digest.Update(part.value);
  return digest.Finish().ToString();
}

// Scripts may pass a whole number, which the second `AddField` turns into text. The empty defaults
// of `AddBinaryData` lead to its fallback names.
void WebForm::Describe(TypeBuilder<WebForm>& type) {
  type.Constructor<>()
      .Method("AddField", &WebForm::AddField)
      .Method("AddField", [](WebForm& form, std::string name,
                             int64_t value) { form.AddField(std::move(name), std::to_string(value)); })
      .Method("AddBinaryData", &WebForm::AddBinaryData, "", "")
      .Property("ContentType", &WebForm::ContentType)
      .Property("Body", &WebForm::Body);
}

}  // namespace Vell
