local folder
for _, word in ipairs(Vell.Application.Arguments) do
  folder = word:match("^screenshots=(.*)$") or folder
end
Wait.Seconds(3)
Wait.EndOfFrame()
Vell.ScreenCapture.ToFile(folder .. "/courtyard.png")
