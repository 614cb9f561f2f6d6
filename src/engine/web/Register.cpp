/*
 * Registers the web types for reflection, and pairs each outcome of a request with the name it is
 * known by; a new `WebResult` value needs its own pair here.
 */
#include "engine/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace Vell {

void RegisterWeb() {
  RegisterType<DownloadHandler>();
  RegisterType<WebForm>();
  RegisterType<WebRequest>();
  RegisterEnum<WebResult>({{"InProgress", WebResult::InProgress},
                           {"Success", WebResult::Success},
                           {"ConnectionError", WebResult::ConnectionError},
                           {"ProtocolError", WebResult::ProtocolError}});
}

}  // namespace Vell
