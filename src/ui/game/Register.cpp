#include "ui/game/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/emoji/EmojiTextUtil.h"
#include "ui/game/hud/GuideMask.h"
#include "ui/game/hud/UIAttachName.h"
#include "ui/game/hud/UIFollowDistance.h"
#include "ui/game/hud/UIJoystick.h"
#include "ui/game/hud/UIMouseClick.h"

namespace Halcyra {

using namespace Vell;

void RegisterUIGame() {
  RegisterType<EmojiTextSpace::EmojiInfo>();
  RegisterType<EmojiTextSpace::EmojiTextSetting>();
  RegisterType<EmojiTextSpace::EmojiTextUtil::CharInfo>();
  RegisterType<EmojiTextSpace::EmojiTextUtil>();

  RegisterEnum<JoystickMode>({{"Fixed", JoystickMode::Fixed},
                              {"Dynamic", JoystickMode::Dynamic},
                              {"LocalDynamic", JoystickMode::LocalDynamic}});
  RegisterType<UIJoystick>();
  RegisterType<UIFollowDistanceAnimationCurve>();
  RegisterType<UIFollowDistance>();
  RegisterType<UIAttachName>();
  RegisterType<UIMouseClick>();
  RegisterType<GuideMask>();
}

}  // namespace Halcyra
