#include "ui/game/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra {

using namespace Vell;

void RegisterUIGame() {
  RegisterType<EmojiTextSpace::EmojiInfo>();
  RegisterType<EmojiTextSpace::EmojiTextSetting>();
  RegisterType<EmojiTextSpace::EmojiTextUtil::CharInfo>();
  RegisterType<EmojiTextSpace::EmojiTextUtil>();
}

}  // namespace Halcyra
