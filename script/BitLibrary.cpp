#include "script/BitLibrary.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>

namespace {

// W(x). Infinities and NaN have no integer value; they give 0.
std::int32_t Operand(lua_State* L, int arg)
{
    double r = std::fmod(luaL_checknumber(L, arg), 4294967296.0);
    if (!std::isfinite(r))
        return 0;
    if (r > 2147483647.0)
        r -= 4294967296.0;
    else if (r < -2147483648.0)
        r += 4294967296.0;
    return static_cast<std::int32_t>(r);
}

// K(n): the count truncated toward zero. Counts beyond the 64-bit range (and
// NaN) are multiples of 2^11 or have no value; they shift by 0 like a
// multiple of 256 does.
std::int64_t Count(lua_State* L, int arg)
{
    const double n = std::trunc(luaL_checknumber(L, arg));
    if (!(n > -9223372036854775808.0 && n < 9223372036854775808.0))
        return 0;
    return static_cast<std::int64_t>(n);
}

int Result(lua_State* L, std::uint32_t bits)
{
    lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::int32_t>(bits)));
    return 1;
}

int Cast(lua_State* L) { return Result(L, static_cast<std::uint32_t>(Operand(L, 1))); }

int Bnot(lua_State* L) { return Result(L, ~static_cast<std::uint32_t>(Operand(L, 1))); }

template <typename Op>
int Fold(lua_State* L, Op op)
{
    std::uint32_t value = static_cast<std::uint32_t>(Operand(L, 1));
    const int n = lua_gettop(L);
    for (int i = 2; i <= n; ++i)
        value = op(value, static_cast<std::uint32_t>(Operand(L, i)));
    return Result(L, value);
}

int Band(lua_State* L) { return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a & b; }); }
int Bor(lua_State* L) { return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a | b; }); }
int Bxor(lua_State* L) { return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a ^ b; }); }

int Lshift(lua_State* L)
{
    const std::uint32_t x = static_cast<std::uint32_t>(Operand(L, 1));
    return Result(L, x << (Count(L, 2) & 31));
}

int Rshift(lua_State* L)
{
    const std::uint32_t x = static_cast<std::uint32_t>(Operand(L, 1));
    const std::int64_t n = Count(L, 2) & 255;
    return Result(L, n >= 32 ? 0u : x >> n);
}

int Arshift(lua_State* L)
{
    const std::int32_t x = Operand(L, 1);
    // >> of a negative int is an arithmetic shift with this compiler.
    return Result(L, static_cast<std::uint32_t>(x >> (Count(L, 2) & 31)));
}

const luaL_Reg kBitFunctions[] = {
    {"cast", Cast},     {"bnot", Bnot},     {"band", Band},
    {"bor", Bor},       {"bxor", Bxor},     {"lshift", Lshift},
    {"rshift", Rshift}, {"arshift", Arshift}, {nullptr, nullptr},
};

} // namespace

int OpenBitLibrary(lua_State* L)
{
    // luaL_register sets the global and package.loaded.bit.
    luaL_register(L, "bit", kBitFunctions);
    lua_pushnumber(L, 32);
    lua_setfield(L, -2, "bits");
    return 1;
}
