// The command line of orvhost.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    bool help = false;
    std::string module;          // system paths as given; empty = default
    std::string pluginFile;
    std::string root;
    std::string cfg;
    std::string log;
    int language = 1041;
    std::string vendor;
    std::string chip;
    std::string target = "-";
    std::optional<int> kernelMaskLevel;
    std::optional<int> netstackAvailable;
    std::vector<std::string> actions;
};

// Parses the arguments after the program name: options ("--name value" or
// "--name=value") first, then the actions, which run in order. False with a
// one-line reason for an unknown option or action, a missing or malformed
// value, or an option after an action.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// The text of --help.
std::string HostUsage();
