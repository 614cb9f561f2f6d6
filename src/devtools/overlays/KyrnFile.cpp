/*
 * Keeps a plain text record of finished work, one line per entry, in a "Profiler" folder next to
 * the data folder. `Init` has to come first, since it sets the path that the other methods use.
 * `WriterLine` appends, and `ReaderFinishedSet` reads back the first field of the lines.
 */
#include "devtools/overlays/KyrnFile.h"

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"

namespace Halcyra {

using namespace Vell;

void KyrnFile::Init(const std::string& txtName) {
  const std::string folder = Application::DataPath() + "/../Profiler";
  Files::CreateFolders(folder);
  filePath = folder + "/" + txtName + ".txt";
  // Appending nothing creates the file; one that exists keeps its lines, so earlier entries still
  // count as finished.
  if (!Files::Exists(filePath)) Files::Append(filePath, {});
}

void KyrnFile::WriterLine(const std::string& textLine) const { Files::Append(filePath, textLine + "\n"); }

std::set<std::string> KyrnFile::ReaderFinishedSet() const {
  std::set<std::string> finished;
  // A file that cannot be read gives an empty set, the same as one without entries.
  const std::optional<std::string> text = Files::TryRead(filePath);
  if (!text) return finished;
  for (std::string_view line : Strings::Split(*text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // "a,12" gives "a"; without a comma `find` returns `npos` and the whole line is kept. Repeated
    // keys collapse into one.
    finished.emplace(line.substr(0, line.find(',')));
  }
  return finished;
}

void KyrnFile::Describe(TypeBuilder<KyrnFile>& type) {
  type.Unnamed()
      .Method("Init", &KyrnFile::Init)
      .Method("WriterLine", &KyrnFile::WriterLine)
      .Method("ReaderFinishedSet", &KyrnFile::ReaderFinishedSet)
      .ReadOnly("filePath", &KyrnFile::filePath);
}

void KyrnPainterPreviewProject::Describe(TypeBuilder<KyrnPainterPreviewProject>& type) {
  type.Unnamed().PublicField("orthographicSize", &KyrnPainterPreviewProject::orthographicSize);
}

void KyrnPlexaObjSC::Describe(TypeBuilder<KyrnPlexaObjSC>& type) {
  type.Unnamed()
      .Field("conversionType", &KyrnPlexaObjSC::conversionType)
      .Field("material", &KyrnPlexaObjSC::material)
      .Field("meshFilter", &KyrnPlexaObjSC::meshFilter);
}

}  // namespace Halcyra
