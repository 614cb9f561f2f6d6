/*
 * Keeps preferences in two tables, one that is saved and one for this run, and writes the first as
 * JSON into the persistent data folder. Each public function goes through
 * `PreferenceFile::Current`, which first reloads when the application's folder has changed.
 * Changes only set a flag; `Save` writes when it is set, on request, at a pause change, before a
 * folder switch and at destruction.
 */
#include "engine/application/Preferences.h"

#include <map>
#include <variant>

#include "engine/application/Application.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

using Preference = std::variant<int, float, std::string>;

/// JSON holds only UTF-8, so other bytes are written as {"base64": ...}.
Json TextToJson(const std::string& text) {
  return Utf::IsValid(text) ? Json(text) : Json::Object({{"base64", ToBase64(text)}});
}

// Base64 that does not decode gives empty text.
std::string TextFromJson(const Json& json) {
  return json.IsText() ? json.AsText() : FromBase64(json["base64"].AsText()).value_or("");
}

/// A float is written as {"float": text}, which keeps it apart from an integer and allows infinities.
Json ToJson(const Preference& value) {
  if (const int* integer = std::get_if<int>(&value)) return *integer;
  if (const float* real = std::get_if<float>(&value)) return Json::Object({{"float", Strings::FromNumber(*real)}});
  return TextToJson(std::get<std::string>(value));
}

Preference FromJson(const Json& json) {
  // A bare number can only be an integer: a float of 2 is written as an object, so `GetFloat`
  // still finds a float in the next run.
  if (json.IsNumber()) return json.AsInt();
  // Text that does not parse as a number becomes 0.
  if (const Json* real = json.Find("float")) return Strings::ParseFloat(real->AsText()).value_or(0);
  return TextFromJson(json);
}

/// The values of one persistent data folder. The file is an array of [key, value] pairs.
class PreferenceFile {
 public:
  /// The preferences of the folder that the application has now.
  static PreferenceFile& Current() {
    PreferenceFile& file = Singleton<PreferenceFile>::Instance();
    // With no folder at all both sides are empty, so nothing is opened and the values live in
    // memory only.
    if (file.folder != Application::PersistentDataPath()) file.Open(Application::PersistentDataPath());
    return file;
  }

  PreferenceFile() : pauses(Application::PauseChanged().Add([this](bool) { Save(); })) {}
  ~PreferenceFile() {
    // `Save` can throw, and an exception must not leave a destructor.
    Guarded([this] { Save(); });
  }

  const Preference* Find(const std::string& key) const {
    // The order matters: a value for this run is found first and so hides the stored one.
    for (const Table* table : {&thisRun, &stored}) {
      if (const auto found = table->find(key); found != table->end()) return &found->second;
    }
    return nullptr;
  }

  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    // `get_if` takes the null of a missing key and gives null back, so a missing key and another
    // type both end in the fallback.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  void Set(const std::string& key, Preference value, Preferences::Keep keep) {
    // Without this, a newly stored value would stay hidden behind an older one for this run. Store
    // 1, then set 2 for this run: reads give 2 and the file gets 1. Store 3, and the 2 is gone.
    thisRun.erase(key);
    (keep == Preferences::Keep::ThisRun ? thisRun : stored)[key] = std::move(value);
    changed |= keep == Preferences::Keep::Always;
  }

  void Delete(const std::string& key) {
    thisRun.erase(key);
    // Removing a value that was only for this run leaves the file as it is, so it calls for no
    // save.
    changed |= stored.erase(key) > 0;
  }

  void Clear() {
    thisRun.clear();
    stored.clear();
    changed = true;
  }

  void Save() {
    if (!changed || folder.empty()) return;
    Json pairs = Json::Array();
    // Pairs rather than a JSON object, because a key may hold bytes that are not UTF-8 and then
    // becomes an object itself.
    for (const auto& [key, value] : stored) pairs.Add(Json::Array({TextToJson(key), ToJson(value)}));
    Files::Write(Path(), pairs.Dump());
    // Reached only when the write has not thrown, so a failed save is tried again at the next one.
    changed = false;
  }

 private:
  using Table = std::map<std::string, Preference>;

  Files::Path Path() const { return Files::Path(folder) / "preferences.json"; }

  void Open(const std::string& newFolder) {
    // Must come before `folder` changes, since `Path` is built from it and the old values belong
    // in the old folder.
    Guarded([this] { Save(); });
    folder = newFolder;
    Clear();
    // `Clear` has marked a change. Left so, the next save would rewrite a file that nobody has
    // altered.
    changed = false;
    if (folder.empty() || !Files::Exists(Path())) return;
    try {
      const Json pairs = Json::Parse(Files::Read(Path()));
      // Pairs read before a damaged one stay in the table. Of two pairs with the same key, the
      // later wins.
      for (const Json& pair : pairs.Items()) stored[TextFromJson(At(pair.Items(), 0))] = FromJson(At(pair.Items(), 1));
    } catch (const Error& error) {
      Log::Warning("The preferences in '{}' are damaged: {}", Path().string(), error.what());
    }
  }

  std::string folder;
  Table stored;
  Table thisRun;
  bool changed = false;
  Subscription pauses;
};

}  // namespace

bool Preferences::HasKey(const std::string& key) { return PreferenceFile::Current().Find(key) != nullptr; }

int Preferences::GetInt(const std::string& key, int fallback) { return PreferenceFile::Current().Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) {
  return PreferenceFile::Current().Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return PreferenceFile::Current().Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value, Keep keep) {
  PreferenceFile::Current().Set(key, value, keep);
}

void Preferences::SetFloat(const std::string& key, float value, Keep keep) {
  PreferenceFile::Current().Set(key, value, keep);
}

void Preferences::SetString(const std::string& key, const std::string& value, Keep keep) {
  PreferenceFile::Current().Set(key, value, keep);
}

void Preferences::DeleteKey(const std::string& key) { PreferenceFile::Current().Delete(key); }

void Preferences::DeleteAll() { PreferenceFile::Current().Clear(); }

void Preferences::Save() { PreferenceFile::Current().Save(); }

void Preferences::Describe(TypeBuilder<Preferences>& type) {
  RegisterEnum<Keep>({{"Always", Keep::Always}, {"ThisRun", Keep::ThisRun}});
  type.Static("HasKey", &HasKey)
      .Static("GetInt", &GetInt, 0)
      .Static("GetFloat", &GetFloat, 0)
      .Static("GetString", &GetString, "")
      .Static("SetInt", &SetInt, Keep::Always)
      .Static("SetFloat", &SetFloat, Keep::Always)
      .Static("SetString", &SetString, Keep::Always)
      .Static("DeleteKey", &DeleteKey)
      .Static("DeleteAll", &DeleteAll)
      .Static("Save", &Save);
}

}  // namespace Vell
