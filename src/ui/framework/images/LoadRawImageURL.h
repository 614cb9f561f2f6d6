#pragma once

#include <optional>
#include <string>

#include "engine/object/Behaviour.h"

namespace Vell {
class Texture2D;
namespace UI {
class RawImage;
}
}  // namespace Vell

namespace Halcyra {

/// Fills the raw image of its object with a picture: a URL with "://" is fetched over the network, anything else is a
/// file read at once. Only the load of the latest URL changes the picture.
class LoadRawImageURL final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LoadRawImageURL>& type);

  using Text = std::optional<std::string>;

  const Text& URL() const { return url; }
  /// A different, non-empty address loads; an empty one keeps the picture. A file that cannot be read throws.
  void SetURL(const Text& value);

  bool autoFitNativeSize = false;      ///< Gives the raw image the picture's size.
  bool autoUpdateAspectRatio = false;  ///< Gives an aspect-ratio fitter on the object the picture's shape.
  bool autoDisable = true;             ///< Keeps the raw image disabled while it has no picture.
  /// The address loaded when the object is enabled: a URL with "://", else a file path; nil or empty loads nothing.
  /// `URL` loads at once.
  Text url;

 private:
  static Vell::Task ChangeURLNetwork(Vell::Ref<LoadRawImageURL> self, std::string address);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ChangeURL(const std::string& address);
  /// Shows the picture, or with none empties the raw image.
  void Show(const Vell::Ref<Vell::Texture2D>& texture);
  Vell::UI::RawImage* Target();

  Vell::Ref<Vell::UI::RawImage> rawImage;  ///< The raw image filled; nil takes the one on the object.
};

}  // namespace Halcyra
