local s = "ƒ\"
print(s)
