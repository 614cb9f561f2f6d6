-- The tour's visit to the gallery: the HUD's button opens it on the UI camera that the chat box and the skill button
-- share, every page is tried by injected input and photographed, and the key G closes it. tour.lua runs it with its
-- helpers.
return function(Shoot, Await, Click)
  local Input = Vell.SimulatedInput
  local camera = require("game.uicamera").Get()
  local courtyard = Sample.courtyard

  --- Where a point of a camera canvas, in the local units of `transform`, lies on the screen.
  local function OnScreen(transform, x, y)
    local screen = camera:WorldToScreenPoint(transform:TransformPoint(Vell.Vector3.New(x or 0, y or 0, 0)))
    return Vell.Vector2.New(screen.x, screen.y)
  end
  local function Centre(object)
    local rect = object:GetComponent(Vell.UI.RectTransform).Rect
    return OnScreen(object.Transform, rect.Center.x, rect.Center.y)
  end
  local function Settle(seconds)
    while Vell.Input.HasPendingEvents do Wait.Frame() end
    Wait.Seconds(seconds or 0.1)
  end
  local function Press(object)
    Input.Click(Centre(object))
    Settle()
  end
  local function Drag(object, dx, dy, frames)
    local from = Centre(object)
    Input.Drag(from, Vell.Vector2.New(from.x + dx, from.y + dy), frames or 15)
    Settle(0.6)
  end

  Click(courtyard.hud:Find("Gallery"))
  Await("the gallery", function() return Sample.gallery and Sample.gallery.view end, 5)
  local gallery = Sample.gallery
  local view = gallery.view
  local pages = view:Find("Pages").Transform
  local function Page(name) return pages:Find(name) end
  local function Tab(name)
    Press(view:Find("Tabs").Transform:Find(name).GameObject)
    assert(gallery.page == name, "the tab " .. name .. " opened " .. tostring(gallery.page))
  end

  -- One camera draws every camera canvas of the sample; the HUD, an overlay, hides under the open gallery.
  local function CameraOf(object) return object:GetComponent(Vell.UI.Canvas).WorldCamera end
  assert(CameraOf(view.object) == camera, "the gallery has a camera of its own")
  assert(CameraOf(Sample.skill.panel.object) == camera, "the skill button has a camera of its own")
  local chatBox = Sample.chat.view.object.Transform:Find("Box").GameObject
  assert(CameraOf(chatBox) == camera, "the chat has a camera of its own")
  local uiLayer, drawers = bit.lshift(1, Vell.Layers.NameToLayer("UI")), 0
  for _, each in ipairs(Vell.Camera.All) do
    if bit.band(each.CullingMask, uiLayer) ~= 0 then drawers = drawers + 1 end
  end
  assert(drawers == 1, drawers .. " cameras draw the UI's layer")
  assert(not courtyard.hud.object.ActiveSelf, "the HUD stayed over the gallery")

  -- Text: the flowing words fill several rows, a click on the emoji text's link reaches the script, and the labels
  -- switch to Chinese and back.
  local flow = view:Find("Flow").Transform
  local items = 0
  for index = 0, flow.ChildCount - 1 do
    if flow:GetChild(index).GameObject.Name == "RichTextItem" then items = items + 1 end
  end
  assert(items >= 3, "the flowing text made " .. items .. " pieces")
  local emoji = view:Find("Emoji", EmojiTextSpace.EmojiText)
  Wait.Seconds(0.2)
  local link = assert(emoji.buttonBuilder.buttonRects[1], "the emoji text has no link")[1]
  Input.Click(OnScreen(emoji.Transform, link.x + link.width / 2, link.y - link.height / 2))
  Settle()
  assert(tostring(view:Get("note")):find("pavilion"), "the link's click gave " .. tostring(view:Get("note")))
  local tabLabel = view:Find("Tabs").Transform:Find("Text/Label").GameObject:GetComponent(Vell.UI.Text)
  Press(Page("Text"):Find("Language/Chinese").GameObject)
  Await("the Chinese tabs", function() return tabLabel.Text == "文字" end, 5)
  Settle(0.3)
  Shoot("gallery-text")
  Press(Page("Text"):Find("Language/English").GameObject)
  Await("the English tabs", function() return tabLabel.Text == "Text" end, 5)

  Tab("Effects")
  Settle(0.3)
  -- The blurred peach is the plain one softened and whole: what the UI camera drew before the gallery, the portrait's
  -- model, leaves no bite in it.
  local row = Page("Effects"):Find("Materials/Row")
  local function Shade(name, picture)
    local object = row:Find(name).GameObject
    local rect = object:GetComponent(Vell.UI.RectTransform).Rect
    local at = OnScreen(object.Transform, rect.x + rect.width * 0.68, rect.y + rect.height * 0.5)
    return picture:GetPixel(math.floor(at.x), math.floor(at.y))
  end
  Wait.EndOfFrame()
  local picture = Vell.ScreenCapture.ToTexture()
  local plain, blurred = Shade("Plain", picture), Shade("Blurred", picture)
  local apart = math.abs(plain.r - blurred.r) + math.abs(plain.g - blurred.g) + math.abs(plain.b - blurred.b)
  assert(apart < 0.3, string.format(
    "the blurred peach shows (%.2f, %.2f, %.2f) where the plain one shows (%.2f, %.2f, %.2f)",
    blurred.r, blurred.g, blurred.b, plain.r, plain.g, plain.b))
  Shoot("gallery-effects")

  -- Images: the last section of the accordion opens, and the list scrolls it into view.
  Tab("Images")
  local sections = view:Find("Accordion")
  Press(sections.Transform:Find("List/Header2").GameObject)
  Settle(0.8)
  local scroll = sections:GetComponent(Vell.UI.ScrollView)
  assert(scroll.VerticalNormalizedPosition < 0.05,
         "the open section stayed out of view at " .. scroll.VerticalNormalizedPosition)
  Shoot("gallery-images")

  -- Lists: a drag scrolls the hundred thousand rows, another turns a page, a third turns the hours.
  Tab("Lists")
  Settle(0.3)
  local rows = view:Find("Rows", Vell.UI.RecyclingScroller)
  assert(rows.StartDataIndex == 0, "the rows start at " .. rows.StartDataIndex)
  Drag(view:Find("Rows"), 0, 220)
  assert(rows.StartDataIndex > 0, "the drag did not scroll the rows")
  local cards = view:Find("Cards", PageView)
  local first = cards.ActiveCellsMiddleIndex
  Drag(view:Find("Cards"), -200, 0, 10)
  Settle(0.6)
  assert(cards.ActiveCellsMiddleIndex == first + 1,
         string.format("the drag turned from page %d to %d", first, cards.ActiveCellsMiddleIndex))
  Drag(view:Find("Dial"), 0, 130)
  Shoot("gallery-lists")

  -- Widgets: the peach dropped on the dish hands back its own table, the glass passes its click to the gong and the
  -- wall keeps it from the bell, and a long name is trimmed to its weight.
  Tab("Widgets")
  local peach, plate = view:Find("Peach"), view:Find("Plate")
  local home = peach.Transform.Position
  local from, to = Centre(peach), Centre(plate)
  Input.Drag(from, to, 20)
  Settle(0.3)
  assert(gallery.dropped and gallery.dropped.name == "蟠桃 Immortal peach", "the dish got " .. tostring(gallery.dropped))
  local back = peach.Transform.Position
  assert(math.abs(back.x - home.x) + math.abs(back.y - home.y) < 1e-3, "the peach did not go home")
  Press(view:Find("Glass"))
  Press(view:Find("Wall"))
  -- The glass hands the gong a submit and then the click, and a button answers both.
  assert(gallery.rung.gong >= 1 and gallery.rung.bell == 0,
         string.format("the gong rang %d times, the bell %d", gallery.rung.gong, gallery.rung.bell))
  local field = view:Find("Limited", Vell.UI.InputField)
  Press(view:Find("Limited"))
  Input.TypeText("李逍遥 Li Xiaoyao")
  Settle()
  Press(view:Find("Note"))  -- a click beside the field ends the edit
  assert(#field.Text > 0 and #field.Text < #"李逍遥 Li Xiaoyao", "the field kept " .. field.Text)
  Settle(1.6)
  local counter = view:Find("Counter", Vell.UI.Text).Text
  assert(counter == "8888", "the counter stopped at " .. counter)
  Shoot("gallery-widgets")

  -- Media: the film plays, its callbacks in order, and the loader's seal has come in from its bundle.
  Tab("Media")
  Await("the film's first pictures", function() return gallery.heard[2] == "frame" end, 5)
  assert(gallery.heard[1] == "prepared", "the film's callbacks came as " .. table.concat(gallery.heard, ","))
  Await("the film to loop", function() return gallery.heard[3] == "end" end, 5)
  Await("the seal", function() return gallery.seal ~= nil end, 5)
  Settle(0.8)
  Shoot("gallery-media")

  -- The key G closes it, and the HUD comes back.
  Input.PressKey(Vell.KeyCode.G)
  Settle()
  assert(gallery.view == nil, "the key G left the gallery open")
  assert(courtyard.hud.object.ActiveSelf, "the HUD stayed hidden after the gallery")
end
