-- The tour's visit to the chat box: the keeper's greeting from the server, a line typed with an emoji that comes
-- back through the server and shows its picture, a click on the keeper's link that reaches the chat's script, and
-- lines of hostile markup that show at once and leave the others as they were. tour.lua runs it with its helpers.
return function(Shoot, Await)
  local Input = Vell.SimulatedInput
  local link = require "game.link"
  local chat = assert(Sample.chat, "the courtyard has no chat box")
  local camera = require("game.uicamera").Get()

  --- Where a point of the chat's canvas, in the local units of `transform`, lies on the screen.
  local function OnScreen(transform, x, y)
    local screen = camera:WorldToScreenPoint(transform:TransformPoint(Vell.Vector3.New(x, y, 0)))
    return Vell.Vector2.New(screen.x, screen.y)
  end
  local function Settle()
    while Vell.Input.HasPendingEvents do Wait.Frame() end
    Wait.Frame()
  end
  local function LineFrom(name, text)
    for _, line in ipairs(chat.lines) do
      if line.from == name and (not text or line.text == text) then return line end
    end
  end

  -- The keeper greets the hero by name, with emoji and a link.
  Await("the keeper's greeting", function() return #chat.lines >= 2 end, 5)
  local welcome, greeting = chat.lines[1], chat.lines[2]
  assert(welcome.from == "云台童子 Keeper" and welcome.text:find("李逍遥 Li", 1, true), "the keeper did not greet the hero")
  assert(#welcome.says:GetEmojiIndex() == 2, "the welcome shows " .. #welcome.says:GetEmojiIndex() .. " emoji")

  -- A line typed into the field and sent with Return goes round the server and comes back under the hero's name.
  local field = chat.view:Find("Field")
  local rect = field:GetComponent(Vell.UI.RectTransform).Rect
  Input.Click(OnScreen(field.Transform, rect.Center.x, rect.Center.y))
  Settle()
  local typed = "[smile] 好风光, 上凉亭看看? [heart]"
  Input.TypeText(typed)
  Wait.Frame()
  Input.PressKey(Vell.KeyCode.Return)
  Settle()
  Await("the typed line to come back", function() return LineFrom("李逍遥 Li", typed) end, 5)
  local said = LineFrom("李逍遥 Li", typed)
  assert(field:GetComponent(Vell.UI.InputField).Text == "", "the field kept the sent line")
  assert(#said.says:GetEmojiIndex() == 2, "the typed line shows " .. #said.says:GetEmojiIndex() .. " emoji")
  assert(not said.says.emojiText:find("[smile]", 1, true), "the typed emoji shows as its name")

  -- Its first emoji is drawn from the atlas: the smile's golden face lies at the line's top left corner.
  Wait.Seconds(0.3)
  local corner = said.says:GetComponent(Vell.UI.RectTransform).Rect
  local face = OnScreen(said.says.Transform, corner.XMin + 11, corner.YMax - 12)
  Wait.EndOfFrame()
  local picture = Vell.ScreenCapture.ToTexture()
  local pixel = picture:GetPixel(math.floor(face.x), math.floor(face.y))
  assert(pixel.r > 0.75 and pixel.g > 0.45 and pixel.b < 0.45,
    string.format("the smile at (%d, %d) shows as (%.2f, %.2f, %.2f)", face.x, face.y, pixel.r, pixel.g, pixel.b))

  -- A click on the keeper's link reaches the chat's script, which says where it leads.
  local button = assert(greeting.says.buttonBuilder.buttonRects[1], "the greeting has no link")[1]
  local target = OnScreen(greeting.says.Transform, button.x + button.width / 2, button.y - button.height / 2)
  Input.Click(target)
  Settle()
  local followed = chat.followed[1]
  assert(followed and followed.index == 1, "the click on the link did not reach the chat's script")
  assert(math.abs(followed.x - target.x) < 1 and math.abs(followed.y - target.y) < 1, "the link heard another point")
  assert(tostring(chat.view:Get("notice")):find("pavilion"), "the chat shows " .. tostring(chat.view:Get("notice")))
  Wait.Seconds(0.3)
  Shoot("chat")

  -- Hostile lines: 64 KiB of tags through the server, which cuts it short; markup that never closes, unknown emoji,
  -- bytes that are not UTF-8 and a lone surrogate straight into the box. Each shows at once, and the lines before
  -- them stay as they were.
  local before = {}
  for _, line in ipairs(chat.lines) do before[line] = line.says.emojiText end
  local shown = #chat.lines
  link.Send({ op = "say", text = string.rep("<b><button>[smile", 64 * 1024 / 17) })
  Await("the long line to come back", function() return #chat.lines > shown end, 5)
  local long = chat.lines[#chat.lines].text
  assert(#long < 400 and long:find("…$"), "the server relayed " .. #long .. " bytes")
  local hostile = {
    "<b><i><u>[smile</i></b>[nosuch]<color=#ff0000>",
    "\255\254 half \237\160\128 a surrogate \192\128",
    string.rep("<size=40>", 7000) .. "[laugh]",
  }
  for _, text in ipairs(hostile) do
    local started = os.clock()
    chat.Show("路人 Passer-by", text)
    Wait.Frame()
    assert(os.clock() - started < 1, "a hostile line took " .. (os.clock() - started) .. " s to show")
    assert(chat.lines[#chat.lines].says.emojiText ~= "", "a hostile line shows nothing")
  end
  for line, text in pairs(before) do
    assert(Qelua.IsNull(line.object) or line.says.emojiText == text, "the hostile lines changed " .. line.text)
  end
  -- None of them takes the box over: each runs to a few rows from its start, and the newest shows whole under its
  -- sender's name, inside the box.
  local most = chat.MostHeight(chat.lines[#chat.lines].says)
  for index = #chat.lines - #hostile, #chat.lines do
    local line = chat.lines[index]
    local says = line.says.text
    assert(line.says:GetRectSize().y <= most, "a hostile line runs " .. line.says:GetRectSize().y .. " high")
    local cut = says:sub(-#"…") == "…" and line.text:sub(1, #says - #"…") == says:sub(1, -#"…" - 1)
    assert(says == line.text or cut, "a hostile line shows from elsewhere than its start: " .. says:sub(1, 40))
  end
  local newest = chat.lines[#chat.lines]
  local room = chat.view:Find("Lines"):GetComponent(Vell.UI.RectTransform).Rect.height
  local top = newest.object:GetComponent(Vell.UI.RectTransform).AnchoredPosition.y + newest.says:GetRectSize().y
  assert(top <= room, "the newest line's top, " .. top .. ", lies above the box's " .. room)
  Wait.Seconds(0.3)
  Shoot("chat-hostile")

  -- The box cleared, and a last line through the server for the shots that follow.
  chat.Clear()
  link.Send({ op = "say", text = "[laugh] 走, 去凉亭! Off to the pavilion" })
  Await("the last line to come back", function() return #chat.lines == 1 end, 5)
end
