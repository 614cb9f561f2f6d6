/*
 * Reads a whole text file and splits it into lines. Read errors are not caught here, so the caller
 * must handle them.
 */
#include "platform/monitors/KyrnCoreUtils.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

std::vector<std::string> KyrnCoreUtils::ReadAllLinesFromFile(const std::string& path) {
  return Strings::Lines(Files::Read(path));
}

void KyrnCoreUtils::Describe(TypeBuilder<KyrnCoreUtils>& type) {
  type.Static("ReadAllLinesFromFile", &ReadAllLinesFromFile);
}

}  // namespace Halcyra
