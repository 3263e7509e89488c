// The actions of orvhost on a started plug-in: each calls the API table as
// the configurator host would and prints what it got as UTF-8.
#pragma once

#include "host/HostOptions.h"
#include "host/OrvHost.h"
#include "util/Paths.h"

#include <boost/property_tree/ptree.hpp>

#include <functional>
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
    // The roads answer Unusable when the plug-in reports that it cannot read
    // the project file, when the file holds no project, or when the road
    // loads no description for the selected chip. Save answers Unusable,
    // with the file on disk as it was, when the host's part or the plug-in's
    // CPU section cannot be written. Generate answers FoundErrors when it
    // logged an error line, Validate when the plug-in found errors.
    Status NewProject(const std::string& path, std::string& error);
    Status OpenProject(const std::string& path, std::string& error);
    Status ResetProject(std::string& error);
    Status SaveProject(const std::string& path, std::string& error);
    Status Generate(const std::string& folder, std::string& error);
    Status Validate();
    void GetParam(const std::string& asked);
    void KernelObjects();
    void MemUsage();

private:
    std::string DisplayName();
    enum class ProjectRead { Unreadable, NoProject, Read };
    // Keeps the host's part of a project file (everything but its CPU
    // sections), its texts in UTF-8 (ConvertTextsToUtf8), and the chip its
    // first CPU section names. Unreadable, keeping nothing, when the file
    // cannot be parsed or is nested deeper than the plug-in's readers
    // accept; NoProject when it has no OrvProject root.
    ProjectRead KeepHostPart(const std::string& path, std::string& chip);
    // Writes the host's part to the open new file, as the configurator host
    // writes its project file before the plug-in appends its CPU section,
    // and closes it.
    bool WriteHostPart(CReplacementFile& file);
    // Runs road, a project road of the plug-in for m_chip that reads the
    // project file projectPath (a system path; "" for none) that the host
    // read as read. Unusable with the reason when the plug-in reported (its
    // error box) that it cannot read the project file, when the file holds
    // no project, or when the road loads no description, or only part of
    // it, for the chip.
    Status RunRoad(const std::function<void()>& road, const std::string& projectPath, ProjectRead read,
                   std::string& error);

    COrvHost& m_host;
    PluginApiTable& m_api;
    std::ostream& m_out;
    boost::property_tree::ptree m_hostPart;   // root OrvProject without CPU elements
    std::string m_chip;                        // the plug-in's chip selection
};
