#include "ui/game/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiTextUtil.h"
#include "ui/game/passthrough/PenetratEvent.h"
#include "ui/game/richtext/RichTextGroup2.h"

namespace Halcyra {

using namespace Vell;

void RegisterUIGame() {
  RegisterType<EmojiTextSpace::EmojiInfo>();
  RegisterType<EmojiTextSpace::EmojiTextSetting>();
  RegisterType<EmojiTextSpace::EmojiTextUtil::CharInfo>();
  RegisterType<EmojiTextSpace::EmojiTextUtil>();

  RegisterType<FlowLayoutGroup2>();
  RegisterType<RichTextGroup2>();
  RegisterType<PenetratEvent>();
}

}  // namespace Halcyra
