#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// What start-up asks of the publishing channel. app/Wiring.cpp gives the answers; without one the text is empty.
struct Channel : Vell::Singleton<Channel> {
  Vell::Callback<std::string()> id;
  Vell::Callback<std::string()> encryptKey;  ///< Decimal bytes separated by commas.
};

}  // namespace Halcyra
