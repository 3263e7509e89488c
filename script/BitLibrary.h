// The "bit" library of the script states: bitwise operations on 32-bit
// integers held in Lua numbers.
#pragma once

struct lua_State;

// Creates the table "bit" (cast, bnot, band, bor, bxor, lshift, rshift,
// arshift and bits = 32), sets it as the global "bit" and as the loaded
// module "bit". Leaves the table on the stack and answers 1.
//
// Every operand is reduced to a signed 32-bit integer by one rule: the
// remainder of the division by 2^32 (sign of the operand, fraction kept),
// brought into [-2^31, 2^31) and truncated toward zero. Shift counts are
// truncated toward zero and not reduced; lshift and arshift use them modulo
// 32, rshift modulo 256 with 0 for counts of 32 and more. Results are signed
// 32-bit integers.
int OpenBitLibrary(lua_State* L);
