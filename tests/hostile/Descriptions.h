#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace Testing {

/// The classes that one module registers, in the order of registration.
struct ModuleClasses {
  std::string name;
  std::vector<const Vell::Type*> types;
};

/// Registers every module as the client does, one at a time, and tells which classes each brought.
/// The engine comes in its topics, so that each is a test case of its own. Classes registered before the first call
/// count as the first module's.
std::span<const ModuleClasses> ClassesByModule();
/// The modules' names, for naming test cases.
std::vector<std::string> ModuleNames();

/// A member that the walk leaves out, and why.
struct Skipped {
  std::string_view member;  ///< "Class.Member", with the class's full name.
  std::string_view reason;
};

/// The members whose job makes them unfit to call blindly: they end the process or the Lua state, delete files,
/// block, or start programs.
std::span<const Skipped> SkippedMembers();

/// A Lua chunk that returns the members that scripts see on the class, the inherited ones too, with the shapes of
/// their parameters in the walker's notation.
std::string DescribeForWalker(const Vell::Type& type);

/// A Lua chunk that returns the ways in which scripts make an instance of the class: its constructors, with the
/// shapes of their parameters, and the class-level properties that give one.
std::string DescribeMakers(const Vell::Type& type);

}  // namespace Testing
