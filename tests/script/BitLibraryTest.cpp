/*
 * Drives the Lua bit library through a real interpreter and compares the numbers or error messages
 * that come back. The fixture builds a fresh state for each test, and Eval wraps an expression in
 * a chunk, runs it and hands back a double or an error text, so most cases are plain tables of Lua
 * source and expected outcome.
 */
#include "script/BitLibrary.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>

namespace {

struct StateCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};

class BitLibraryTest : public ::testing::Test {
protected:
    BitLibraryTest() : m_state(luaL_newstate())
    {
        luaL_openlibs(L());
        OpenBitLibrary(L());
        // Takes off the value left by opening the library, so that a test starts from an empty
        // stack.
        lua_pop(L(), 1);
    }
    lua_State* L() const { return m_state.get(); }

    // Runs "return <expression>"; answers the error message on failure.
    bool Eval(const std::string& expression, double& value, std::string& error) const
    {
        const std::string chunk = "return " + expression;
        // Whichever of the two calls fails leaves one message on top of the stack, so the same
        // lines collect it and rebalance the stack.
        if (luaL_loadstring(L(), chunk.c_str()) != 0 || lua_pcall(L(), 0, 1, 0) != 0) {
            error = lua_tostring(L(), -1);
            lua_pop(L(), 1);
            return false;
        }
        // A result that is no number reads as 0 here, so expressions have to produce numbers
        // themselves.
        value = lua_tonumber(L(), -1);
        lua_pop(L(), 1);
        return true;
    }

    std::unique_ptr<lua_State, StateCloser> m_state;
};

struct BitCase {
    const char* expression;
    double expected;
};

TEST_F(BitLibraryTest, ResultsAreSigned32BitIntegers)
{
    // Values wrap modulo 4294967296 before the fraction is cut: 2147483647.5 becomes
    // -2147483648.5, then -2147483648. The lshift and arshift rows expect counts modulo 32, so
    // lshift by 33 shifts by 1. The rshift rows fit a count modulo 256, where 32 or more clears
    // the value: 264 shifts by 8, while -1 acts as 255 and gives 0.
    const BitCase cases[] = {
        {"bit.cast(4294967301)", 5},
        {"bit.cast(2147483648)", -2147483648.0},
        {"bit.cast(4294967295)", -1},
        {"bit.cast(-4294967297)", -1},
        {"bit.cast(3.7)", 3},
        {"bit.cast(-3.7)", -3},
        {"bit.cast(2147483647.5)", -2147483648.0},
        {"bit.cast('0x10')", 16},
        {"bit.cast(1/0)", 0},
        {"bit.band(255, 15)", 15},
        {"bit.bor(1, 2, 4)", 7},
        {"bit.bxor(5, 1)", 4},
        {"bit.bxor(7, 1, 2)", 4},
        {"bit.bnot(0)", -1},
        {"bit.bnot(4294967295)", 0},
        {"bit.band(-1)", -1},
        {"bit.band(4294967296 + 12, 10)", 8},
        {"bit.lshift(1, 31)", -2147483648.0},
        {"bit.lshift(1, 32)", 1},
        {"bit.lshift(3, 33)", 6},
        {"bit.lshift(1, 4.9)", 16},
        {"bit.lshift(1, -1)", -2147483648.0},
        {"bit.arshift(-8, 1)", -4},
        {"bit.arshift(-8, 33)", -4},
        {"bit.arshift(8, 2)", 2},
        {"bit.rshift(-8, 1)", 2147483644},
        {"bit.rshift(-1, 0)", -1},
        {"bit.rshift(1, 32)", 0},
        {"bit.rshift(256, 264)", 1},
        {"bit.rshift(16, -1)", 0},
        {"bit.rshift(-1, 31)", 1},
        {"bit.rshift(1, 1e30)", 1},
        {"bit.bits", 32},
    };
    for (const BitCase& c : cases) {
        double value = 0;
        std::string error;
        ASSERT_TRUE(Eval(c.expression, value, error)) << c.expression << ": " << error;
        EXPECT_EQ(value, c.expected) << c.expression;
    }
}

TEST_F(BitLibraryTest, NonNumbersRaiseTheArgumentError)
{
    const struct {
        const char* expression;
        const char* message;
    } cases[] = {
        {"bit.band(1, 'x')", "bad argument #2 to 'band' (number expected, got string)"},
        {"bit.band()", "bad argument #1 to 'band' (number expected, got no value)"},
        {"bit.bor(1, 2, {})", "bad argument #3 to 'bor' (number expected, got table)"},
        {"bit.lshift(1)", "bad argument #2 to 'lshift' (number expected, got no value)"},
        {"bit.cast(nil)", "bad argument #1 to 'cast' (number expected, got nil)"},
    };
    for (const auto& c : cases) {
        double value = 0;
        std::string error;
        ASSERT_FALSE(Eval(c.expression, value, error)) << c.expression;
        // Searches for the message inside the error, because Lua may put the chunk position in
        // front of it.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.expression << ": " << error;
    }
}

TEST_F(BitLibraryTest, TableIsTheGlobalAndTheLoadedModule)
{
    double value = 0;
    std::string error;
    // The "and 1 or 0" turns the boolean into a number that Eval can read.
    ASSERT_TRUE(Eval("(require('bit') == bit and package.loaded.bit == bit) and 1 or 0", value, error))
        << error;
    EXPECT_EQ(value, 1);
}

} // namespace
