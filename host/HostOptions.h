// The command line of orvhost.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One action of the command line with its argument (empty when it has none).
struct HostAction {
    std::string name;
    std::string argument;

    bool operator==(const HostAction& other) const { return name == other.name && argument == other.argument; }
};

// What "get NAME[:INDEX][:s]" asks for.
struct ParamQuery {
    std::string name;
    int index = 0;
    bool text = false;        // ":s": a string answer
};

// A whole decimal int, as options take them.
bool ParseHostInteger(const std::string& text, int& out);

// Parses NAME[:INDEX][:s]; false for an empty name or a malformed index.
bool ParseParamQuery(const std::string& request, ParamQuery& query);

struct HostOptions {
    bool help = false;
    std::string module;          // system paths as given; empty = default
    std::string pluginFile;
    std::string root;
    std::string cfg;
    std::string log;
    std::string objects;         // --objects: the kernel-object record
    int language = 1041;
    std::string vendor;
    std::string chip;
    std::string target = "-";
    std::optional<int> kernelMaskLevel;
    std::optional<int> netstackAvailable;
    // --param NAME=VALUE, in order: answers of the kernel and network-stack
    // plug-ins.
    std::vector<std::pair<std::string, std::string>> params;
    std::vector<HostAction> actions;
};

// Parses the arguments after the program name: options ("--name value" or
// "--name=value") first, then the actions, which run in order; "open",
// "save", "generate", "get" and "ui" take the next word as their argument, "new"
// takes it when it is not an action. False with a one-line reason for an
// unknown option or action, a missing or malformed value, or an option after
// an action.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// The text of --help.
std::string HostUsage();
