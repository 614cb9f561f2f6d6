/*
 * Holds, as one constant text, the hand-written annotations for the globals that the binding layer
 * makes in Lua. The text creates `Qelua`, `Wait`, `struct` and a local `Beat` itself, but puts
 * `Collect` into `System.GC` without making that table, so LuaReference::LibraryFile notes it as
 * needed and adds the `---@meta` line in front. LibraryFile also looks for the exact line
 * `function Qelua.Type(name) end` and inserts an overload for each declared class above it. If
 * that line is reworded, the constant searched for there has to change with it.
 */
#include "lua/reference/CallbackConstructors.h"

namespace Qelua {

namespace {

// Kept beside the reference writer rather than the Lua that it describes, so that the game's own files stay plain Lua.
// The tests compare every function of these tables in a client's state with this text.
constexpr std::string_view Annotations = R"(
---@alias Qelua.ClassLike table|string A class table, or the name of a class.

---The reflection library. It reaches every described class, named in Lua or not.
Qelua = {}

---The table of any described class, by its full name, its name for scripts or its bare name; nil when there is none.
---@param name string
---@return table|nil
function Qelua.Type(name) end

---An instance's class table, or the class that a class table stands for.
---@param value any
---@return table|nil
function Qelua.TypeOf(value) end

---The full name of a class, or of an instance's class: "Vell.GameObject".
---@param value any
---@return string
function Qelua.TypeName(value) end

---Whether the value is of that class or a derived one.
---@param value any
---@param class Qelua.ClassLike
---@return boolean
function Qelua.Is(value, class) end

---Whether the value is nil or a destroyed object.
---@param value any
---@return boolean
function Qelua.IsNull(value) end

---The sorted names of all members of a class or of an instance's class.
---@param value any
---@return string[]
function Qelua.Members(value) end

---Waiting inside a coroutine.
Wait = {}

---Resumes the coroutine in the next frame.
function Wait.Frame() end

---Resumes the coroutine after the next physics step.
function Wait.PhysicsStep() end

---Resumes the coroutine once the frame is drawn.
function Wait.EndOfFrame() end

---Resumes the coroutine after that many seconds of scaled time.
---@param seconds number
function Wait.Seconds(seconds) end

---Resumes the coroutine when a waiting object has finished, or when another coroutine has ended.
---@param target thread|any
function Wait.For(target) end

---Starts a coroutine with the arguments, which runs to its first wait at once, and returns it.
---@param func function
---@param ... any
---@return thread
function Wait.Run(func, ...) end

---Ends a coroutine that `Wait.Run` started; nil does nothing.
---@param coroutine thread|nil
function Wait.Stop(coroutine) end

---A list of listeners that the client raises. A listener's error does not keep the later ones from running.
---@class Qelua.Beat
local Beat = {}

---Calls the function at every later beat, with the owner, when given, as its first argument.
---@param func function
---@param owner? any
function Beat:Add(func, owner) end

---Removes the earliest listener that was added with the same function and owner.
---@param func function
---@param owner? any
function Beat:Remove(func, owner) end

---Raised every frame with the frame time and the unscaled frame time.
---@type Qelua.Beat
UpdateBeat = Beat

---Raised every frame after the late update, with the frame time.
---@type Qelua.Beat
LateUpdateBeat = Beat

---Raised at every physics step, with the step time.
---@type Qelua.Beat
FixedUpdateBeat = Beat

---Binary records.
struct = {}

---Packs the values into a string by the format: "<", ">", "=", "b", "h", "i", "l", "iN", "f", "d", "s", "cN", "x", "!N".
---@param format string
---@param ... any
---@return string
function struct.pack(format, ...) end

---Unpacks the values of one record from the position, counted from 1, then gives the position after it.
---@param format string
---@param data string
---@param position? integer
---@return any ...
function struct.unpack(format, data, position) end

---The bytes that a record of the format takes.
---@param format string
---@return integer
function struct.size(format) end

---Writes its arguments to the log as information, tables included, joined by four blanks.
---@param ... any
function print_log(...) end

---The same as `print_log`.
---@param ... any
function c_print(...) end

---Writes its arguments to the log as a warning.
---@param ... any
function print_warning(...) end

---Writes its arguments to the log as an error.
---@param ... any
function print_error(...) end

---A full collection of Lua's garbage, which also lets native code release what it no longer holds.
function System.GC.Collect() end

---True in a client whose scripts come from bundles.
---@type boolean
GAME_ASSETBUNDLE = true

---True in the client, whose bridges are those of the Android edition or their desktop stand-ins.
---@type boolean
VELL_ANDROID = true

-- Any other `System.Action_...`, `System.Func_...`, `System.Predicate_...` or `System.Comparison_...` name, such as
-- `System.Action_GameObject`, gives the same constructor as those below.
)";

}  // namespace

// The view points at a string literal, which lives as long as the program, so callers may keep it
// and cut it into pieces without a copy. As the text is a raw literal, a closing bracket followed
// directly by a double quote would end it early; annotations added to it must avoid that pair.
std::string_view LibraryAnnotations() { return Annotations; }

}  // namespace Qelua
