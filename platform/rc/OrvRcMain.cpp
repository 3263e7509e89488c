// orvrc [-I FOLDER]... SCRIPT OUTPUT.cpp [DEPFILE]: compiles a resource
// script into the source of the module's resource table; #include looks in
// each FOLDER for what is not beside the including script. Exit status 1
// with a message on stderr when an input is missing or malformed.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rc/ResourceCompiler.h"

namespace {

std::string Escaped(const std::string& path) {
    std::string out;
    for (char ch : path) {
        if (ch == ' ' || ch == '#' || ch == '\\') out += '\\';
        if (ch == '$') out += '$';
        out += ch;
    }
    return out;
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    orv::ResourceCompiler compiler;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-I" && i + 1 < argc) {
            compiler.AddIncludeFolder(argv[++i]);
        } else {
            args.push_back(arg);
        }
    }
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: orvrc [-I FOLDER]... SCRIPT OUTPUT.cpp [DEPFILE]\n");
        return 2;
    }
    std::string error;
    if (!compiler.Read(args[0], &error)) {
        std::fprintf(stderr, "orvrc: %s\n", error.c_str());
        return 1;
    }
    if (!Write(args[1], compiler.Generate())) {
        std::fprintf(stderr, "orvrc: %s: cannot write\n", args[1].c_str());
        return 1;
    }
    if (args.size() == 3) {
        std::string rule = Escaped(args[1]) + ":";
        for (const std::string& input : compiler.Inputs()) rule += " " + Escaped(input);
        if (!Write(args[2], rule + "\n")) {
            std::fprintf(stderr, "orvrc: %s: cannot write\n", args[2].c_str());
            return 1;
        }
    }
    return 0;
}
