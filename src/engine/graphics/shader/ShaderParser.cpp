/*
 * Turns the text of a shader file into a ShaderSource in two steps. ParseLine first reads the
 * directives in order, putting shader-wide values in `source` and the rest in the newest draft; a
 * block directive also moves `next` past its lines. Finish then joins each pass's blocks with the
 * prelude into the GLSL of both stages, following includes as it goes. Throughout, `place` is kept
 * up to date, because it locates both errors and relative includes.
 */
#include "engine/graphics/shader/ShaderParser.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/bundles/Resources.h"
#include "engine/graphics/shader/StateParser.h"
#include "engine/graphics/shader/Words.h"

namespace Vell {
namespace {

constexpr std::string_view prelude = "#include \"Prelude.glsl\"";
constexpr std::string_view defaultVarying = "varying vec2 uv;";
constexpr std::string_view defaultVertex = "void main() { uv = aUv0.xy; gl_Position = ObjectToClip(aPosition); }";

struct Line {
  std::string_view text;
  SourcePlace place;
};
using Lines = std::vector<Line>;

// The lines are views into `text`, which must outlive them. A leading UTF-8 byte order mark is
// dropped, or it would stick to the first word.
Lines SplitLines(std::string_view text, int file) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Lines lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.push_back({text.substr(0, end), {file, static_cast<int>(lines.size()) + 1}});
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

int ParseQueue(Words& words) {
  if (Words::ToNumber(words.Peek())) return Math::ToInt(words.TakeNumber());
  constexpr std::string_view names[] = {"Background", "Geometry", "AlphaTest", "Transparent", "Overlay"};
  constexpr int queues[] = {RenderQueues::Background, RenderQueues::Geometry, RenderQueues::AlphaTest,
                            RenderQueues::Transparent, RenderQueues::Overlay};
  const std::string_view word = words.Take();
  // "Geometry+10" has its sign at 8, so "Geometry" picks the queue and "+10" is added to it. It
  // has to be one word, as no second one is taken.
  const size_t sign = word.find_first_of("+-");
  const float offset = sign == word.npos ? 0 : Words(word.substr(sign)).TakeNumber();
  return Math::ToInt(static_cast<float>(queues[Words(word.substr(0, sign)).TakeChoice(names)]) + offset);
}

class Parser {
 public:
  Parser(const std::string& fileName, const Shader::IncludeReader& reader) : reader(reader) {
    source.files.push_back(fileName);
  }

  ShaderSource Parse(std::string_view text) {
    try {
      lines = SplitLines(text, 0);
      while (next < lines.size()) ParseLine(lines[next++]);
      place = {0, 1};
      if (source.name.empty()) throw Error("the file has no \"shader\" line");
      if (drafts.size() == 1) BeginPass("");
      for (size_t i = 1; i < drafts.size(); ++i) source.passes.push_back(Finish(drafts[i]));
      source.tags = drafts.front().pass.tags;
    } catch (const Error& error) {
      throw Error("{}: {}", source.Locate(place), error.what());
    }
    return std::move(source);
  }

 private:
  /// A pass whose GLSL is not yet put together.
  struct Draft {
    ShaderPass pass;
    Lines common, vertex, fragment;
  };

  void ParseLine(const Line& line) {
    place = line.place;
    Words words(line.text);
    if (words.AtEnd()) return;
    const std::string_view directive = words.Take();
    Draft& draft = drafts.back();
    if (directive == "shader") {
      source.name = words.Take();
    } else if (directive == "property") {
      ParseProperty(words);
    } else if (directive == "keywords") {
      while (!words.AtEnd()) source.keywords.emplace_back(words.Take());
      if (source.keywords.size() > ShaderSource::MaxKeywords) throw Error("the shader has too many keywords");
    } else if (directive == "queue") {
      source.queue = ParseQueue(words);
    } else if (directive == "tag") {
      const std::string name(words.Take());
      draft.pass.tags[name] = words.Take();
    } else if (directive == "pass") {
      BeginPass(words.AtEnd() ? "" : words.Take());
    } else if (directive == "common") {
      // Common blocks add up, while a later vertex or fragment block replaces the one before, even
      // one copied from the shared draft.
      std::ranges::copy(TakeBlock(), std::back_inserter(draft.common));
    } else if (directive == "vertex") {
      draft.vertex = TakeBlock();
    } else if (directive == "fragment") {
      draft.fragment = TakeBlock();
    } else if (!ParseStateLine(directive, words, draft.pass.state)) {
      throw Error("unknown directive \"{}\"", directive);
    }
    words.ExpectEnd();
  }

  void ParseProperty(Words& words) {
    constexpr std::string_view kinds[] = {"float", "vector", "color", "texture", "cube"};
    constexpr std::string_view textures[] = {"white", "black", "grey", "clear", "normal"};
    const PropertyId id = words.Take();
    const std::string_view kind = kinds[words.TakeChoice(kinds)];
    if (kind == "cube") {
      source.textures[id] = DefaultTexture::Cube;
    } else if (kind == "texture") {
      // The choice is cast directly, so `textures` must keep the order of `DefaultTexture`; no
      // word means the first, white.
      source.textures[id] = static_cast<DefaultTexture>(words.AtEnd() ? 0 : words.TakeChoice(textures));
    } else {
      std::vector<float> numbers(kind == "float" ? 1 : 4);
      for (float& number : numbers) number = words.TakeNumber();
      source.defaults.SetNumbers(id, numbers);
    }
  }

  void BeginPass(std::string_view name) {
    // Each pass starts from the shared draft and not from the pass before it, so passes do not
    // affect one another.
    Draft draft = drafts.front();
    draft.pass.name = name;
    draft.pass.place = place;
    drafts.push_back(std::move(draft));
  }

  Lines TakeBlock() {
    Lines block;
    while (next < lines.size()) {
      const Line& line = lines[next++];
      if (Words words(line.text); words.Skip("end") && words.AtEnd()) return block;
      block.push_back(line);
    }
    // `place` has not moved since the directive, so the error points at the line that opened the
    // block.
    throw Error("the block has no \"end\"");
  }

  ShaderPass Finish(Draft& draft) {
    place = draft.pass.place;
    if (draft.fragment.empty()) throw Error("the pass has no fragment block");
    Lines head{{prelude, place}};
    // The default vertex shader writes `uv`, so the varying goes in the head, which both stages
    // get. A pass with its own vertex block has to declare its own varyings.
    if (draft.vertex.empty()) {
      head.push_back({defaultVarying, place});
      draft.vertex.push_back({defaultVertex, place});
    }
    std::ranges::copy(draft.common, std::back_inserter(head));
    draft.pass.vertex = Assemble(head, draft.vertex);
    draft.pass.fragment = Assemble(head, draft.fragment);
    return std::move(draft.pass);
  }

  StageSource Assemble(const Lines& head, const Lines& body) {
    StageSource stage;
    // One set serves the whole stage: a file that both head and body include goes in once, and the
    // other stage gets its own copy.
    std::set<int> included;
    Append(stage, head, included);
    Append(stage, body, included);
    return stage;
  }

  void Append(StageSource& stage, const Lines& block, std::set<int>& included) {
    for (const Line& line : block) {
      place = line.place;
      if (Words words(line.text); words.Skip("#include")) {
        const int file = Include(std::string(words.Take()));
        // Inserting before the recursion also ends a loop of files that include each other.
        if (included.insert(file).second) Append(stage, SplitLines(includeTexts.at(file), file), included);
      } else {
        stage.text.append(line.text).push_back('\n');
        stage.places.push_back(line.place);
      }
    }
  }

  /// Finds an included file and answers its index.
  int Include(const std::string& name) {
    const std::filesystem::path includer = source.files[place.file];
    for (const std::string& path :
         {(includer.parent_path() / name).lexically_normal().string(), "shaders/include/" + name}) {
      // Entry 0 is the shader itself, which has no text in `includeTexts`, so the search starts
      // after it. For a new file the index equals the old size, which is where the push below puts
      // it.
      const auto known = std::find(source.files.begin() + 1, source.files.end(), path);
      const auto index = static_cast<int>(known - source.files.begin());
      if (known != source.files.end()) return index;
      std::optional<std::string> text = reader ? reader(path) : std::nullopt;
      if (!text) text = Resources::ReadFile(path);
      if (!text) continue;
      source.files.push_back(path);
      includeTexts[index] = std::move(*text);
      return index;
    }
    throw Error("there is no file \"{}\" to include", name);
  }

  const Shader::IncludeReader& reader;
  ShaderSource source;
  // Lines view these texts while nested includes add more; a map does not move its entries, as a
  // vector could.
  std::map<int, std::string> includeTexts;
  Lines lines;
  size_t next = 0;
  SourcePlace place;             ///< What an error is about.
  std::vector<Draft> drafts{1};  ///< The first holds what all passes share.
};

}  // namespace

ShaderSource ParseShader(std::string_view text, const std::string& fileName, const Shader::IncludeReader& reader) {
  return Parser(fileName, reader).Parse(text);
}

// Only the first shader line is read, so a file with errors elsewhere still gives its name. The
// answer is empty when there is no such line.
std::string ShaderNameIn(std::string_view text) {
  for (const Line& line : SplitLines(text, 0)) {
    if (Words words(line.text); words.Skip("shader")) return std::string(words.Peek());
  }
  return {};
}

}  // namespace Vell
