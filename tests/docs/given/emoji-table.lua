-- emojiTableText: the shelf's emoji table (tests/docs/shelf/emoji.txt), with "smile" and "laugh".
local emojiTableText = Shelf("emoji.txt", Vell.TextAsset).Text
