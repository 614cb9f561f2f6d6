#pragma once

#include <optional>

#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// How the game's camera looks at the world.
enum class CameraMode {
  Auto,            ///< Taken from the main camera: `OrthographicXY` when it is orthographic, else `Perspective`.
  Perspective,     ///< A perspective camera in a 3D world.
  OrthographicXY,  ///< An orthographic camera looking at the x-y plane, as in a side view.
  OrthographicXZ,  ///< An orthographic camera looking down at the x-z plane.
  Unknown,         ///< Taken as `OrthographicXZ` when there is a camera.
};

/// The root of a scene's environment. It holds the camera mode and finds the environment's single components.
class KyrnWeather final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnWeather>& type);

  /// Found even while disabled; its absence is logged.
  static KyrnWeather* Instance() { return FindOrCreateInstance<KyrnWeather>(true); }

  /// The first enabled `T` of the scene, which is then remembered for as long as it lives. A required one that is
  /// missing is logged each time; any other is not sought again until `RemoveNull`. Nothing is sought while a component
  /// is being disabled or destroyed.
  template <class T>
  static T* FindOrCreateInstance(bool required) {
    return static_cast<T*>(FindInstance(Vell::TypeOf<T>(), required));
  }

  /// Lets the next lookup of `T` search again.
  template <class T>
  static void RemoveNull() {
    ForgetAbsence(Vell::TypeOf<T>());
  }

  /// What a mode, by default the root's, means for a camera, by default the main one. Never `Auto`.
  static CameraMode ResolveCameraMode(std::optional<CameraMode> mode = {}, const Vell::Camera* camera = nullptr);

  /// Whether a component has nothing to do for a camera: one of them or the root is missing, or it is switched off.
  static bool ShouldIgnoreCamera(const Vell::Behaviour* component, const Vell::Camera* camera);

  void OnUpdate() override;

  /// How the scene's camera looks at the world; `Auto` is `OrthographicXY` for an orthographic main camera, else
  /// `Perspective`.
  CameraMode CameraType = CameraMode::Auto;

 private:
  static Vell::Behaviour* FindInstance(const Vell::Type& type, bool required);
  static void ForgetAbsence(const Vell::Type& type);
};

}  // namespace Halcyra
