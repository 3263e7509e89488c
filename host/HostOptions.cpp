#include "host/HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

const char* const kActions[] = {"info"};

bool IsAction(const std::string& word)
{
    for (const char* action : kActions) {
        if (word == action)
            return true;
    }
    return false;
}

// A whole decimal integer within [low, high].
bool ParseInt(const std::string& text, long low, long high, int& out)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error)
{
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        std::string name = args[i];
        if (name.compare(0, 2, "--") != 0)
            break;
        if (name == "--help") {
            options.help = true;
            continue;
        }
        std::string value;
        const std::string::size_type equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = "option " + name + " needs a value";
            return false;
        }

        int number = 0;
        if (name == "--module") {
            options.module = value;
        } else if (name == "--plugin-file") {
            options.pluginFile = value;
        } else if (name == "--root") {
            options.root = value;
        } else if (name == "--cfg") {
            options.cfg = value;
        } else if (name == "--log") {
            options.log = value;
        } else if (name == "--vendor") {
            options.vendor = value;
        } else if (name == "--chip") {
            options.chip = value;
        } else if (name == "--target") {
            options.target = value;
        } else if (name == "--lang") {
            if (!ParseInt(value, 0, 0xFFFF, number)) {
                error = "--lang needs a language id from 0 to 65535, not \"" + value + "\"";
                return false;
            }
            options.language = number;
        } else if (name == "--kernel-mask-level" || name == "--netstack-available") {
            if (!ParseInt(value, INT_MIN, INT_MAX, number)) {
                error = name + " needs an integer, not \"" + value + "\"";
                return false;
            }
            (name == "--kernel-mask-level" ? options.kernelMaskLevel : options.netstackAvailable) = number;
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    for (; i < args.size(); ++i) {
        if (args[i].compare(0, 2, "--") == 0) {
            error = "option " + args[i] + " after the actions";
            return false;
        }
        if (!IsAction(args[i])) {
            error = "unknown action " + args[i];
            return false;
        }
        options.actions.push_back(args[i]);
    }
    return true;
}

std::string HostUsage()
{
    return "usage: orvhost [options] action...\n"
           "\n"
           "Loads the CPU plug-in module, starts it as the configurator host would,\n"
           "runs the actions in order and finishes it.\n"
           "\n"
           "options:\n"
           "  --help                   this text\n"
           "  --module FILE            the plug-in module (default: the one built beside orvhost)\n"
           "  --plugin-file FILE       the plug-in description file\n"
           "  --root DIR               the Orv root folder\n"
           "  --cfg DIR                the configurator folder\n"
           "  --lang ID                user-interface language id (default 1041)\n"
           "  --vendor V               selected vendor\n"
           "  --chip C                 selected chip\n"
           "  --target T               selected target (default \"-\": none)\n"
           "  --kernel-mask-level N    the kernel plug-in's answer to CFG_KNLMSKLVL\n"
           "  --netstack-available N   the network-stack plug-in's answer to CFG_PYLO_AVAILABLE\n"
           "  --log FILE               write every log line as UTF-8: \"I<TAB>text\" or \"E<TAB>text\"\n"
           "\n"
           "actions:\n"
           "  info                     the plug-in's information record and fixed answers\n"
           "\n"
           "exit status: 0 success, 1 validation reported errors, 2 usage error or unusable file\n";
}
