#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "lua/LuaFunction.h"

namespace Halcyra {

/// Carries object events to the scripts. The frequent ones wait in six lists, each handed over once a frame: disabled,
/// enabled and destroyed attachments, then the same for raw-image loaders. A list whose function is missing or fails
/// is offered again; nothing is dropped.
class EventDispatcher final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<EventDispatcher>& type);

  /// Null when the scene has none.
  static EventDispatcher* Instance();

  void OnGameObjAttachEnable(const Vell::Component& attach) { enabledGameObjAttach.Add(attach); }
  void OnGameObjAttachDisable(const Vell::Component& attach) { disabledGameObjAttach.Add(attach); }
  void OnGameObjAttachDestroyed(const Vell::Component& attach) { destroyedGameObjAttach.AddId(attach); }
  void OnLoadRawImageEnable(const Vell::Component& loader) { enabledLoadRawImage.Add(loader); }
  void OnLoadRawImageDisable(const Vell::Component& loader) { disabledLoadRawImage.Add(loader); }
  void OnLoadRawImageDestroy(const Vell::Component& loader) { destroyedLoadRawImage.AddId(loader); }

  // These two call their function at once, when there is one, and throw its error.
  void OnProjectileSingleEffect(const Vell::Ref<Vell::Component>& hitEffect, const Vell::Vector3& position,
                                const Vell::Quaternion& rotation, bool hit_effect_with_rotation,
                                const Vell::Vector3& source_scale, int layer) const;
  void OnUIMouseClickEffect(const Vell::Ref<Vell::GameObject>& effectInstance,
                            const std::vector<Vell::Ref<Vell::GameObject>>& effects,
                            const Vell::Ref<Vell::Component>& canvas,
                            const Vell::Ref<Vell::Transform>& mouse_click_transform) const;

  // Start-up sets these from the scripts' globals.
  Qelua::LuaFunction DisableGameObjAttachFunc;
  Qelua::LuaFunction EnableGameObjAttachFunc;
  Qelua::LuaFunction DestroyGameObjAttachFunc;
  Qelua::LuaFunction DisableLoadRawImageFunc;
  Qelua::LuaFunction EnableLoadRawImageFunc;
  Qelua::LuaFunction DestroyLoadRawImageFunc;
  Qelua::LuaFunction ProjectileSingleEffectFunc;
  Qelua::LuaFunction UIMouseClickEffectFunc;

 private:
  /// The events of one kind that the scripts have not yet taken.
  class Batch {
   public:
    Batch();
    void Add(const Vell::Component& component);
    void AddId(const Vell::Component& component) { reported.emplace_back(component.InstanceId()); }
    void Deliver(const Qelua::LuaFunction& function, std::string_view label);

   private:
    std::vector<Vell::Value> reported;                  ///< Apart from the list, so that a delivery cannot lose any.
    std::shared_ptr<std::vector<Vell::Value>> offered;  ///< The live list that the scripts see.
  };

  void OnCreate() override;
  void OnUpdate() override;

  Batch disabledGameObjAttach;
  Batch enabledGameObjAttach;
  Batch destroyedGameObjAttach;
  Batch disabledLoadRawImage;
  Batch enabledLoadRawImage;
  Batch destroyedLoadRawImage;
};

}  // namespace Halcyra
