/*
 * Turns the words after the program name into a HostOptions in two passes that share one index:
 * options up to the first word without a leading "--", then actions to the end. The action table
 * decides whether an action takes the word after it. Numbers go through one strict integer parser,
 * and the request of "get" is parsed here only to check its form; the session parses it again when
 * the action runs. Parsing stops at the first mistake with a one-line error, and what was stored
 * before it stays in the HostOptions.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// How an action treats the word after it: leaves it alone, takes it unless it is itself an action
// word, or cannot do without it.
enum class Argument { None, Optional, Required };

struct ActionSpec {
    const char* name;
    Argument argument;
};

// An action needs an entry here to be parsed, a branch in CHostSession::Run to be carried out and
// a line in HostUsage to be documented, so a new one touches all three places.
const ActionSpec kActions[] = {
    {"info", Argument::None},         {"new", Argument::Optional},    {"open", Argument::Required},
    {"reset", Argument::None},        {"save", Argument::Required},   {"generate", Argument::Required},
    {"validate", Argument::None},     {"get", Argument::Required},    {"kernel-objects", Argument::None},
    {"memusage", Argument::None},     {"forms", Argument::None},      {"ui", Argument::Required},
};

// Matches the whole word, case included. The result points into the static table and stays valid;
// null also serves ParseHostOptions as the answer "this word is not an action".
const ActionSpec* FindAction(const std::string& word)
{
    for (const ActionSpec& action : kActions) {
        if (word == action.name)
            return &action;
    }
    return nullptr;
}

// A whole decimal integer within [low, high].
bool ParseInt(const std::string& text, long low, long high, int& out)
{
    if (text.empty())
        return false;
    // strtol reports an overflow through errno and never clears it, so a value left by an earlier
    // call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end pointer must have reached the terminator: for "12x" it stops at "x" and the text is
    // refused. The range is compared as long, before the cast, so a value beyond int is refused
    // rather than cut. A refusal leaves out untouched.
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

bool ParseHostInteger(const std::string& text, int& out)
{
    return ParseInt(text, INT_MIN, INT_MAX, out);
}

bool ParseParamQuery(const std::string& request, ParamQuery& query)
{
    std::string rest = request;
    ParamQuery parsed;
    // The ":s" suffix goes first, so that what remains is NAME or NAME:INDEX. "A:3:s" sets text
    // and leaves "A:3", which gives name "A" and index 3; "A:s" gives name "A" with the default
    // index 0.
    if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, ":s") == 0) {
        parsed.text = true;
        rest.erase(rest.size() - 2);
    }
    const std::string::size_type colon = rest.find(':');
    // Without a colon, find returned npos and substr takes the whole rest as the name. A bare ":s"
    // leaves nothing and is refused by the next test.
    parsed.name = rest.substr(0, colon);
    if (parsed.name.empty())
        return false;
    // A colon promises an index: "A:" hands an empty text to ParseInt and fails.
    if (colon != std::string::npos && !ParseInt(rest.substr(colon + 1), INT_MIN, INT_MAX, parsed.index))
        return false;
    // Written only on success, so a refused request leaves the caller's query as it was.
    query = parsed;
    return true;
}

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error)
{
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        std::string name = args[i];
        if (name.compare(0, 2, "--") != 0)
            break;
        // Handled before the value is looked for, because it takes none. Parsing goes on after it,
        // so a mistake later in the line still makes the result false.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        std::string value;
        // Only the first "=" separates, so a value may hold more of them: "--param=A=1" becomes
        // option "--param" with value "A=1", which its branch splits again into "A" and "1".
        const std::string::size_type equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (i + 1 < args.size()) {
            // The next word is the value whatever it looks like, even with a leading "--". The
            // increment keeps the loop from reading it again as an option.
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
        } else if (name == "--objects") {
            options.objects = value;
        } else if (name == "--vendor") {
            options.vendor = value;
        } else if (name == "--chip") {
            options.chip = value;
        } else if (name == "--target") {
            options.target = value;
        } else if (name == "--param") {
            const std::string::size_type equals = value.find('=');
            // The name must not be empty, but the value may be: "A=" is stored as "A" with an
            // empty text. A repeated name is stored again, in order.
            if (equals == 0 || equals == std::string::npos) {
                error = "--param needs NAME=VALUE, not \"" + value + "\"";
                return false;
            }
            options.params.emplace_back(value.substr(0, equals), value.substr(equals + 1));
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
    // Goes on at the word that ended the first loop.
    for (; i < args.size(); ++i) {
        if (args[i].compare(0, 2, "--") == 0) {
            error = "option " + args[i] + " after the actions";
            return false;
        }
        const ActionSpec* action = FindAction(args[i]);
        if (!action) {
            error = "unknown action " + args[i];
            return false;
        }
        HostAction parsed{args[i], std::string()};
        const bool hasNext = i + 1 < args.size();
        if (action->argument == Argument::Required) {
            if (!hasNext) {
                error = "action " + parsed.name + " needs an argument";
                return false;
            }
            // Taken unchecked, so an argument may start with "--" or spell an action word; only
            // words in action position are tested for those.
            parsed.argument = args[++i];
        } else if (action->argument == Argument::Optional && hasNext && !FindAction(args[i + 1])) {
            // In "new save out.tqp" the word "save" is an action, so "new" gets no argument. A
            // project file named like an action has to be given as a path such as "./save".
            parsed.argument = args[++i];
        }
        ParamQuery query;
        // Checked while parsing, so that a malformed request is a command-line error and not a
        // surprise after earlier actions have already run.
        if (parsed.name == "get" && !ParseParamQuery(parsed.argument, query)) {
            error = "get needs NAME[:INDEX][:s], not \"" + parsed.argument + "\"";
            return false;
        }
        options.actions.push_back(parsed);
    }
    // A line without actions also succeeds, with an empty action list.
    return true;
}

// The defaults quoted here, 1041 and "-", repeat the initializers in HostOptions and must change
// with them.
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
           "  --param NAME=VALUE       answer NAME with VALUE for the kernel and network-stack\n"
           "                           plug-ins (integer requests need an integer VALUE)\n"
           "  --log FILE               write every log line as UTF-8: \"I<TAB>text\" or \"E<TAB>text\"\n"
           "  --objects FILE           write every kernel object the plug-in adds or removes, one line\n"
           "                           each: add|remove <kind> name=\"<name>\" externaluse=<0|1>\n"
           "\n"
           "actions:\n"
           "  info                     the plug-in's information record and fixed answers\n"
           "  new [PATH]               a new project for the selected chip (from PATH's CPU section)\n"
           "  open PATH                open a project file; its chip becomes the selection\n"
           "  reset                    reset the project to the description's defaults\n"
           "  save PATH                save the project (\"tqp\", or \"xml\" with the style sheet)\n"
           "  generate DIR             generate the configuration into the folder DIR\n"
           "  validate                 check the project; its findings go to the log\n"
           "  get NAME[:INDEX][:s]     ask the plug-in for a parameter (\":s\": a text answer)\n"
           "  kernel-objects           the kernel objects the host holds, by kind\n"
           "  memusage                 the plug-in's memory-usage list\n"
           "  forms                    the registered forms: <index> \"<name>\" <image> <selected image>\n"
           "  ui FILE                  run the user commands of FILE on the forms, one per line:\n"
           "                           show N, destroy N, store, tab N, click ID, type ID TEXT,\n"
           "                           set ID TEXT, select ID N, focus ID, dblclick ID ROW, ok,\n"
           "                           cancel, dump\n"
           "                           (\"#\" starts a comment line; numbers count from 0)\n"
           "\n"
           "exit status: 0 success, 1 validation reported errors, 2 usage error, unusable file\n"
           "or a ui command that could not run\n";
}
