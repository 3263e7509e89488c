// Readers of the project document run on a kept fuzzer input, as the fuzz
// targets run them; used by the fixture runner.
#pragma once

#include <string>

// A settings_ fixture: its first byte picks the file of the examples'
// description set that the rest replaces (LPC18xx.wemel, LPC18xx_Port.wemel,
// Ethernet.wemel, DispatchTrace.wemel by the byte modulo 4); the set is then
// loaded as the document loads it and the project values take its defaults.
void ReadSettingsFixture(const std::string& systemPath);

// A project_file_ fixture: read into the project values after the examples'
// description is loaded, and written back when it was read.
void ReadProjectFileFixture(const std::string& systemPath);
