#pragma once

#include "engine/render/Camera.h"

namespace Halcyra {

/// Gives a camera the shape of view of another camera, or of a projector.
template <class Source>
void CopyLens(const Source& source, Vell::Camera& camera) {
  camera.SetFarClip(source.FarClip());
  camera.SetNearClip(source.NearClip());
  camera.SetOrthographic(source.Orthographic());
  camera.SetFieldOfView(source.FieldOfView());
  camera.SetAspect(source.Aspect());
  camera.SetOrthographicSize(source.OrthographicSize());
}

}  // namespace Halcyra
