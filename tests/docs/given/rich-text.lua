-- group: the RichTextGroup of a copy of the shelf's chat, beside a FlowLayoutGroup, cutting its texts by "Item";
-- iconButton: the chat's button "Seal"; poolNode: its inactive "Pool".
local chat = Spawn("rich-text").Transform
local group = chat:Find("Flow").GameObject:GetComponent(RichTextGroup)
local iconButton = chat:Find("Seal").GameObject
local poolNode = chat:Find("Pool")
