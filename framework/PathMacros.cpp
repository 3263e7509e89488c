/*
 * Splits a path, swaps a macro in its first component for a folder, and joins the pieces again.
 */
#include "framework/PathMacros.h"

#include "util/Paths.h"

#include <vector>

std::string ExpandPathMacros(const std::string& path, const std::string& orvRoot, const std::string& cfgDir)
{
    const std::vector<std::string> components = SplitPath(path);
    // front() and begin() + 1 below need at least one component.
    if (components.empty())
        return std::string();

    const std::string& first = components.front();
    std::string replacement;
    if (first == "$(ORV_ROOT)")
        replacement = orvRoot;
    else if (first == "$(ORV_CFG)")
        replacement = cfgDir;
    else if (first == "$(ORV_CFG_TRL)")
        replacement = cfgDir + "\\Tersa";
    else if (first == "$(ORV_CFG_PLN)")
        replacement = cfgDir + "\\Plenu";

    std::string result = replacement.empty() ? first : replacement;
    for (auto it = components.begin() + 1; it != components.end(); ++it)
        result += "\\" + *it;
    return result;
}
