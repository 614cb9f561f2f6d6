/*
 * Registers the client's modules, either in one go through `RegisterClient` or one at a time
 * through the table, which also has the engine's topics and the binding layer. A new client module
 * belongs in both places. `ReferenceModules` runs both and throws when the table turns out to lack
 * classes.
 */
#include "app/Modules.h"

#include "actors/Register.h"
#include "assets/Register.h"
#include "core/Register.h"
#include "devtools/Register.h"
#include "engine/Register.h"
#include "environment/Register.h"
#include "lua/Register.h"
#include "net/Register.h"
#include "platform/Register.h"
#include "scene/Register.h"
#include "ui/framework/Register.h"
#include "ui/game/Register.h"

namespace Halcyra {

namespace {

// A row placed before one that it needs would bring in the other's classes itself, and the
// scripting reference would then list them under the wrong module.
constexpr ModuleRegistration Registrations[] = {
    {"EngineObject", Vell::RegisterObject},
    {"EngineTasks", Vell::RegisterTasks},
    {"EngineGui", Vell::RegisterGui},
    {"EngineVideo", Vell::RegisterVideo},
    {"EngineAudio", Vell::RegisterAudio},
    {"EnginePhysics", Vell::RegisterPhysics},
    {"EngineTween", Vell::RegisterTween},
    {"EngineAnimation", Vell::RegisterAnimation},
    {"EngineModels", Vell::RegisterModels},
    {"EngineParticles", Vell::RegisterParticles},
    {"EngineSequence", Vell::RegisterSequence},
    {"EngineInput", Vell::RegisterInput},
    {"EngineApplication", Vell::RegisterApplication},
    {"EngineWindow", Vell::RegisterWindow},
    {"EngineGraphics", Vell::RegisterGraphics},
    {"EngineBundles", Vell::RegisterBundles},
    {"EngineWeb", Vell::RegisterWeb},
    {"EngineRender", Vell::RegisterRender},
    {"EngineText", Vell::RegisterText},
    {"EngineUI", Vell::RegisterUI},
    {"Qelua", Qelua::RegisterQelua},
    {"Core", RegisterCore},
    {"Assets", RegisterAssets},
    {"Net", RegisterNet},
    {"UIFramework", RegisterUIFramework},
    {"Platform", RegisterPlatform},
    {"Scene", RegisterScene},
    {"Environment", RegisterEnvironment},
    {"Actors", RegisterActors},
    {"UIGame", RegisterUIGame},
    {"Devtools", RegisterDevtools},
};

}  // namespace

// These ten calls match the last ten rows of the table, in the same order.
void RegisterClient() {
  RegisterCore();
  RegisterAssets();
  RegisterNet();
  RegisterUIFramework();
  RegisterPlatform();
  RegisterScene();
  RegisterEnvironment();
  RegisterActors();
  RegisterUIGame();
  RegisterDevtools();
}

// The span views a constant with static lifetime, so callers may keep it.
std::span<const ModuleRegistration> ModuleRegistrations() { return Registrations; }

}  // namespace Halcyra
