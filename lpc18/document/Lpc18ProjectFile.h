// The CPU section of a project file: the XML element "CPU" under the root
// "OrvProject", written and read for CLpc18Configs.
#pragma once

#include "lpc18/document/ClockRecord.h"
#include "lpc18/document/DspLogRecord.h"
#include "lpc18/document/EtherRecord.h"
#include "lpc18/document/IoRecord.h"
#include "lpc18/document/UartRecord.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

class CKVXXmlReader;
class CLpc18Configs;

// Whole-file operations behind CLpc18Configs::Save and Load.
// Appends a new CPU section to the existing file at path and writes the
// whole file back (2-space indentation, "utf-8" declaration). versions is
// null or {file version, plug-in version} (default 301, 100). False when the
// file cannot be read, has no OrvProject root, or cannot be written; a
// write error is shown in a message box. The file is replaced whole or not
// at all: after any failure it holds what it held before.
bool SaveProjectCpuSection(const CLpc18Configs& configs, const char* path, const int* versions);
// Reads the first CPU section of the file at path into configs. False when
// the file cannot be read or holds no OrvProject root with a CPU section
// (values untouched), or when the section has no Core: then the core keeps
// the description's defaults and every other section is read all the same.
// The file's texts are UTF-8, the values' code page 932. Each value text
// (the texts the section readers take as text, and the chip) is read by what
// it holds: a well-formed UTF-8 text is converted, any other one, as earlier
// writers left it in code page 932, is kept byte for byte. A text whose only
// non-ASCII characters are two-byte UTF-8 sequences is also a run of
// half-width katakana pairs in code page 932: it is kept byte for byte when
// another value text of the section is not UTF-8, and converted otherwise.
// Texts the plug-in does not read decide nothing. A file that declares
// Shift_JIS (or another name of code page 932) is read byte for byte.
bool LoadProjectCpuSection(CLpc18Configs& configs, const char* path);

// The chip a CPU section names in its "chip" element.
struct ProjectChipIdentity {
    std::string vendor;
    std::string name;
    std::string target;
};

// The chip that the first CPU section of a project file read names, its
// texts in code page 932 read as LoadProjectCpuSection reads them; empty
// texts for what the file lacks.
ProjectChipIdentity ReadProjectChipIdentity(const CKVXXmlReader& file);

// The CPU element of configs, children in file order; the description of
// configs supplies the base-clock labels, the described pin ports and the
// peripheral counts. Texts of the values (code page 932) are written as
// UTF-8, the base-clock labels of the description (UTF-8 already) as they
// are; both without the characters XML cannot hold.
boost::property_tree::ptree BuildCpuSection(const CLpc18Configs& configs, const int* versions,
                                            const ProjectChipIdentity& chip);

// Section readers: each fills its record from its element, whose value texts
// are code page 932 (LoadProjectCpuSection reads them so first); values
// that are absent or do not convert take the read defaults of the file
// format.
// The clock record starts from its built-in defaults.
void ReadClockSection(const boost::property_tree::ptree& clock, ClockRecord& record);
void ReadUartSection(const boost::property_tree::ptree& uart, UartRecord& record);
// Port words, SFSUSB and SFSI2C0 cleared first (the CLK words stay); a port
// block named "P%X_n" fills that port, a block of another name the port
// after the previous block.
void ReadIoConfigSection(IoRecord& record, const boost::property_tree::ptree& ioConfig);
// Reads the Pin children of a Pins element into words[0 .. capacity-1].
void ReadPinWords(std::uint32_t* words, int capacity, const boost::property_tree::ptree& pins);
// GPIO port index (0-7; others ignored); a later Dir or Port wins.
void ReadGpioSection(int index, IoRecord& record, const boost::property_tree::ptree& gpio);
void ReadEtherSection(const boost::property_tree::ptree& ether, EtherRecord& record);
void ReadDspLogSection(const boost::property_tree::ptree& dspLog, DspLogRecord& record);

// Value encodings of the file.
std::string FormatWord(std::uint32_t word);          // "0x%08X"
// "0x" and hexadecimal digits as hexadecimal, else unsigned decimal (0 when
// no digit leads).
std::uint32_t ParseWord(const std::string& text);
