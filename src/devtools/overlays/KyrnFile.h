#pragma once

#include <set>
#include <string>

#include "engine/object/Behaviour.h"

namespace Vell {
class Material;
class MeshFilter;
}  // namespace Vell

namespace Halcyra {

/// A text file of profiling notes in the folder "Profiler" beside the application's data folder: lines are appended,
/// and the first comma-separated field of each tells what is done already.
class KyrnFile {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFile>& type);

  /// Names the file "<txtName>.txt" and makes it, empty, and its folder when they are missing.
  void Init(const std::string& txtName);
  /// Appends the line and a line end; a failure to write is thrown.
  void WriterLine(const std::string& textLine) const;
  /// The first field of every line; empty when there is no file.
  std::set<std::string> ReaderFinishedSet() const;

  /// Where the file lies; empty until `Init`.
  const std::string& FilePath() const { return filePath; }

 private:
  std::string filePath;  ///< Where the file lies; empty until `Init`.
};

/// Editor-set values of a painter preview; no behaviour.
class KyrnPainterPreviewProject {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPainterPreviewProject>& type);

  float orthographicSize = 0;  ///< Half the preview camera's view height, in world units.
};

/// Editor-set inputs of a mesh conversion tool outside the client; no behaviour.
class KyrnPlexaObjSC final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPlexaObjSC>& type);

 private:
  std::string conversionType;              ///< Which conversion the tool applies, by its name.
  Vell::Ref<Vell::Material> material;      ///< The material given to the converted mesh.
  Vell::Ref<Vell::MeshFilter> meshFilter;  ///< The mesh to convert.
};

}  // namespace Halcyra
