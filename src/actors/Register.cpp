#include "actors/Register.h"

namespace Halcyra {

void RegisterActors() {}

}  // namespace Halcyra
