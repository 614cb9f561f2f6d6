-- The gallery (ui/gallery.prefab): each widget and effect of the UI at work, a page of cards at a time. The HUD's
-- button and the key G open and close it. Most cards work from their template alone; this script fills the ones
-- that need data (the flowing words, the lists, the film) and says on the note line what the player's tries did.
local View = require "game.view"
local language = require "game.language"
local uicamera = require "game.uicamera"

local assets = Qelua.Type("Halcyra.AssetManager")
local gallery = {
  Pages = { "Text", "Effects", "Images", "Lists", "Widgets", "Media" },
  heard = {},  -- the film's callbacks in the order they came, each once in a row
  rung = { gong = 0, bell = 0 },
}

local Hours = { "子 Rat", "丑 Ox", "寅 Tiger", "卯 Rabbit", "辰 Dragon", "巳 Snake",
                "午 Horse", "未 Goat", "申 Monkey", "酉 Rooster", "戌 Dog", "亥 Pig" }
local PageNames = { "酒葫芦 Wine gourd", "玉佩 Jade pendant", "剑谱 Sword manual", "仙鹤羽 Crane feather" }
local Rows = 100000
local Dimmed = Vell.Color.New(0.5, 0.55, 0.6, 1) -- the tabs of the pages that do not show

local function Load(bundle, name, class)
  local load = assets.LoadObject(bundle, name, class)
  Wait.For(load)
  return assert(load:GetObject(), load.Error)
end

local function Label(object, name)
  return object.Transform:Find(name).GameObject:GetComponent(Vell.UI.Text)
end

-- What each page needs from the script, done when the gallery opens.
local Fill = {}

function Fill.Text(view)
  local group = view:Find("Flow", RichTextGroup)
  group:AddText("<color=#f3dc9a>金色的字</color>仍是金色，<color=#8fe0ff>天青色的一句话流到下一行，颜色依旧不变</color>；" ..
                "盖一方")
  group:AddObject(view:Find("FlowButton"))
  group:AddText("，印章也随文字流动。")
  view:Find("FlowButton", Vell.UI.Button).OnClick:AddListener(function() view:Set("note", "The seal was pressed") end)

  local emoji = view:Find("Emoji", EmojiTextSpace.EmojiText)
  emoji.text = "[smile] 欢迎 Welcome [heart] [wow]\nto the terrace in the clouds.\n" ..
               "<button><1>登上凉亭 Climb the pavilion</button> [laugh]"
  emoji:AddClickListener(function() view:Set("note", "The link said: up to the pavilion") end, 1)

  view:Listen("Chinese", function() Wait.Run(language.Set, "Chinese") end)
  view:Listen("English", function() Wait.Run(language.Set, "English") end)
end

function Fill.Lists(view)
  -- A hundred thousand rows, each told its index when it comes into view.
  local rows = view:Find("Rows", ListViewSimpleDelegate)
  rows.NumberOfCellsDel = function() return Rows end
  rows.CellRefreshDel = function(cell, index)
    Label(cell, "Label").Text = string.format("第 %d 行 · row %d of %d", index + 1, index + 1, Rows)
    cell.Transform:Find("Icon").GameObject:GetComponent(Vell.UI.Image).Color =
      Vell.Color.FromHsv(index % 12 / 12, 0.45, 1)
  end
  view:Find("Rows", Vell.UI.RecyclingScroller):ReloadData()

  -- Four pages, each showing its own picture and name.
  local pages = view:Find("Cards", PageViewSimpleDelegate)
  pages.NumberOfCellsDel = function() return #PageNames end
  pages.CellRefreshDel = function(index, page)
    for picture = 0, #PageNames - 1 do page.Transform:Find(tostring(picture)).GameObject:SetActive(picture == index) end
    Label(page, "Label").Text = PageNames[index + 1]
  end
  -- The view sizes its content about the middle, so the first page is brought in.
  local cards = view:Find("Cards", PageView)
  cards:Reload()
  cards:JumpToIndex(0)

  -- The hours go round: a child's index runs on past the ends, and below 0 before the start.
  local dial = view:Find("Dial", LoopScrollView)
  dial:AddFlushListener(function(child, index)
    Label(child, "Label").Text = Hours[index % #Hours + 1]
  end)
end

function Fill.Widgets(view)
  -- The peach carries a table of the script's; the dish's drop hands back that very table.
  local peach = { name = "蟠桃 Immortal peach" }
  local drag = view:Find("Peach", UIDrag)
  drag:SetDragData(peach)
  -- While it is carried the pointer looks through it, so that the release finds the dish beneath.
  local group = view:Find("Peach", Vell.UI.CanvasGroup)
  drag:ListenBeginDragCallback(function() group.BlocksRaycasts = false end)
  drag:ListenEndDragCallback(function() group.BlocksRaycasts = true end)
  view:Find("Plate", UIDrag):ListenDropCallback(function(value)
    gallery.dropped = value
    view:Set("note", rawequal(value, peach) and "The dish got the peach: the very table it carried, " .. value.name
                     or "The dish got something else")
  end)

  local field = view:Find("Limited", Vell.UI.InputField)
  local weight = view:Find("Weight", Vell.UI.Text)
  local function Kept() weight.Text = field.Text == "" and "type a long name" or "kept: " .. field.Text end
  field.OnValueChanged:AddListener(Kept)
  Kept()

  for _, name in ipairs({ "Gong", "Bell" }) do
    local key = name:lower()
    view:Find(name, Vell.UI.Button).OnClick:AddListener(function()
      gallery.rung[key] = gallery.rung[key] + 1
      view:Set("note", "The " .. key .. " rang")
    end)
  end
end

function Fill.Media(view)
  local movie = view:Find("Movie", VideoMovie)
  local events = view:Find("MovieEvents", Vell.UI.Text)
  local frames, loops = 0, 0
  local function Heard(what)
    if gallery.heard[#gallery.heard] ~= what then gallery.heard[#gallery.heard + 1] = what end
    if what == "frame" then frames = frames + 1 elseif what == "end" then loops = loops + 1 end
    events.Text = string.format("prepared %s · pictures %d · loops %d", gallery.heard[1] == "prepared" and "✓" or "…",
                                frames, loops)
  end
  movie:SetPlayerPlayCallBack(function() Heard("prepared") end)
  movie:SetVideoPlayingCallBack(function() Heard("frame") end)
  movie:SetPlayEndOrPlayLoopCallBack(function() Heard("end") end)
  movie:SetPlayerErrorCallBack(function(_, message) Heard("error"); events.Text = "the film failed: " .. message end)
  movie:SetVideoClip(Load("ui", "peaks.avi", Vell.VideoClip), true)

  -- What the safe-area fitter made of the device's report: the frame's insets from the screen's edges.
  local safe = view.object.Transform:Find("Safe").GameObject:GetComponent(Vell.UI.RectTransform)
  local report = view:Find("Report", Vell.UI.Text)
  local function Report()
    local low, high = safe.OffsetMin, safe.OffsetMax
    local inset = low.x ~= 0 or low.y ~= 0 or high.x ~= 0 or high.y ~= 0
    local verdict = inset and "fitted round the notch" or "no notch: the whole screen is safe"
    report.Text = string.format("screen %d × %d\ninsets: left %d, right %d\n%s", Vell.Screen.Width, Vell.Screen.Height,
                                low.x, -high.x, verdict)
  end
  SafeAreaAdpater.SetSafeAreaChangeCallBack(Report)
  Report()

  view:Find("Loaded", UIPrefabLoaderAsync):Wait(function(copy)
    gallery.seal = copy
    view:Set("note", "The seal came in from the bundle ui")
  end)
end

-- What runs each time a page shows.
local Shown = {}

function Shown.Lists(view)
  -- The dial makes its children as it starts, in the frame after its page first shows; then it tells them all.
  Wait.Run(function()
    Wait.Frame()
    if gallery.view == view then view:Find("Dial", LoopScrollView):FlushAllChild() end
  end)
end

function Shown.Widgets(view)
  view:Find("Counter", Vell.UI.Text):DoNumberTo(0, 8888, 1.5)
  view:Find("Fading", Vell.UI.CanvasGroup):DoAlpha(0, 1, 1.2)
end

--- Shows the page of that name, lighting its tab.
function gallery.Show(name)
  local view = assert(gallery.view, "the gallery is closed")
  local pages, tabs = view:Find("Pages").Transform, view:Find("Tabs").Transform
  for _, page in ipairs(gallery.Pages) do
    local open = page == name
    pages:Find(page).GameObject:SetActive(open)
    tabs:Find(page).GameObject:GetComponent(Vell.UI.Image).Color = open and Vell.Color.White or Dimmed
  end
  gallery.page = name
  if Shown[name] then Shown[name](view) end
end

--- Opens the gallery on its first page. The HUD and the settings, which draw over every camera, hide meanwhile;
--- an open bag closes.
function gallery.Open()
  if gallery.view then return gallery end
  if Sample.bag then Sample.bag.Close() end
  local view = View.Of(uicamera.Spawn(Load("ui", "gallery.prefab", Vell.GameObject)))
  gallery.view = view
  gallery.hidden = {}
  local overlays = {}
  if Sample.courtyard then overlays[#overlays + 1] = Sample.courtyard.hud end
  if Sample.scenery then overlays[#overlays + 1] = Sample.scenery.settings end
  for _, panel in ipairs(overlays) do
    if not Qelua.IsNull(panel.object) and panel.object.ActiveSelf then
      panel.object:SetActive(false)
      gallery.hidden[#gallery.hidden + 1] = panel.object
    end
  end
  view:FollowText("note", "Note")
  view:Set("note", "Each card shows one widget or effect at work; try them")
  view:Listen("Close", gallery.Close)
  for _, page in ipairs(gallery.Pages) do
    view:Listen(page, function() gallery.Show(page) end)
  end
  -- Every page is filled at once, so that a page shows complete the moment its tab is pressed.
  for _, page in ipairs(gallery.Pages) do
    if Fill[page] then Fill[page](view) end
  end
  gallery.Show(gallery.Pages[1])
  Sample.gallery = gallery
  return gallery
end

function gallery.Close()
  if not gallery.view then return end
  gallery.view:Destroy()
  gallery.view, gallery.page, gallery.heard = nil, nil, {}
  for _, object in ipairs(gallery.hidden) do
    if not Qelua.IsNull(object) then object:SetActive(true) end
  end
end

function gallery.Toggle()
  if gallery.view then gallery.Close() else Wait.Run(gallery.Open) end
end

--- The key G opens and closes the gallery, unless a text field has the keys.
function gallery.UseKey()
  UpdateBeat:Add(function()
    if not Vell.Input.WasKeyPressed(Vell.KeyCode.G) then return end
    local selected = Vell.UI.EventSystem.Selected
    if selected and not Qelua.IsNull(selected) and selected:GetComponent(Vell.UI.InputField) then return end
    gallery.Toggle()
  end)
end

return gallery
