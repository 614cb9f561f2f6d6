-- The chat box (ui/chat.prefab) at the bottom left of the courtyard. What the player types goes to the game server,
-- which sends every line said in the courtyard back to everyone, ours included, as {"op": "chat", "from", "text"}.
-- Lines are markup from other players: emoji such as [smile] show as pictures from the atlas ui/emoji.png, listed in
-- ui/emoji.txt, and a span <button><1>…</button> is a link that a click follows (see `chat.links`).
local View = require "game.view"
local link = require "game.link"
local uicamera = require "game.uicamera"

local assets = Qelua.Type("Halcyra.AssetManager")
local chat = {
  lines = {},    -- the lines kept, oldest first: {from, text, object, says (its EmojiText), name (its rectangle)}
  followed = {}, -- every link followed: {index, x, y}, the click's screen position
}

local KeptLines = 12 -- older lines are let go; the box shows as many of the newest as fit
local Gap = 4        -- units between two lines
local NameGap = 6    -- units between a name and what was said
local MostRows = 3   -- a line runs to at most this many rows, and what is longer ends in "…"
local MostLaidOut = 300 -- characters of a line that are ever laid out while it is fitted
local Ellipsis = "…"

-- What a click on a link does, by its button index. Markup comes from other players, so a link only ever picks one
-- of these: nothing in a line can run code or open an address.
chat.links = {
  [1] = { name = "凉亭 The pavilion", Follow = function() return "→ 去凉亭 Off to the pavilion" end },
}

local function Load(bundle, name, class)
  local load = assets.LoadObject(bundle, name, class)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

--- Puts the newest line at the bottom and each older one above it, and hides those that no longer fit whole.
local function Stack()
  local room = chat.view:Find("Lines"):GetComponent(Vell.UI.RectTransform).Rect.height
  local y = 0
  for i = #chat.lines, 1, -1 do
    local line = chat.lines[i]
    local height = line.says:GetRectSize().y
    line.object:GetComponent(Vell.UI.RectTransform).AnchoredPosition = Vell.Vector2.New(0, y)
    line.name.AnchoredPosition = Vell.Vector2.New(0, height)
    -- The newest line shows even when it is taller than the box, which no fitted line is: the box clips it.
    line.object:SetActive(i == #chat.lines or y + height <= room)
    y = y + height + Gap
  end
end

--- The tallest that a line may be: `MostRows` rows of what was said, and no taller than the box.
function chat.MostHeight(says)
  if not chat.rowHeights then
    says.text = "A"
    local one = says:GetRectSize().y
    says.text = "A\nA"
    chat.rowHeights = { first = one, next = says:GetRectSize().y - one }
  end
  local rows = chat.rowHeights.first + (MostRows - 1) * chat.rowHeights.next + chat.rowHeights.next / 2
  return math.min(rows, chat.view:Find("Lines"):GetComponent(Vell.UI.RectTransform).Rect.height)
end

--- Shows `text` in `says` from its start, cut short with "…" where it would run taller than `MostHeight`. A cut
--- falls between whole characters, so what shows is a beginning of what was sent, as safe as the whole: markup that a
--- cut leaves open shows as its plain text.
local function Fit(says, text)
  local most = chat.MostHeight(says)
  says.text = text
  if says:GetRectSize().y <= most then return end
  local starts = {} -- the byte at which each character begins; a stray continuation byte counts as one
  for at = 1, #text do
    local byte = text:byte(at)
    if byte < 0x80 or byte >= 0xC0 or at == 1 then
      starts[#starts + 1] = at
      if #starts > MostLaidOut then break end
    end
  end
  local function Cut(count) return text:sub(1, (starts[count + 1] or #text + 1) - 1) .. Ellipsis end
  -- The longest beginning that fits: at least one character, however tall that is.
  local low, high = 1, math.min(#starts, MostLaidOut)
  while low < high do
    local middle = math.ceil((low + high) / 2)
    says.text = Cut(middle)
    if says:GetRectSize().y <= most then low = middle else high = middle - 1 end
  end
  says.text = Cut(low)
end

--- Follows link `index` of a line, clicked at the screen point (x, y).
function chat.Follow(index, x, y)
  local target = chat.links[index]
  table.insert(chat.followed, { index = index, x = x, y = y })
  chat.view:Set("notice", target and target.Follow() or "这个链接没有去处 · That link leads nowhere")
end

--- Shows a line from `from` (an empty name for the server's own notices) saying `text`, which is markup.
function chat.Show(from, text)
  local view = chat.view
  local object = Vell.Object.Instantiate(view:Find("Line"), view:Find("Lines").Transform, false)
  object:SetActive(true)
  -- The name, then what was said beside it, wrapping in the width that is left.
  local name = object.Transform:Find("From").GameObject
  local label = name:GetComponent(Vell.UI.Text)
  label.Text = from
  name:SetActive(from ~= "")
  local indent = from ~= "" and math.ceil(label.PreferredWidth) + NameGap or 0
  local says = object.Transform:Find("Says").GameObject:GetComponent(EmojiTextSpace.EmojiText)
  says:GetComponent(Vell.UI.RectTransform).AnchoredPosition = Vell.Vector2.New(indent, 0)
  says.workingRowWidth = says.workingRowWidth - indent
  Fit(says, text)
  for index in pairs(chat.links) do
    says:AddClickListener(function(x, y) chat.Follow(index, x, y) end, index)
  end
  table.insert(chat.lines, {
    from = from, text = text, object = object, says = says, name = name:GetComponent(Vell.UI.RectTransform),
  })
  while #chat.lines > KeptLines do
    Vell.Object.Destroy(table.remove(chat.lines, 1).object)
  end
  Stack()
end

--- Lets every line go.
function chat.Clear()
  for _, line in ipairs(chat.lines) do Vell.Object.Destroy(line.object) end
  chat.lines = {}
end

--- Sends what is in the field when Return ended its edit; a click elsewhere ends it too, and keeps the text.
local function Send(field)
  if not Vell.Input.WasKeyPressed(Vell.KeyCode.Return) then return end
  local text = field.Text:match("^%s*(.-)%s*$")
  if text == "" then return end
  link.Send({ op = "say", text = text })
  field.Text = ""
end

--- Loads the emoji table and the box, and joins the server's chat over the link that the login opened.
function chat.Open()
  EmojiTextSpace.EmojiText.BuildEmojiLookUp(Load("ui", "emoji.txt", Vell.TextAsset).Text)
  local view = View.Of(uicamera.Spawn(Load("ui", "chat.prefab", Vell.GameObject)))
  chat.view = view
  view:FollowText("notice", "Notice")
  local field = view:Find("Field", Vell.UI.InputField)
  view:Listen("Send", function() Send(field) end)

  link.Listen("chat", function(message)
    if Qelua.IsNull(view.object) then return end
    chat.Show(tostring(message.from or ""), tostring(message.text or ""))
  end)
  local answer, reason = link.Ask({ op = "join" })
  if not answer or answer.op ~= "joined" then
    chat.Show("", "<color=#ff9a80>聊天未连上 · " .. tostring(answer and answer.reason or reason) .. "</color>")
  end
  Sample.chat = chat
  return chat
end

return chat
