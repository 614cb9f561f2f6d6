/*
 * Writes the Lua reference: one annotated file for each module, then the library file and the
 * template schema. Declaring a class names further classes, which the shared AnnotationTypes
 * object collects and WriteNewcomers writes into the same file until none are left. The set of
 * declared types and the map of callback constructors carry over from file to file: modules add to
 * the first and take from the second, and LibraryFile uses what has gathered and what remains. It
 * must therefore run after the modules, as Write does.
 */
#include "lua/reference/LuaReference.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Files.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeDescription.h"
#include "lua/reference/CallbackConstructors.h"
#include "lua/reference/TemplateSchema.h"

namespace Qelua {

using namespace Vell;

namespace {

// `goto` is reserved from Lua 5.2 on and a plain name in Lua 5.1; a member of that name gets the
// bracket form, which both accept.
constexpr std::array Keywords{"and",      "break", "do",   "else",  "elseif", "end", "false", "for",
                              "function", "if",    "in",   "local", "nil",    "not", "or",    "repeat",
                              "return",   "then",  "true", "until", "while",  "goto"};

// Decides whether a name can stand bare after a dot or as a parameter; members that fail are
// written as `["name"]`.
bool IsIdentifier(std::string_view name) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  const auto plain = [&](char c) { return letter(c) || std::isdigit(static_cast<unsigned char>(c)); };
  return !name.empty() && letter(name.front()) && std::ranges::all_of(name, plain) &&
         std::ranges::find(Keywords, name) == Keywords.end();
}

/// Operators that LuaCATS names, by the member that defines them.
constexpr std::pair<std::string_view, std::string_view> Operators[] = {
    {"__add", "add"}, {"__sub", "sub"}, {"__mul", "mul"}, {"__div", "div"}, {"__unm", "unm"}, {"__len", "len"}};

bool IsMetamethod(std::string_view name) { return name.starts_with("__"); }

struct Parameter {
  std::string name;
  std::string type;
  bool optional = false;
};

/// One overload as LuaCATS sees it.
struct Form {
  // Chooses between a dot and a colon in a definition, and whether a function type starts with
  // "self".
  bool isStatic = false;
  std::vector<Parameter> parameters;  ///< Without the receiver.
  // The text "any ..." marks an open number of results; FunctionType compares with exactly that
  // text.
  std::vector<std::string> results;
  std::string comment;
};

/// A C++ parameter name that Lua would read as a keyword gains an underscore.
std::string ParameterName(std::string name, size_t index) {
  // The index starts at 0 and leaves out the receiver, so the first parameter without a name is
  // "arg1"; a parameter called "end" becomes "end_".
  if (name.empty()) return fmt::format("arg{}", index + 1);
  return IsIdentifier(name) ? name : name + "_";
}

/// "Vell.Vector3 = {0, 1, 0}" style: the type of a constant.
std::string ConstantType(const Value& value) {
  // These tests ask which type is held, not whether the value is true, so a constant false is
  // still "boolean" and a constant 0 still "integer".
  if (value.Get<bool>()) return "boolean";
  if (value.Get<int64_t>()) return "integer";
  if (value.Get<double>()) return "number";
  if (value.Get<std::string>()) return "string";
  if (const Boxed* boxed = value.Get<Boxed>(); boxed && boxed->type) return AnnotationTypes::ClassName(*boxed->type);
  if (value.Get<Ref<Object>>()) return "Vell.Object";
  return "any";
}

/// What a parameter is to a script, as the declarations name it, to tell overloads of one count apart.
std::string_view ScriptKind(const Shape& shape) {
  // These words must equal the "kinds" in the declarations file, because FormFor compares them as
  // text; a word of its own here would only lower the score.
  switch (shape.kind) {
    case Shape::Kind::Bool:
      return "bool";
    case Shape::Kind::Integer:
    case Shape::Kind::Number:
    case Shape::Kind::Enum:
      return "number";
    case Shape::Kind::Text:
      return "text";
    case Shape::Kind::Function:
      return "function";
    case Shape::Kind::Array:
      return "list";
    default:
      // An instance of a list class counts as a list, like an array.
      return shape.IsList() ? "list" : "other";
  }
}

/// A comment as lines of "---", each paragraph its own.
std::string CommentLines(std::string_view comment, std::string_view indent = "") {
  std::string lines;
  // "A\n\nB" gives "---A", "---" and "---B", so paragraphs stay apart. An empty comment gives no
  // line, and a final line break adds no blank one.
  while (!comment.empty()) {
    const size_t end = comment.find('\n');
    lines += fmt::format("{}---{}\n", indent, comment.substr(0, end));
    if (end == std::string_view::npos) break;
    comment.remove_prefix(end + 1);
  }
  return lines;
}

/// A comment on one line, for the end of a `---@field`.
std::string OneLine(std::string comment) {
  // A line break inside a `---@field` would end the annotation and leave the rest of the comment
  // as Lua code.
  std::ranges::replace(comment, '\n', ' ');
  return comment;
}

/// "---@field Name type # Its comment. Read-only.", the description after a "#" so that no type can swallow it.
std::string FieldLine(std::string_view name, std::string_view type, std::string description) {
  while (description.starts_with(' ')) description.erase(0, 1);
  // Callers append notes such as " Read-only." to a comment that may be empty, which is why
  // leading blanks are removed before this test.
  return description.empty() ? fmt::format("---@field {} {}\n", name, type)
                             : fmt::format("---@field {} {} # {}\n", name, type, description);
}

// Gives one form for each overload, in the binding's order, joining the types from reflection with
// names and comments from the declarations.
std::vector<Form> FormsOf(AnnotationTypes& types, const Declarations& declarations, const Type& type,
                          const Member& member, const AnnotationTypes::Substitutions& substitutions) {
  std::vector<Form> forms;
  for (const Overload& overload : member.overloads) {
    Form& form = forms.emplace_back(Form{overload.isStatic, {}, {}});
    // The binding lists the receiver as an instance method's first parameter; it is cut off here
    // because the colon or "self" stands for it.
    const size_t receiver = overload.isStatic ? 0 : 1;
    const auto parameters = overload.binding.parameters.subspan(receiver);
    // Defaults belong to the last parameters: three parameters with one default give 2, so only
    // the third is optional. The minimum keeps the unsigned subtraction from wrapping when there
    // are more defaults than parameters.
    const size_t firstDefault = parameters.size() - std::min(parameters.size(), overload.defaults.size());
    std::vector<std::string> kinds;
    for (const Shape* shape : parameters) kinds.emplace_back(ScriptKind(*shape));
    // The form was added above, so size() - 1 is this overload's own place, which breaks ties
    // between equal declarations.
    const Declarations::Form* declared = declarations.FormFor(type.FullName(), member.name, forms.size() - 1, kinds);
    if (declared) form.comment = declared->comment;
    for (size_t index = 0; index < parameters.size(); ++index) {
      const Shape& shape = *parameters[index];
      if (shape.kind == Shape::Kind::Rest) {
        form.parameters.push_back({"...", "any", false});
        break;
      }
      // `required` counts the receiver too, so it is added back. For an instance method with two
      // parameters of its own and `required` 2, the second gives 1 + 1 >= 2 and is optional.
      const bool optional = static_cast<int>(index + receiver) >= overload.binding.required || index >= firstDefault;
      // FormFor may fall back to a form of another length, good only for its comment; its names
      // would land on the wrong parameters, so "arg1", "arg2" and so on are used instead.
      const bool named = declared && declared->parameters.size() == parameters.size();
      form.parameters.push_back({ParameterName(named ? declared->parameters[index] : "", index),
                                 types.ParameterTypeOf(shape, substitutions), optional});
    }
    for (const Shape* result : overload.binding.results) {
      form.results.push_back(result->kind == Shape::Kind::Rest ? "any ..." : types.TypeOf(*result, substitutions));
    }
  }
  return forms;
}

/// "fun(self: Vell.GameObject, p1: string, p2?: integer): boolean".
std::string FunctionType(const Form& form, const std::string& className) {
  // An overload line has no colon syntax, so the receiver is spelled out as "self".
  std::string list = form.isStatic ? "" : "self: " + className;
  for (const Parameter& parameter : form.parameters) {
    if (!list.empty()) list += ", ";
    list += parameter.name == "..."
                ? "...: any"
                : fmt::format("{}{}: {}", parameter.name, parameter.optional ? "?" : "", parameter.type);
  }
  std::string results;
  for (const std::string& result : form.results) {
    // An open result is written "any..." inside a function type, but "any ..." after `---@return`.
    results += (results.empty() ? ": " : ", ") + (result == "any ..." ? "any..." : result);
  }
  return fmt::format("fun({}){}", list, results);
}

/// The first form as a documented function, the others as its overloads.
std::string FunctionDefinition(const std::vector<Form>& forms, const std::string& className, const std::string& table,
                               std::string_view name) {
  // There must be at least one form. Only the first one's comment and parameter names get lines of
  // their own; the others show as types only.
  std::string text = "\n" + CommentLines(forms.front().comment);
  std::string arguments;
  for (const Parameter& parameter : forms.front().parameters) {
    text += fmt::format("---@param {}{} {}\n", parameter.name, parameter.optional ? "?" : "", parameter.type);
    arguments += (arguments.empty() ? "" : ", ") + parameter.name;
  }
  for (const std::string& result : forms.front().results) text += fmt::format("---@return {}\n", result);
  for (const Form& form : std::span(forms).subspan(1)) text += "---@overload " + FunctionType(form, className) + "\n";
  // Lua's function statement takes only identifiers after a dot, so a member named like a keyword
  // is assigned through brackets.
  if (!IsIdentifier(name)) return text + fmt::format("{}[\"{}\"] = function({}) end\n", table, name, arguments);
  // The colon adds "self" by itself, so no `---@param` line is written for the receiver.
  const char* separator = forms.front().isStatic ? "." : ":";
  return text + fmt::format("function {}{}{}({}) end\n", table, separator, name, arguments);
}

}  // namespace

/// One file's text, and the tables that it has to make before it can put classes into them.
class LuaReference::File {
 public:
  explicit File(std::string_view title) { body = fmt::format("-- {}\n", title); }

  /// Notes that `path` is assigned, so that its parents are made first.
  void Assign(std::string_view path) {
    // For "Vell.UI.Text" this needs "Vell" and then "Vell.UI", but not the path itself, which the
    // caller's own statement makes.
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
      Need(path.substr(0, dot));
    }
    assigned.emplace(path);
  }

  /// Notes that `path` is used, so that the file makes it when no other statement of it does.
  void Need(std::string_view path) {
    const std::string table(path);
    // A path that the body has already assigned needs no line at the top, nor does one that is
    // already listed.
    if (assigned.contains(table) || std::ranges::find(parents, table) != parents.end()) return;
    // Outer tables are added before the inner one, because Text writes them in this order and
    // "Vell.UI = ..." fails while "Vell" is nil.
    if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) Need(path.substr(0, dot));
    parents.push_back(table);
  }

  std::string Text() const {
    // `---@meta` tells the language server that the file only declares things and is not run.
    std::string text = "---@meta\n";
    // The tables are known only once the body is finished, so they are put in front here; "X = X
    // or {}" keeps a table that another file has made.
    for (const std::string& parent : parents) text += fmt::format("{0} = {0} or {{}}\n", parent);
    return text + "\n" + body;
  }

  std::string body;

 private:
  std::set<std::string> assigned;
  std::vector<std::string> parents;
};

LuaReference::LuaReference(LuaState& state, Declarations declarations) : declarations(std::move(declarations)) {
  for (CallbackConstructor& constructor : FindCallbackConstructors(state)) {
    // The paths arrive sorted, so each owner's list stays sorted. Those in tables of no class
    // gather under the null key.
    constructors[constructor.owner].push_back(std::move(constructor.path));
  }
}

std::string LuaReference::ModuleFile(const ReferenceModule& module) {
  File file(fmt::format("What the module {} shows scripts. Written by `halcyra --write-lua-reference`.", module.name));
  std::vector<const ReferenceModule::Part*> parts;
  for (const ReferenceModule::Part& part : module.parts) parts.push_back(&part);
  // A name sorts before longer ones that extend it, so "Vell.UI" is written before "Vell.UI.Text".
  // Stable sorting keeps several parts of one class in the module's order.
  std::ranges::stable_sort(parts, {}, [](const auto* part) { return AnnotationTypes::ClassName(*part->type); });
  for (const ReferenceModule::Part* part : parts) {
    part->type->Description().isEnum ? WriteEnum(file, *part->type) : WriteClass(file, *part);
  }
  for (const ReferenceModule::Part* part : parts) {
    const auto owned = constructors.find(part->type);
    // Only the module that declares a class writes its constructors; one that just adds members
    // leaves them for the other.
    if (!part->declaresClass || owned == constructors.end()) continue;
    // This comes after all the classes, since a later "X = {}" for the owner would replace the
    // table that holds the constructor.
    WriteCallbackConstructors(file, owned->second);
    // What is written is removed, so that LibraryFile finds only the constructors that no module
    // took.
    constructors.erase(owned);
  }
  // Goes last, because writing the classes above is what brings the newcomers to light.
  WriteNewcomers(file);
  return file.Text();
}

std::string LuaReference::LibraryFile() {
  File file("The binding layer's own tables and functions. Written by `halcyra --write-lua-reference`.");
  // The library text defines `System.GC.Collect` without creating the tables around it.
  file.Need("System.GC");
  // `Qelua.Type` gives each class's table by any of its names, typed as the class.
  const std::string_view library = LibraryAnnotations();
  constexpr std::string_view typeFunction = "function Qelua.Type(name) end\n";
  // The text must contain this line: otherwise find gives npos, and the second substr below
  // throws.
  const size_t split = library.find(typeFunction);
  std::string overloads;
  std::set<std::string> named;
  std::vector<const Type*> sorted(declared.begin(), declared.end());
  // The set is ordered by address, which changes between runs; sorting by full name keeps the
  // output the same.
  std::ranges::sort(sorted, {}, &Type::FullName);
  for (const Type* type : sorted) {
    std::vector<std::string> names = AnnotationTypes::ScriptPaths(*type);
    names.insert(names.begin(), type->FullName());
    for (const std::string& name : names) {
      // Characters that would break the quoted literal or belong to a template's name are left
      // out. A name that equals an earlier one, as when the full name is also a script path, is
      // written once.
      if (name.find_first_of("\"\\<>, ") != std::string::npos || !named.insert(name).second) continue;
      overloads += fmt::format("---@overload fun(name: \"{}\"): {}\n", name, AnnotationTypes::ClassName(*type));
    }
  }
  // The overloads have to stand directly above the function, among its other annotations, to
  // belong to it.
  file.body += std::string(library.substr(0, split)) + overloads + std::string(library.substr(split));
  // These are the constructors without an owner and those whose class no module declared.
  for (const auto& [owner, paths] : constructors) WriteCallbackConstructors(file, paths);
  constructors.clear();
  WriteNewcomers(file);
  return file.Text();
}

void LuaReference::Write(const std::filesystem::path& folder, std::span<const ReferenceModule> modules) {
  Files::CreateFolders(folder);
  // A module that is gone leaves no file behind.
  for (const std::string& name : Files::List(folder)) {
    // Only Lua files directly in the folder go; names with a slash lie in subfolders and are kept.
    if (name.ends_with(".lua") && name.find('/') == std::string::npos) Files::Remove(folder / name);
  }
  // The modules must come before the library, which lists the classes that they declared and takes
  // the constructors that they left.
  for (const ReferenceModule& module : modules) Files::Write(folder / (module.name + ".lua"), ModuleFile(module));
  Files::Write(folder / "Library.lua", LibraryFile());
  Files::Write(folder / "templates.schema.json", TemplateSchema(declarations));
}

// A part either declares the class, with its comment, bases, table and aliases, or only adds
// members; the second kind repeats the bare `---@class` line, which the language server merges
// with the declaration.
void LuaReference::WriteClass(File& file, const ReferenceModule::Part& part) {
  const Type& type = *part.type;
  declared.insert(&type);
  const std::vector<std::string> paths = AnnotationTypes::ScriptPaths(type);
  std::string bases;
  if (part.declaresClass) {
    // Only the registered bases that no other listed base already derives from.
    const auto above = type.Lineage().subspan(1);
    for (const Type::Ancestor& ancestor : above) {
      if (!ancestor.type->IsRegistered()) continue;
      const bool covered = std::ranges::any_of(above, [&](const Type::Ancestor& other) {
        return other.type != ancestor.type && other.type->IsRegistered() && other.type->IsA(*ancestor.type);
      });
      // If C derives from B and B from A, all registered, only ": B" is written, as A is reached
      // through it. Two unrelated bases are both listed.
      if (!covered) bases += (bases.empty() ? " : " : ", ") + AnnotationTypes::ClassName(*ancestor.type);
    }
  }
  file.body += "\n";
  if (part.declaresClass) file.body += CommentLines(ClassComment(type));
  // A class that scripts cannot name gets a table of its own, local to a block, for its functions.
  const std::string className = AnnotationTypes::ClassName(type);
  // Fields and operators need no table, so the block is made only when at least one listed member
  // is a plain method.
  const bool local = paths.empty() && std::ranges::any_of(part.members, [&](const std::string& name) {
                       const Member* member = type.Description().FindMember(name);
                       return member && member->kind == Member::Kind::Method && !IsMetamethod(name);
                     });
  if (local) {
    // The "do" opened here is closed by WriteMembers, which takes the table name "Class" as the
    // sign for it; the two must change together.
    file.body += fmt::format("do\n---@class {}{}\n", className, bases);
    WriteMembers(file, type, className, "Class", false, part.members, {});
    return;
  }
  file.body += fmt::format("---@class {}{}\n", className, bases);
  WriteMembers(file, type, className, paths.empty() ? "" : paths.front(), part.declaresClass, part.members, {});
  if (!part.declaresClass || paths.empty()) return;
  // The first path holds the real table and the others refer to it, so this has to follow the
  // statement that creates it.
  for (const std::string& alias : std::span(paths).subspan(1)) {
    file.Assign(alias);
    file.body += fmt::format("{} = {}\n", alias, paths.front());
  }
}

std::string LuaReference::ClassComment(const Type& type) const {
  const Declarations::Class* declared = declarations.Find(type.FullName());
  return declared ? declared->comment : "";
}

void LuaReference::WriteEnum(File& file, const Type& type) {
  declared.insert(&type);
  const std::vector<std::string> paths = AnnotationTypes::ScriptPaths(type);
  file.body += "\n" + CommentLines(ClassComment(type));
  file.body += fmt::format("---@enum {}\n", AnnotationTypes::ClassName(type));
  // From here on `declared` is this enumeration's entry in the declarations and hides the member
  // set of the same name, used above.
  const Declarations::Class* declared = declarations.Find(type.FullName());
  std::string values;
  for (const Member& member : type.Description().members) {
    if (member.kind != Member::Kind::Constant) continue;
    const std::string key = IsIdentifier(member.name) ? member.name : fmt::format("[\"{}\"]", member.name);
    if (declared) {
      const auto comment = declared->values.find(member.name);
      if (comment != declared->values.end()) values += CommentLines(comment->second, "  ");
    }
    values += fmt::format("  {} = {},\n", key, member.constant.AsInteger());
  }
  if (!paths.empty()) file.Assign(paths.front());
  // `---@enum` needs a table to attach to, so an enumeration that scripts cannot name gets a
  // throwaway local.
  file.body += fmt::format("{} = {{\n{}}}\n", paths.empty() ? "local _" : paths.front(), values);
  // Taking subspan(1) of an empty list is undefined, so the offset drops to 0 when there are no
  // paths.
  for (const std::string& alias : std::span(paths).subspan(std::min<size_t>(1, paths.size()))) {
    file.Assign(alias);
    file.body += fmt::format("{} = {}\n", alias, paths.front());
  }
}

void LuaReference::WriteGeneric(File& file, const AnnotationTypes::Generic& generic) {
  AnnotationTypes::Substitutions substitutions;
  std::string names;
  for (size_t index = 0; index < generic.shape->parts.size(); ++index) {
    // One type argument is written "T", two are "T1" and "T2".
    const std::string name = generic.shape->parts.size() == 1 ? "T" : fmt::format("T{}", index + 1);
    // The shapes of this one instance are mapped to the parameter names, so its members print "T"
    // where they refer to those shapes.
    substitutions[generic.shape->parts[index]] = name;
    names += (names.empty() ? "" : ", ") + name;
  }
  const Type& type = generic.shape->type();
  std::vector<std::string> members;
  for (const Member& member : type.Description().members) members.push_back(member.name);
  const std::string className = fmt::format("{}<{}>", generic.name, names);
  file.body += fmt::format("\n---@class {}\n", className);
  // The empty table name makes WriteMembers give methods as fields, since a template has no table
  // in Lua.
  WriteMembers(file, type, className, "", false, members, substitutions);
}

// Writes fields and operators straight into the body, where they follow the `---@class` line that
// the caller has just written. Functions are held back until the end, because their table must
// exist first. An empty `table` means that there is none.
void LuaReference::WriteMembers(File& file, const Type& type, const std::string& className, const std::string& table,
                                bool makesTable, const std::vector<std::string>& names,
                                const AnnotationTypes::Substitutions& substitutions) {
  std::string functions;
  for (const std::string& name : names) {
    const Member* member = type.Description().FindMember(name);
    if (!member) continue;
    const std::string field = IsIdentifier(name) ? name : fmt::format("[\"{}\"]", name);
    if (member->kind == Member::Kind::Property || member->kind == Member::Kind::StaticProperty) {
      // A property that can only be written takes its type from the setter's value.
      const Shape* shape = member->getter ? member->getter.results.front() : member->setter.parameters.back();
      std::string typeName = types.TypeOf(*shape, substitutions);
      // A property may take more than it gives, such as an event that a function replaces.
      if (member->getter && member->setter) {
        const std::string written = types.TypeOf(*member->setter.parameters.back(), substitutions);
        // With a getter of "Vell.Sprite" and a setter of "Vell.Sprite|nil" the wider text replaces
        // the first; with "integer" and "number" the two are joined as "integer|number".
        if (written.starts_with(typeName + "|")) {
          typeName = written;
        } else if (written != typeName) {
          typeName += "|" + written;
        }
      }
      std::string notes;
      if (const Declarations::Form* declared = declarations.FormFor(type.FullName(), name)) {
        notes = OneLine(declared->comment);
      }
      if (member->kind == Member::Kind::StaticProperty) notes += " Of the class.";
      if (!member->setter) notes += " Read-only.";
      file.body += FieldLine(field, typeName, notes);
      continue;
    }
    if (member->kind == Member::Kind::Constant) {
      const Declarations::Form* declared = declarations.FormFor(type.FullName(), name);
      const std::string comment = declared ? OneLine(declared->comment) : "";
      // A boxed constant is only marked as a constant; for any other its value is put into the
      // description.
      file.body += FieldLine(field, ConstantType(member->constant),
                             member->constant.Get<Boxed>()
                                 ? comment + " A constant."
                                 : fmt::format("{} A constant: {}.", comment, member->constant.ToString()));
      continue;
    }
    std::vector<Form> forms = FormsOf(types, declarations, type, *member, substitutions);
    // A class template's description makes each instance with the compiler's own constructor, which no header names.
    if (name == "New" && forms.size() == 1 && forms.front().parameters.empty() &&
        !declarations.FormFor(type.FullName(), name)) {
      forms.front().comment = "A new one, with every field at its default.";
    }
    if (IsMetamethod(name)) {
      // Only the first form of a metamethod is written, so a member must have at least one
      // overload.
      const Form& form = forms.front();
      const std::string result = form.results.empty() ? "nil" : form.results.front();
      const auto* known = std::ranges::find(Operators, name, &std::pair<std::string_view, std::string_view>::first);
      // Metamethods outside the table of operators are left out, except "__get", which becomes an
      // integer index.
      if (known != std::end(Operators)) {
        // With a parameter the line reads "add(Vell.Vector3): Vell.Vector3"; without one the
        // brackets go as well, as in "unm: Vell.Vector3".
        const std::string operand = form.parameters.empty() ? "" : "(" + form.parameters.front().type + ")";
        file.body += fmt::format("---@operator {}{}: {}\n", known->second, operand, result);
      } else if (name == "__get") {
        file.body += fmt::format("---@field [integer] {}\n", result);
      }
    } else if (table.empty()) {
      // A generic class has no table to put functions into: each form is a field of its own, which LuaCATS joins.
      for (const Form& form : forms) {
        file.body += FieldLine(field, FunctionType(form, className), OneLine(form.comment));
      }
    } else {
      functions += FunctionDefinition(forms, className, table, name);
    }
  }
  if (table.empty()) return;
  if (table == "Class") {
    // The final "end" closes the block that WriteClass opened, and the block keeps this `Class`
    // apart from those of other classes.
    file.body += "local Class = {}\n" + functions + "end\n";
    return;
  }
  if (makesTable) {
    // The declaring part makes a new table. A part that only adds functions asks for "X = X or {}"
    // at the top instead, and one with nothing but fields needs no table.
    file.Assign(table);
    file.body += table + " = {}\n";
  } else if (!functions.empty()) {
    file.Need(table);
  }
  file.body += functions;
}

void LuaReference::WriteNewcomers(File& file) {
  // Each class written may name others, so the rounds go on until one adds nothing. This ends
  // because AnnotationTypes hands out each type and each generic name only once.
  for (bool more = true; more;) {
    more = false;
    // Taking the list empties it in `types`, so the loop runs over its own copy while WriteGeneric
    // adds to the new one.
    for (const AnnotationTypes::Generic& generic : types.TakeGenerics()) {
      WriteGeneric(file, generic);
      more = true;
    }
    for (const Type* type : types.TakeUnregistered()) {
      // A module may already have declared the class itself; a second declaration is skipped.
      if (!declared.insert(type).second) continue;
      std::vector<std::string> members;
      for (const Member& member : type->Description().members) members.push_back(member.name);
      WriteClass(file, {type, true, members});
      more = true;
    }
  }
}

void LuaReference::WriteCallbackConstructors(File& file, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Makes the tables around the path unless the body has assigned them already, as it has for a
    // class written earlier in the file.
    file.Assign(path);
    file.body += "\n" + CallbackConstructorAnnotation(path);
  }
}

}  // namespace Qelua
