// Shift_JIS-aware string literals on the stock Lua 5.1 lexer.
//
// The scripts are code page 932 text. Inside a string literal a lead byte
// (0x81-0x9F, 0xE0-0xFC) makes the next byte part of the literal without
// interpretation, so a trail byte 0x5C is no escape, a trail "]" or "[" no
// bracket and a trail line break neither ends a quoted string nor counts as a
// line. The stock lexer knows nothing of this; RewriteSjisLiterals turns a
// source chunk into one that the stock lexer reads as the Shift_JIS-aware one
// would: the same tokens, the same string contents, the same line numbers and
// the same lexical errors at the same lines.
#pragma once

#include <string>

// True for a Shift_JIS lead byte.
bool IsSjisLeadByte(unsigned char c);

// Answers the chunk to hand to lua_load in place of the source text chunk
// (the text after luaL_loadfile's first-line handling; not a precompiled
// chunk). Literals whose reading does not depend on lead bytes are copied
// unchanged, so a chunk without lead bytes comes back byte for byte:
// - quoted strings: trail bytes "\", CR and LF become decimal escapes;
// - long strings: re-bracketed with a level that no trail "]" can close and
//   no trail "[" can nest in; a long string holding a trail line break
//   becomes a quoted string with the same contents and line breaks;
// - long comments: replaced by an empty long comment with the same line
//   breaks;
// - an unfinished long string or comment, or a nested "[[", is replaced up
//   to the point of the error so that the stock lexer gives its message at
//   the same line.
// Everything after the first lexical error is copied unchanged.
std::string RewriteSjisLiterals(const std::string& chunk);
