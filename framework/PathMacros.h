// Expansion of the path macros that description files use for the folders
// the host gave at start.
#pragma once

#include <string>

// Replaces a first component $(ORV_ROOT), $(ORV_CFG), $(ORV_CFG_TRL) or
// $(ORV_CFG_PLN) (exact case) by the Orv root folder, the configurator folder,
// or the configurator folder + "\Tersa" / "\Plenu". The result is the
// non-empty components joined by single backslashes: leading, repeated and
// trailing backslashes are dropped. A macro whose folder text is empty stays
// as written. The folders are those of the started plug-in, empty without one.
std::string ExpandPathMacros(const std::string& path);

// The same with the folders given.
std::string ExpandPathMacros(const std::string& path, const std::string& orvRoot, const std::string& cfgDir);
