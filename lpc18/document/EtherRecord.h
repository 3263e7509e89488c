#pragma once

#include <string>

// One Ethernet channel of the project.
struct EtherRecord {
    bool use = false;
    std::string name;
    int intLevel = 224;
    int phyId = 1;
    int mii = 0;
    int phyMode = 0;
    int filterMode = 0;
    int checksum = 0;
    int txBuffers = 2;
    int rxBuffers = 4;
};
