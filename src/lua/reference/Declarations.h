#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Qelua {

/// What the headers say about the described classes: comments, parameter names, stored fields' defaults. The build
/// reads them with libclang into one JSON file (see tools/reference), which this class reads back.
class Declarations {
 public:
  /// One form of a member: the C++ names of its parameters, as scripts pass them, and the comment of its declaration.
  struct Form {
    std::vector<std::string> parameters;
    /// What each parameter is to a script: "text", "number", "bool", "function", "list" or "other".
    std::vector<std::string> kinds;
    std::string comment;
  };
  struct Field {
    std::string comment;
    std::string initialiser;  ///< The C++ text of its default, such as "90" or "Vector3::One"; empty when none.
  };
  struct Class {
    std::string comment;
    std::map<std::string, std::vector<Form>, std::less<>> members;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, std::string, std::less<>> values;  ///< An enumeration's constants' comments.
  };

  Declarations() = default;
  /// Reads the file; a missing one gives no declarations.
  static Declarations Read(const std::filesystem::path& file);
  /// Where the build puts the file, beside the programs' folder.
  static std::filesystem::path DefaultFile();

  bool Empty() const { return classes.empty(); }
  /// The class by its dotted C++ name, "Vell.UI.Text"; null when nothing is known of it.
  const Class* Find(std::string_view fullName) const;
  /// The forms of a member, from the class itself or from a description written for any class.
  const std::vector<Form>* Members(std::string_view fullName, std::string_view member) const;
  /// The form whose parameters are as many as `kinds` and most alike to them, the `index`th one among equals; else
  /// the `index`th or the first form, for its comment. Null when the member is unknown.
  const Form* FormFor(std::string_view fullName, std::string_view member, size_t index,
                      const std::vector<std::string>& kinds) const;
  /// The same for a property or a constant, which has no parameters.
  const Form* FormFor(std::string_view fullName, std::string_view member) const {
    return FormFor(fullName, member, 0, {});
  }

 private:
  std::map<std::string, Class, std::less<>> classes;
};

}  // namespace Qelua
