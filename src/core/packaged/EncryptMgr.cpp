/*
 * Derives scrambled asset paths and reads enciphered files, using one key and two switches kept in
 * a singleton. InitEncryptKey must run before paths are asked for, since remembered names are not
 * recomputed for a later key. The decrypting functions build on ReadEncryptFile and write plain
 * copies to disk.
 */
#include "core/packaged/EncryptMgr.h"

#include <algorithm>
#include <climits>
#include <span>
#include <unordered_map>

#include "core/packaged/EncryptStream.h"
#include "core/packaged/WordLibrary.h"
#include "core/startup/Channel.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Encryption : Singleton<Encryption> {
  std::string encryptKey;
  bool isEncryptAsset = false;
  bool isEncryptPath = false;
  std::unordered_map<std::string, std::string> encrpytPathMapO2N;  ///< Scrambled names by plain path.
  std::unordered_map<std::string, std::string> encrpytPathSetN2O;  ///< The first plain path of each scrambled name.
};

// Gives a word chosen by the enciphered bytes, then "_" and the plain piece. Enciphered bytes 1,
// 2, 3, 4 give 3 * 65536 + 3 * 256 + 4 = 197380 as the word's index. Bytes after the last full
// group of four do not count, and a piece shorter than four keeps index 0 and stands in for its
// own word: "ui" becomes "ui_ui".
std::string ScramblePiece(const std::string& piece, std::string_view key) {
  std::string enciphered = piece;
  ApplyKey(enciphered, key);
  const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(enciphered[at]); };
  uint32_t index = 0;
  // The third byte enters every term: names on disk depend on that.
  for (size_t end = 4; end <= piece.size(); end += 4) index += byte(2) * 65536 + byte(end - 2) * 256 + byte(end - 1);
  return fmt::format("{}_{}", index != 0 ? WordLibrary::GetEnWord(static_cast<int32_t>(index)) : piece, piece);
}

std::string ScramblePath(std::string_view path, std::string_view key) {
  const std::vector<std::string> pieces = Strings::Split(path, '/');
  std::string scrambled;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Empty pieces vanish, so "a//b" and "a/b" both become "a_a/b_b".
    if (!pieces[i].empty()) scrambled += (i > 0 ? "/" : "") + ScramblePiece(pieces[i], key);
  }
  return scrambled;
}

}  // namespace

void EncryptMgr::InitEncryptKey() {
  Encryption& encryption = Encryption::Instance();
  const std::string text = Channel::Instance().encryptKey();
  if (!text.empty()) {
    // A malformed key throws here, before either switch changes.
    encryption.encryptKey = CalcEncryptKey(text);
    encryption.isEncryptPath = true;
  }
  // Without a key this goes off but the path switch keeps its value; GetEncryptPath needs both.
  // With a key the path switch goes on, so a call to SetIsEncryptPath(false) has to come
  // afterwards.
  encryption.isEncryptAsset = !text.empty();
}

std::string EncryptMgr::CalcEncryptKey(std::string_view key) {
  std::string bytes;
  for (const std::string& piece : Strings::Split(key, ',')) {
    // The default of -1 sends text that is no number into the range check: "7,x" fails at piece 2.
    const int value = Strings::ParseInt(piece).value_or(-1);
    if (value < 0 || value > 255) throw Error("Piece {} of the asset key is no number from 0 to 255", bytes.size() + 1);
    bytes += static_cast<char>(value);
  }
  return bytes;
}

bool EncryptMgr::IsEncryptAsset() { return Encryption::Instance().isEncryptAsset; }

void EncryptMgr::SetIsEncryptPath(bool value) { Encryption::Instance().isEncryptPath = value; }

std::string EncryptMgr::GetEncryptPath(const std::string& path) {
  Encryption& encryption = Encryption::Instance();
  if (!encryption.isEncryptPath || !encryption.isEncryptAsset) return path;
  if (const auto known = encryption.encrpytPathMapO2N.find(path); known != encryption.encrpytPathMapO2N.end()) {
    return known->second;
  }
  std::string scrambled = encryption.encrpytPathMapO2N[path] = ScramblePath(path, encryption.encryptKey);
  // Two paths with one scrambled name are only reported: the later one still gets that name, and
  // the first stays on record. Remembered paths return above, so each clash is logged once.
  if (const auto [earlier, isNew] = encryption.encrpytPathSetN2O.try_emplace(scrambled, path); !isNew) {
    Log::Error("[EncryptMgr]GetEncryptPath calc new path error! {} {} {}", path, scrambled, earlier->second);
  }
  return scrambled;
}

std::string EncryptMgr::ReadEncryptFile(const std::string& path) {
  const std::optional<uint64_t> size = IsEncryptAsset() ? Files::Size(path) : std::nullopt;
  // An empty result can mean that encryption is off, that the size is unavailable or that the file
  // is empty.
  if (!size) return {};
  EncryptStream stream(path, FileMode::Open, FileAccess::Read);
  stream.SetEncryptKey(Encryption::Instance().encryptKey);
  std::string bytes(*size, '\0');
  size_t filled = 0;
  // A read may stop short of what is asked, so the file is read until it ends or the array is full.
  while (filled < bytes.size()) {
    // Read counts in 32 bits, so a larger file takes several rounds.
    const auto count = static_cast<int32_t>(std::min<size_t>(bytes.size() - filled, INT32_MAX));
    const int32_t read = stream.Read(std::span(bytes).subspan(filled), 0, count);
    if (read == 0) break;
    filled += static_cast<size_t>(read);
  }
  // Drops the zero bytes left over if the stream ended early.
  bytes.resize(filled);
  return bytes;
}

bool EncryptMgr::DecryptAssetBundle(const std::string& path, const std::string& targetPath) {
  if (!IsEncryptAsset() || !Files::Exists(path)) return false;
  // An existing target is kept as it is, even if the source has changed since.
  if (!Files::Exists(targetPath)) Files::Write(targetPath, ReadEncryptFile(path));
  return true;
}

std::string EncryptMgr::DecryptAgentAssets(const std::string& path) {
  // The slash keeps a sibling folder whose name merely begins like the data folder's from
  // matching.
  const std::string package = Application::DataPath() + '/';
  if (!path.starts_with(package)) return {};
  const std::string_view relative = Strings::TrimStart(std::string_view(path).substr(package.size()), "/");
  const std::string target = fmt::format("{}/AgentAssets/{}", Application::PersistentDataPath(), relative);
  // The path check comes first, so a refused path writes nothing. The file "a/b" in the data
  // folder goes to "AgentAssets/a/b" in the persistent one; an empty result means that there is no
  // copy to use.
  return Files::IsSafeRelativePath(relative) && DecryptAssetBundle(path, target) ? target : "";
}

void EncryptMgr::Describe(TypeBuilder<EncryptMgr>& type) {
  type.Constructor<>()
      .Static("InitEncryptKey", &InitEncryptKey)
      .Static("CalcEncryptKey", &CalcEncryptKey)
      .Static("IsEncryptAsset", &IsEncryptAsset)
      .Static("SetIsEncryptPath", &SetIsEncryptPath)
      .Static("GetEncryptPath", &GetEncryptPath)
      .Static("ReadEncryptFile", &ReadEncryptFile)
      .Static("DecryptAssetBundle", &DecryptAssetBundle)
      .Static("DecryptAgentAssets", &DecryptAgentAssets);
}

}  // namespace Halcyra
