#!/usr/bin/lua
local a = bit.band(0xff, 3)
for i = 1, 10 do a = a + i end
