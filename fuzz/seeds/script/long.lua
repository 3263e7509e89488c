local t = [[ƒ]ƒ[
]]
--[==[ Š] ]==]
return t
