// orvrc MANIFEST OUTPUT.cpp [DEPFILE]: compiles a resource manifest into
// the source of the module's resource table. Exit status 1 with a message
// on stderr when an input is missing or malformed.
#include <cstdio>
#include <fstream>
#include <string>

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
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: orvrc MANIFEST OUTPUT.cpp [DEPFILE]\n");
        return 2;
    }
    orv::ResourceCompiler compiler;
    std::string error;
    if (!compiler.Read(argv[1], &error)) {
        std::fprintf(stderr, "orvrc: %s\n", error.c_str());
        return 1;
    }
    if (!Write(argv[2], compiler.Generate())) {
        std::fprintf(stderr, "orvrc: %s: cannot write\n", argv[2]);
        return 1;
    }
    if (argc == 4) {
        std::string rule = Escaped(argv[2]) + ":";
        for (const std::string& input : compiler.Inputs()) rule += " " + Escaped(input);
        if (!Write(argv[3], rule + "\n")) {
            std::fprintf(stderr, "orvrc: %s: cannot write\n", argv[3]);
            return 1;
        }
    }
    return 0;
}
