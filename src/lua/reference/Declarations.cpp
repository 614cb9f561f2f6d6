/*
 * Loads the JSON of header declarations into nested maps and looks up comments and parameter names
 * in them. Read fills the maps once; the lookups then return pointers into them, which stay good
 * only as long as the object does. Members picks the class whose forms count, and FormFor picks
 * one form among those.
 */
#include "lua/reference/Declarations.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Qelua {

using namespace Vell;

namespace {

// An absent entry and one that is not text both give an empty string, so comments and defaults are
// optional in the file.
std::string TextOf(const Json& json, std::string_view name) {
  const Json* found = json.Find(name);
  return found && found->IsText() ? found->AsText() : std::string();
}

}  // namespace

Declarations Declarations::Read(const std::filesystem::path& file) {
  Declarations declarations;
  // Without the file the object stays empty and each lookup gives null, so callers must do without
  // comments and names.
  if (!Files::Exists(file)) return declarations;
  const Json json = Json::Parse(Files::Read(file), file.string());
  for (const auto& [name, found] : json.Members()) {
    Class& entry = declarations.classes[name];
    entry.comment = TextOf(found, "comment");
    for (const auto& [member, forms] : found["members"].Members()) {
      std::vector<Form>& list = entry.members[member];
      for (const Json& form : forms.Items()) {
        Form& made = list.emplace_back(Form{{}, {}, TextOf(form, "comment")});
        for (const Json& parameter : form["parameters"].Items()) made.parameters.push_back(parameter.AsText());
        // A form without kinds is still usable: FormFor then matches it by its parameter count
        // alone.
        if (const Json* kinds = form.Find("kinds")) {
          for (const Json& kind : kinds->Items()) made.kinds.push_back(kind.AsText());
        }
      }
    }
    for (const auto& [field, said] : found["fields"].Members()) {
      entry.fields[field] = {TextOf(said, "comment"), TextOf(said, "default")};
    }
    for (const auto& [value, said] : found["values"].Members()) entry.values[value] = TextOf(said, "comment");
  }
  return declarations;
}

std::filesystem::path Declarations::DefaultFile() {
  return Files::ExecutableFolder().parent_path() / "declarations.json";
}

const Declarations::Class* Declarations::Find(std::string_view fullName) const {
  const auto found = classes.find(fullName);
  return found == classes.end() ? nullptr : &found->second;
}

const std::vector<Declarations::Form>* Declarations::Members(std::string_view fullName, std::string_view member) const {
  // The entry "*" holds members described for any class. A class's own entry for a member hides
  // the one under "*" completely; their forms are not merged.
  for (const std::string_view owner : {fullName, std::string_view("*")}) {
    const Class* found = Find(owner);
    if (!found) continue;
    const auto forms = found->members.find(member);
    if (forms != found->members.end()) return &forms->second;
  }
  return nullptr;
}

const Declarations::Form* Declarations::FormFor(std::string_view fullName, std::string_view member, size_t index,
                                                const std::vector<std::string>& kinds) const {
  const std::vector<Form>* forms = Members(fullName, member);
  if (!forms || forms->empty()) return nullptr;
  // Overloads of one count differ in what they take; the description's order breaks a tie.
  const Form* best = nullptr;
  size_t bestScore = 0;
  for (size_t place = 0; place < forms->size(); ++place) {
    const Form& form = (*forms)[place];
    if (form.parameters.size() != kinds.size()) continue;
    // Starting at 1 lets a form with the right count win even when no kind agrees, as bestScore
    // starts at 0.
    size_t score = 1;
    // A matching kind gives 2 and the matching place only 1, so place cannot outweigh a kind. For
    // kinds {"number"} at index 0, a first form taking "text" scores 1 + 1 = 2 and a second taking
    // "number" scores 1 + 2 = 3, so the second wins.
    for (size_t i = 0; i < kinds.size() && i < form.kinds.size(); ++i) score += form.kinds[i] == kinds[i] ? 2 : 0;
    if (place == index) ++score;
    if (score > bestScore) {
      best = &form;
      bestScore = score;
    }
  }
  if (best) return best;
  // A form with defaults that the binding does not count, or a property's accessor: its comment still serves.
  return index < forms->size() ? &(*forms)[index] : &forms->front();
}

}  // namespace Qelua
