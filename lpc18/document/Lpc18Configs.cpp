/*
 * Holds the project values and fills them from three sides: built-in defaults, the project file
 * and the loaded description. ApplyDescription takes whole records for core, clock and channels,
 * but pin words are assembled bit by bit in ApplyPinDefaults from the combo and check box defaults
 * of each pin. The small helpers there write a bit only when its control is found. Computed clock
 * frequencies are left to the caller, which runs the clock arithmetic afterwards.
 */
#include "lpc18/document/Lpc18Configs.h"

#include "lpc18/document/Lpc18ProjectFile.h"
#include "lpc18/document/Lpc18Settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The format must hold exactly one int conversion; a result over 63 characters is cut off.
std::string Numbered(const char* format, int number)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

// The bit must lie in 0 to 31, as the shift is done on a 32-bit unsigned value.
void SetBit(std::uint32_t& word, int bit, bool on)
{
    if (on)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
}

// The lowest bit of the combo default of (parameter, control) under pin into
// bit; false, bit untouched, when there is no such combo descriptor.
bool TakeComboBit(const WEMEL::CVRTWemelElement* pin, const char* parameter, const char* control,
                  std::uint32_t& word, int bit)
{
    int value = 0;
    if (!TakeComboBox(WEMEL::FindDescriptor(pin, parameter, control), value))
        return false;
    // Only the parity of the combo value counts: 1 and 3 set the bit, 0 and 2 clear it.
    SetBit(word, bit, (value & 1) != 0);
    return true;
}

// The checked flag of (parameter, control) under pin into bit (inverted for
// the active-low options); bit untouched without such a check box.
void TakeCheckBit(const WEMEL::CVRTWemelElement* pin, const char* parameter, const char* control,
                  std::uint32_t& word, int bit, bool inverted)
{
    bool checked = false;
    // With inverted set, a checked box clears the bit and an unchecked one sets it.
    if (TakeCheckBox(WEMEL::FindDescriptor(pin, parameter, control), checked))
        SetBit(word, bit, checked != inverted);
}

// The function (bits 0-2) and electrical mode (bits 3-9) defaults of one pin
// into word; parts the description does not name keep their bits.
void ApplyPinWordDefaults(const CLpc18IOSettings& io, WEMEL::CWemelPin& pin, const std::string& functionCombo,
                          std::uint32_t& word)
{
    int function = 0;
    // Each field is cleared before the new value goes in, and bits from 10 up stay. Word 0x400
    // with function 3 and mode 0x12 becomes 0x400 | 0x3 | 0x90 = 0x493.
    if (TakeComboBox(pin.FindChild(functionCombo), function))
        word = (word & ~0x7u) | (static_cast<std::uint32_t>(function) & 0x7u);
    if (const WEMEL::CVRTWemelElement* mode = io.FindPinMode(pin.type))
        word = (word & ~(0x7Fu << 3)) | (static_cast<std::uint32_t>(GetDefaultPinMode(mode) & 0x7F) << 3);
}

// One half of the SFSI2C0 word: bits EFP 0, EHD 2, EZI 3, ZIF 7 from offset.
struct I2cHalf {
    int offset;
    // Each pair is the parameter name followed by the name of the control below it.
    const char* ehd[2];
    const char* ezi[2];
    const char* zif[2];
    const char* efp[2];
};

} // namespace

CLpc18Configs::CLpc18Configs(CLpc18Settings* settings) : settings(settings), vlan(false)
{
}

CLpc18Configs::~CLpc18Configs() = default;

bool CLpc18Configs::Load(const char* path, const int* /*versions*/)
{
    return LoadProjectCpuSection(*this, path);
}

bool CLpc18Configs::Save(const char* path, const int* versions)
{
    return SaveProjectCpuSection(*this, path, versions);
}

bool CLpc18Configs::SaveXml(const char* path, const int* versions)
{
    // Writes the same section as Save; the style sheet that goes with an XML project is copied by
    // the document.
    return SaveProjectCpuSection(*this, path, versions);
}

void CLpc18Configs::Reset()
{
    core.Reset();
    clock.Reset();
    io.Reset();
    uarts.clear();
    ethers.clear();
    vlan = false;
}

void CLpc18Configs::ApplyDescription(CLpc18Settings* settings)
{
    // Stored even when null, which detaches the old description while all values stay as they are.
    this->settings = settings;
    if (!settings)
        return;
    core.Copy(settings->GetCoreDefaults());
    clock = settings->GetClockDefaults();
    ApplyPinDefaults(settings);
    const int uartCount = settings->GetChannelCount("uart");
    // Records are appended, so the list must be empty on entry for index and channel number to
    // agree; the same holds for the Ethernet list below.
    for (int i = 0; i < uartCount; ++i)
        uarts.push_back(settings->GetUartDefaults(i));
    const int etherCount = settings->GetChannelCount("ether");
    for (int i = 0; i < etherCount; ++i)
        ethers.push_back(settings->GetEtherDefaults(i));
    const int timerCount = settings->GetPeriphCount("tmr");
    // Without timers the previous dispatch-trace record stays, since Reset does not touch it
    // either.
    if (timerCount > 0)
        dspLog = settings->GetDspLogDefaults(timerCount);
    vlan = settings->GetPeriphCount("vlan") > 0;
}

void CLpc18Configs::ApplyPinDefaults(CLpc18Settings* settings)
{
    if (!settings)
        return;
    const CLpc18IOSettings& ioSettings = settings->ioSettings;
    SfsPinBlock& sfs = io.sfs;

    // The count comes from the description, so it is capped at the array size; a count of 0 or
    // less skips the loop.
    const int ports = std::min(settings->GetPeriphCount("sfsp_port"), SfsPinBlock::kPorts);
    for (int p = 0; p < ports; ++p) {
        const WEMEL::CWemelSfs* port = ioSettings.FindSfsPort(p);
        if (!port)
            continue;
        const int pins = std::min(port->pinCount, SfsPinBlock::kPinsPerPort);
        for (int i = 0; i < pins; ++i) {
            if (WEMEL::CWemelPin* pin = WEMEL::FindPin(port, i))
                ApplyPinWordDefaults(ioSettings, *pin, Numbered("IDC_CMB_FUNC%d", i), sfs.pins[p][i]);
        }
    }

    if (const WEMEL::CWemelSfs* clk = ioSettings.FindSfsClk()) {
        const int pins = std::min(clk->pinCount, SfsPinBlock::kClkPins);
        for (int i = 0; i < pins; ++i) {
            // CLK pins are looked up by key, "CFG_CLK0" and so on, whereas port pins are found by
            // their index.
            if (WEMEL::CWemelPin* pin = WEMEL::FindPinByKey(Numbered("CFG_CLK%d", i), clk))
                ApplyPinWordDefaults(ioSettings, *pin, Numbered("IDC_CMB_FUNC%d", i), sfs.clk[i]);
        }
    }

    if (const WEMEL::CWemelSfs* usb = ioSettings.FindSfsUsb()) {
        if (const WEMEL::CWemelPin* pin = WEMEL::FindPinByKey("CFG_USB", usb)) {
            // Built from 0 and stored as a whole: once "CFG_USB" is found, bits without a combo
            // end up 0, bit 3 among them. Without that pin the old word stays.
            std::uint32_t word = 0;
            TakeComboBit(pin, "CFG_USB_AIM", "IDC_CMB_USB_AIM", word, 0);
            TakeComboBit(pin, "CFG_USB_ESEA", "IDC_CMB_USB_ESEA", word, 1);
            TakeComboBit(pin, "CFG_USB_EPD", "IDC_CMB_USB_EPD", word, 2);
            TakeComboBit(pin, "CFG_USB_EPWR", "IDC_CMB_USB_EPWR", word, 4);
            TakeComboBit(pin, "CFG_USB_VBUS", "IDC_CMB_USB_VBUS", word, 5);
            sfs.usb = word;
        }
    }

    if (const WEMEL::CWemelSfs* i2c = ioSettings.FindSfsI2c()) {
        if (const WEMEL::CWemelPin* pin = WEMEL::FindPinByKey("CFG_I2C0", i2c)) {
            static const I2cHalf halves[] = {
                {0,
                 {"CFG_SCL_EHD", "IDC_CMB_SCL_EHD"},
                 {"CFG_SCL_EZI", "IDC_CHK_SCL_EZI"},
                 {"CFG_SCL_ZIF", "IDC_CHK_SCL_ZIF"},
                 {"CFG_SCL_EFP", "IDC_CMB_SCL_EFP"}},
                {8,
                 {"CFG_SDA_EHD", "IDC_CMB_SDA_EHD"},
                 {"CFG_SDA_EZI", "IDC_CHK_SDA_EZI"},
                 {"CFG_SDA_ZIF", "IDC_CHK_SDA_ZIF"},
                 {"CFG_SDA_EFP", "IDC_CMB_SDA_EFP"}},
            };
            // Both halves share one word, SCL at offset 0 and SDA at 8. If only SDA has controls,
            // with EHD 1, EZI checked, ZIF unchecked and EFP 0, bits 10, 11 and 15 are set, giving
            // 0x8C00.
            std::uint32_t word = 0;
            for (const I2cHalf& half : halves) {
                TakeComboBit(pin, half.ehd[0], half.ehd[1], word, half.offset + 2);
                TakeCheckBit(pin, half.ezi[0], half.ezi[1], word, half.offset + 3, false);
                TakeCheckBit(pin, half.zif[0], half.zif[1], word, half.offset + 7, true);
                TakeComboBit(pin, half.efp[0], half.efp[1], word, half.offset + 0);
            }
            sfs.i2c0 = word;
        }
    }
}
