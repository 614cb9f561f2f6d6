#include "ui/game/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/effects/UIClipModifier.h"
#include "ui/game/effects/UIEffect.h"
#include "ui/game/effects/UIGrey.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextGradient.h"
#include "ui/game/emoji/EmojiTextShadow.h"
#include "ui/game/emoji/EmojiTextUtil.h"
#include "ui/game/models/UI3DModel.h"
#include "ui/game/models/UI3DShadow.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"
#include "ui/game/sorting/UIOverrideOrder.h"
#include "ui/game/texts/PooledText.h"
#include "ui/game/texts/TextSpacing.h"
#include "ui/game/texts/UITextSpacing.h"
#include "ui/game/texts/VirticalText.h"

namespace Halcyra {

using namespace Vell;

void RegisterUIGame() {
  RegisterType<EmojiTextSpace::EmojiInfo>();
  RegisterType<EmojiTextSpace::EmojiTextSetting>();
  RegisterType<EmojiTextSpace::EmojiTextUtil::CharInfo>();
  RegisterType<EmojiTextSpace::EmojiTextUtil>();
  RegisterEnum<EmojiTextSpace::LineMode>({{"Top", EmojiTextSpace::LineMode::Top},
                                          {"Middle", EmojiTextSpace::LineMode::Middle},
                                          {"Under", EmojiTextSpace::LineMode::Under}});
  RegisterType<EmojiTextSpace::EmojiTextButtonBuilder>();
  RegisterType<EmojiTextSpace::EmojiText>();
  RegisterType<EmojiTextSpace::EmojiTextGradient>();
  RegisterType<EmojiTextSpace::EmojiTextShadow>();
  RegisterType<OverrideOrderGroupMgr>();
  RegisterType<UIOverrideOrder>();
  RegisterType<UIEffect>();
  RegisterType<UIGrey>();
  RegisterType<UIClipModifier>();
  RegisterType<UI3DModel>();
  RegisterType<UI3DShadow>();
  RegisterType<TextSpacing>();
  RegisterType<UITextSpacing::BindNumSpacing>();
  RegisterType<UITextSpacing>();
  RegisterType<VirticalText>();
  RegisterType<PooledText>();
}

}  // namespace Halcyra
