/*
 * Parses a glTF model and turns its accessors into plain numbers. The constructor fills `model`,
 * with companion files read through the `Import`. `Elements`, `Integers` and `Matrices` then all
 * go through `Numbers`, which finds the bytes with `View`, converts them with `Rows` and lays
 * sparse replacements over the result. Offsets and lengths come from the file, so they are
 * compared with the real sizes before bytes are read.
 */
#include "engine/models/GltfFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Error.h"
#include "engine/bundles/Importer.h"

namespace Vell {
namespace {

/// More numbers than this in one accessor are taken for damage.
constexpr size_t mostNumbers = 1 << 26;

/// The parser's view of the files beside the model: those of its bundle, never of the disk.
tinygltf::FsCallbacks BundleFiles(const Import& import) {
  // Static, so that the lambdas below can use it without a capture. "./skin.png" is looked up as
  // "skin.png".
  static constexpr auto read = [](std::string_view path, void* source) {
    if (path.starts_with("./")) path.remove_prefix(2);
    return static_cast<const Import*>(source)->ReadFile(path);
  };
  return {[](const std::string& path, void* source) { return read(path, source).has_value(); },
          [](const std::string& path, void*) { return path; },
          [](std::vector<unsigned char>* out, std::string*, const std::string& path, void* source) {
            const auto bytes = read(path, source);
            if (bytes) out->assign(bytes->begin(), bytes->end());
            return bytes.has_value();
          },
          nullptr, const_cast<Import*>(&import)};
}

/// A picture in a buffer view is read later, through the checks of `View`.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
  // The bytes stay encoded in `image`, where `ReadGltfTexture` picks them up and decodes them.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

template <class T>
double ReadAs(const char* bytes, bool normalized) {
  T value;
  // Copied, because a number in the file need not be aligned for its type.
  std::memcpy(&value, bytes, sizeof value);
  if (!normalized) return value;
  // Signed types have one value more below zero than above: as int8_t, 127 gives 1 and -127 gives
  // -1, while -128 would give -1.008 and is raised to -1.
  return std::max(-1.0, static_cast<double>(value) / std::numeric_limits<T>::max());
}

// A double holds every value of these types exactly; a float would round large 32-bit indices.
double ReadNumber(const char* bytes, int componentType, bool normalized) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    default:
      throw Error("an accessor has the unknown component type {}", componentType);
  }
}

/// Rows of numbers in a buffer view.
struct Rows {
  // Borrowed from the model's buffer, which must outlive the rows.
  std::string_view bytes;
  size_t offset;
  size_t stride;  ///< 0 when they are packed.
  size_t count;
  size_t width;
  int componentType;
  bool normalized;

  std::vector<double> Read() const {
    // An unknown component type has a negative size. Taking 1 keeps the arithmetic valid until
    // `ReadNumber` rejects the type.
    const auto size = static_cast<size_t>(std::max(tinygltf::GetComponentSizeInBytes(componentType), 1));
    const size_t step = stride > 0 ? stride : size * width;
    // The last row needs only its own numbers, not a whole stride: 3 rows of 3 floats with stride
    // 16 take 2 * 16 + 12 = 44 bytes. Testing the offset first keeps the subtraction from wrapping
    // around.
    if (count > 0 && (offset > bytes.size() || (count - 1) * step + size * width > bytes.size() - offset)) {
      throw Error("an accessor reaches beyond its buffer view");
    }
    std::vector<double> numbers(count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
      // For packed rows of 3 floats, number 4 is in row 1, column 1, at byte 1 * 12 + 1 * 4 = 16.
      numbers[i] = ReadNumber(bytes.data() + offset + i / width * step + i % width * size, componentType, normalized);
      if (!std::isfinite(numbers[i])) throw Error("an accessor holds a number that is not finite");
    }
    return numbers;
  }
};

}  // namespace

GltfFile::GltfFile(const Import& import) : model(std::make_unique<tinygltf::Model>()) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(BundleFiles(import));
  parser.SetImageLoader(&KeepEncoded, nullptr);

  const std::string bytes = import.Bytes();
  const auto size = static_cast<unsigned>(bytes.size());
  std::string error;
  std::string warning;
  const bool parsed = bytes.starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(model.get(), &error, &warning,
                                                        reinterpret_cast<const uint8_t*>(bytes.data()), size)
                          : parser.LoadASCIIFromString(model.get(), &error, &warning, bytes.data(), size, "");
  if (!parsed) throw Error("not a valid glTF model: {}", error.substr(0, error.find('\n')));
  // Extensions that are merely used, not required, do not stop the load. Quantized meshes need
  // nothing extra, since `ReadNumber` takes the small integer types, and `ReadGltfMaterial`
  // handles unlit materials.
  for (const std::string& extension : model->extensionsRequired) {
    if (extension != "KHR_mesh_quantization" && extension != "KHR_materials_unlit") {
      throw Error("the model needs the glTF extension {}, which is not supported", extension);
    }
  }
}

// Defined here because the header only declares the model's type, and deleting it needs the full
// one.
GltfFile::~GltfFile() = default;

std::string_view GltfFile::View(int index) const {
  const tinygltf::BufferView& view = At(model->bufferViews, index);
  const std::vector<unsigned char>& buffer = At(model->buffers, view.buffer).data;
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw Error("a buffer view reaches beyond its buffer");
  }
  return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<double> GltfFile::Numbers(const tinygltf::Accessor& accessor, size_t width) const {
  if (static_cast<size_t>(tinygltf::GetNumComponentsInType(accessor.type)) != width) {
    throw Error("an accessor is of the wrong type");
  }
  // Dividing avoids an overflow in count * width. This is also the only bound on an accessor
  // without a view, whose zeros no bytes in the file back up.
  if (accessor.count > mostNumbers / width) throw Error("an accessor is too long");
  const int view = accessor.bufferView;
  // Without a view the numbers start as zeros. With one, the braces are evaluated in order, so
  // `View` has checked the index before `bufferViews[view]` uses it.
  std::vector<double> numbers = view < 0 ? std::vector<double>(accessor.count * width)
                                         : Rows{View(view),
                                                accessor.byteOffset,
                                                model->bufferViews[view].byteStride,
                                                accessor.count,
                                                width,
                                                accessor.componentType,
                                                accessor.normalized}
                                               .Read();
  const auto& sparse = accessor.sparse;
  if (!sparse.isSparse) return numbers;

  const auto count = static_cast<size_t>(sparse.count);
  if (count > accessor.count) throw Error("a sparse accessor is too long");
  const Rows places{View(sparse.indices.bufferView),
                    static_cast<size_t>(sparse.indices.byteOffset),
                    0,
                    count,
                    1,
                    sparse.indices.componentType,
                    false};
  const Rows rows{View(sparse.values.bufferView),
                  static_cast<size_t>(sparse.values.byteOffset),
                  0,
                  count,
                  width,
                  accessor.componentType,
                  accessor.normalized};
  const std::vector<double> values = rows.Read();
  size_t next = 0;
  for (const double place : places.Read()) {
    // `values` holds the replacement rows in the order of their places. With width 3, place 5
    // overwrites numbers 15 to 17.
    for (size_t i = 0; i < width; ++i) At(numbers, Math::ToInt(place) * width + i) = values[next++];
  }
  return numbers;
}

std::vector<GltfFile::Element> GltfFile::Elements(int index) const {
  const tinygltf::Accessor& accessor = At(model->accessors, index);
  // A 3x3 or 4x4 matrix type is clamped to 4 here, which no longer matches its real width, so
  // `Numbers` rejects it.
  const auto width = static_cast<size_t>(std::clamp(tinygltf::GetNumComponentsInType(accessor.type), 1, 4));
  const std::vector<double> numbers = Numbers(accessor, width);
  std::vector<Element> elements(accessor.count, {0, 0, 0, 1});
  for (size_t i = 0; i < numbers.size(); ++i) elements[i / width][i % width] = static_cast<float>(numbers[i]);
  return elements;
}

std::vector<int> GltfFile::Integers(int index) const {
  std::vector<int> integers;
  for (const double number : Numbers(At(model->accessors, index), 1)) integers.push_back(Math::ToInt(number));
  return integers;
}

std::vector<Matrix4x4> GltfFile::Matrices(int index) const {
  // The width of 16 makes the length a multiple of 16, so each step below has a whole matrix to
  // read.
  const std::vector<double> numbers = Numbers(At(model->accessors, index), 16);
  std::vector<Matrix4x4> matrices;
  for (size_t i = 0; i < numbers.size(); i += 16) matrices.push_back(MirrorMatrix(&numbers[i]));
  return matrices;
}

Matrix4x4 MirrorMatrix(const double* columns) {
  Matrix4x4 matrix;
  for (size_t i = 0; i < 16; ++i) {
    // Mirrors x on both the input and the output side. That negates elements 1, 2, 3, 4, 8 and 12;
    // element 0 is negated twice and so keeps its sign. Element 12 is the x of the translation,
    // which thus agrees with `MirrorVector`.
    const bool mixesXWithAnother = (i < 4) != (i % 4 == 0);
    matrix.elements[i] = static_cast<float>(mixesXWithAnother ? -columns[i] : columns[i]);
  }
  return matrix;
}

// Names that would break or redirect a path are changed first. If "Arm" is taken, index 4 gets
// "Arm_4", and if that is taken too, "Arm_4_4"; the name grows each round, so the loop ends.
std::string UniqueNames::Take(std::string wanted, std::string_view kind, size_t index) {
  std::ranges::replace(wanted, '/', '_');
  if (wanted.empty() || wanted == "." || wanted == "..") wanted = fmt::format("{}{}", kind, index);
  while (!taken.insert(wanted).second) wanted += fmt::format("_{}", index);
  return wanted;
}

}  // namespace Vell
