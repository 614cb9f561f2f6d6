-- A spawned UI template, seen through its tables: variables by name, its events, and its objects by name.
local View = {}
View.__index = View

--- Wraps an object that has any of UIVariableTable, UIEventTable and UINameTable.
function View.Of(object)
  return setmetatable({
    object = object,
    variables = object:GetComponent(UIVariableTable),
    events = object:GetComponent(UIEventTable),
    names = object:GetComponent(UINameTable),
  }, View)
end

function View:Variable(name)
  return assert(self.variables:FindVariable(name), "no variable " .. name)
end

--- Writes a variable; it converts the value to the variable's type.
function View:Set(name, value)
  self:Variable(name):SetValue(value)
end

function View:Get(name)
  return self:Variable(name).ValueObject
end

--- The object of that name, or the component of that class on it.
function View:Find(name, class)
  local object = assert(self.names:Find(name), "no object " .. name)
  return class and object:GetComponent(class) or object
end

--- Calls `show(value)` with the variable's value now and whenever it changes.
function View:Follow(name, show)
  local variable = self:Variable(name)
  local function changed() show(variable.ValueObject) end
  variable.OnValueChanged:AddListener(changed)
  variable.OnValueInitialized:AddListener(changed)
  changed()
end

--- Shows a variable in a text of the name table, formatted by `format` (a function of the value), or as it is.
function View:FollowText(name, textName, format)
  local text = self:Find(textName, Vell.UI.Text)
  self:Follow(name, function(value) text.Text = format and format(value) or tostring(value or "") end)
end

function View:Listen(event, listener)
  return self.events:ListenEvent(event, listener)
end

function View:Destroy()
  Vell.Object.Destroy(self.object)
end

return View
