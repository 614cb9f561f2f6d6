-- Calls every member of a class through the binding with arguments that no careful script would give: none, nil,
-- each wrong type, extreme numbers, destroyed objects and a very long string. A call may return or raise a Lua error;
-- anything else (a native exception that escapes as one, an error that is no text) is a failure.
--
-- The chunk takes four native helpers: `note(class, member, receiver, position, value)` says which call comes next;
-- `sample(className, destroyed, derived)` gives an instance made without arguments, of that class or of a derived
-- one, or nil; `makers(className)` is a chunk that lists the class's constructors; `destroy(object)` destroys an
-- object at once. It returns `walk(description)`, which
-- gives the texts of the failures. Its argument is a chunk that returns the class's description.
local note, sample, makers, destroy = ...

local error, ipairs, pcall, select, tostring, type, unpack = error, ipairs, pcall, select, tostring, type, unpack

local longText = string.rep("x\240\159\152\128", 16384)
local function raising() error("hostile callback", 0) end
local function quiet() end

local plausible

-- An instance made through the binding, by a constructor or a class-level property that gives one. Only a
-- constructor's may be destroyed, since the others may be shared.
local making = {}
local function construct(className, destroyed)
  if making[className] then return nil end
  making[className] = true
  local class, found = Qelua.Type(className), nil
  for _, way in ipairs(assert(loadstring(makers(className)))()) do
    local ok, value
    if way.get and not destroyed then
      ok, value = pcall(function() return class[way.n] end)
    elseif not way.get and (way.n == "New" or not destroyed) then
      local args = {}
      for i, shape in ipairs(way.p) do args[i] = plausible(shape) end
      ok, value = pcall(class[way.n], unpack(args, 1, #way.p))
    end
    if ok and Qelua.Is(value, class) and not Qelua.IsNull(value) then
      found = value
      break
    end
  end
  making[className] = nil
  if found ~= nil and destroyed then
    if not Qelua.Is(found, Vell.Object) then return nil end
    destroy(found)
  end
  return found
end

-- An instance of the class, made bare, else through the binding, else one of a derived class.
local function anySample(className, destroyed)
  local value = sample(className, destroyed, false)
  if value == nil then value = construct(className, destroyed) end
  if value == nil then value = sample(className, destroyed, true) end
  return value
end

-- Instances are kept for the whole walk, and made again once a call has destroyed one.
local live, dead = {}, {}
local function liveSample(className)
  local value = live[className]
  if value == nil or (type(value) == "userdata" and Qelua.IsNull(value)) then
    value = anySample(className, false)
    live[className] = value
  end
  return value
end
local function deadSample(className)
  if dead[className] == nil then dead[className] = anySample(className, true) or false end
  return dead[className] or nil
end

-- The wrong and extreme values, by name. `sample` makes the two objects only once the walk has begun.
local hostile = {
  { "nil" }, { "number", 7 }, { "string", "hostile" }, { "boolean", true }, { "table", {} },
  { "function", raising },
  { "0", 0 }, { "-1", -1 }, { "huge", 1.7976931348623157e308 }, { "-huge", -1.7976931348623157e308 },
  { "nan", 0 / 0 }, { "inf", math.huge }, { "-inf", -math.huge }, { "2^31", 2 ^ 31 }, { "-2^63", -2 ^ 63 },
  { "least int64", -0x7fffffffffffffffLL - 1 }, { "long string", longText },
}

local function otherUserdata() return liveSample("Vell.Vector3") end
local function otherObject(className)
  return className == "Vell.GameObject" and liveSample("Vell.Transform") or liveSample("Vell.GameObject")
end

-- What a parameter of that shape most likely wants: "b", "i", "n", "s", "e:VALUE", "o:CLASS", "x:CLASS", "t",
-- "f", "a:ELEMENT", "m", "v" or "r".
function plausible(shape)
  local kind, rest = shape:sub(1, 1), shape:sub(3)
  if kind == "b" then return true end
  if kind == "i" or kind == "n" or kind == "v" then return 1 end
  if kind == "s" then return "hostile" end
  if kind == "e" then return tonumber(rest) end
  if kind == "o" then return liveSample(rest) end
  if kind == "x" then
    local value = liveSample(rest)
    if value == nil then return {} end
    return value
  end
  if kind == "t" then return Vell.Transform end
  if kind == "f" then return quiet end
  if kind == "a" then return { plausible(rest) } end
  if kind == "m" then return {} end
  return nil
end

local function destroyed(shape)
  if shape and shape:sub(1, 2) == "o:" then return deadSample(shape:sub(3)) or deadSample("Vell.GameObject") end
  return deadSample("Vell.GameObject")
end

local function pack(...) return { n = select("#", ...), ... } end

local failures = {}
local currentClass

local function check(member, receiver, position, value, ok, problem)
  if ok then return end
  local text = type(problem) == "string" and problem or nil
  if text and not text:find("C++ exception", 1, true) then return end
  failures[#failures + 1] = ("%s.%s (receiver %s, argument %s = %s): %s"):format(
    currentClass, member, receiver, tostring(position), value, text or ("a " .. type(problem) .. " as the error"))
end

-- Calls `call(args)` once for each argument set that suits the parameters.
local function eachArgumentSet(member, receiver, parameters, call)
  local base = {}
  for i, shape in ipairs(parameters) do base[i] = plausible(shape) end
  local count = #parameters

  local function try(position, valueName, args)
    note(currentClass, member, receiver, position, valueName)
    check(member, receiver, position, valueName, pcall(call, args))
  end
  try(0, "none", pack())
  try(1, "nil", pack(nil))
  try(0, "plausible", pack(unpack(base, 1, count)))
  try(count + 1, "one too many", pack(unpack(base, 1, count), 1))
  for position = 1, math.max(count, 1) do
    local args = pack(unpack(base, 1, count))
    args.n = math.max(count, position)
    for _, entry in ipairs(hostile) do
      args[position] = entry[2]
      try(position, entry[1], args)
    end
    args[position] = otherUserdata()
    try(position, "other userdata", args)
    args[position] = otherObject(currentClass)
    try(position, "other object", args)
    args[position] = destroyed(parameters[position])
    try(position, "destroyed object", args)
  end
  return base
end

local function callMethod(className, member, form)
  local class = Qelua.Type(className)
  local fn = class[member]
  if type(fn) ~= "function" then
    failures[#failures + 1] = ("%s.%s is no function on its class table"):format(className, member)
    return
  end
  if form.static then
    eachArgumentSet(member, "none", form.p, function(args) return fn(unpack(args, 1, args.n)) end)
    return
  end
  local receiver = liveSample(className)
  local base
  if receiver ~= nil then
    base = eachArgumentSet(member, "live", form.p, function(args) return fn(receiver, unpack(args, 1, args.n)) end)
  else
    base = {}
    for i, shape in ipairs(form.p) do base[i] = plausible(shape) end
  end
  local receivers = {
    { "destroyed", destroyed("o:" .. className) }, { "nil", nil }, { "number", 7 },
    { "other userdata", otherUserdata() }, { "other object", otherObject(className) },
  }
  for _, entry in ipairs(receivers) do
    local name, value = entry[1], entry[2]
    note(className, member, name, 0, "plausible")
    check(member, name, 0, "plausible", pcall(fn, value, unpack(base, 1, #form.p)))
  end
  note(className, member, "none", 0, "none")
  check(member, "none", 0, "none", pcall(fn))
end

local function accessProperty(className, member, setter, isStatic)
  local target = isStatic and Qelua.Type(className) or liveSample(className)
  local function get(receiver, name)
    note(className, member, name, 0, "get")
    check(member, name, 0, "get", pcall(function() return receiver[member] end))
  end
  local function set(receiver, name, valueName, value)
    note(className, member, name, 1, valueName)
    check(member, name, 1, valueName, pcall(function() receiver[member] = value end))
  end
  local values = { { "plausible", setter and plausible(setter) or 1 } }
  for _, entry in ipairs(hostile) do values[#values + 1] = entry end
  values[#values + 1] = { "other userdata", otherUserdata() }
  values[#values + 1] = { "other object", otherObject(className) }
  values[#values + 1] = { "destroyed object", destroyed(setter) }

  if target ~= nil then
    get(target, isStatic and "class" or "live")
    for _, entry in ipairs(values) do set(target, isStatic and "class" or "live", entry[1], entry[2]) end
    get(target, isStatic and "class" or "live")
  end
  if not isStatic then
    local corpse = destroyed("o:" .. className)
    if corpse ~= nil then
      get(corpse, "destroyed")
      set(corpse, "destroyed", "plausible", values[1][2])
    end
  end
end

return function(source)
  local description = assert(loadstring(source, "=description"))()
  failures = {}
  currentClass = description.name
  for _, member in ipairs(description.members) do
    if member.k == "call" then
      for _, form in ipairs(member.forms) do callMethod(description.name, member.n, form) end
    elseif member.k == "get" or member.k == "sget" then
      accessProperty(description.name, member.n, member.set, member.k == "sget")
    elseif member.k == "const" then
      note(description.name, member.n, "class", 0, "get")
      check(member.n, "class", 0, "get", pcall(function() return Qelua.Type(description.name)[member.n] end))
    end
  end
  return failures
end
