// The actions of orvhost on a started plug-in: each calls the API table as
// the configurator host would and prints what it got as UTF-8.
#pragma once

#include "host/HostOptions.h"
#include "host/OrvHost.h"

#include <boost/property_tree/ptree.hpp>

#include <iosfwd>
#include <string>

// A command-line path as the plug-in sees it: absolute, in the Z: form.
std::string HostWinPath(const std::string& systemPath);
bool IsReadableFile(const std::string& systemPath);
bool IsFolder(const std::string& systemPath);

class CHostSession {
public:
    enum Status { Ok = 0, FoundErrors = 1, Unusable = 2, CommandsFailed = 3 };

    // host: loaded and started. Output goes to out.
    CHostSession(COrvHost& host, std::ostream& out);

    // Runs one action. Unusable comes with a one-line reason in error and
    // means the remaining actions are not run; FoundErrors (a validation
    // reported errors) lets them run, and so does CommandsFailed (a ui
    // command could not run; the exit status is then 2).
    Status Run(const HostAction& action, std::string& error);

    void Info();
    Status NewProject(const std::string& path, std::string& error);
    Status OpenProject(const std::string& path, std::string& error);
    void ResetProject();
    Status SaveProject(const std::string& path, std::string& error);
    Status Generate(const std::string& folder, std::string& error);
    Status Validate();
    void GetParam(const std::string& asked);
    void KernelObjects();
    void MemUsage();

private:
    std::string DisplayName();
    // Keeps the host's part of a project file: everything but its CPU
    // sections. Nothing when the file cannot be parsed.
    void KeepHostPart(const std::string& path);
    // Writes the host's part to path, as the configurator host writes its
    // project file before the plug-in appends its CPU section.
    bool WriteHostPart(const std::string& path);

    COrvHost& m_host;
    PluginApiTable& m_api;
    std::ostream& m_out;
    boost::property_tree::ptree m_hostPart;   // root OrvProject without CPU elements
};
