#include "lpc18/document/Lpc18Settings.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelCortexM.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/VRTWemelSystick.h"
#include "model/wemel/VRTWemelUart.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"
#include "platform/mfc/CException.h"
#include "platform/win32/Files.h"
#include "util/Numbers.h"
#include "util/Paths.h"

#include <algorithm>
#include <cstdio>

using boost::property_tree::ptree;
using WEMEL::CVRTWemelElement;

bool TakeCheckBox(CVRTWemelElement* descriptor, bool& field)
{
    // A null descriptor counts as one of the wrong kind, so callers can pass the result of a
    // lookup straight in without testing it.
    WEMEL::CVRTWemelCheckBox* checkBox = descriptor ? descriptor->AsCheckBox() : nullptr;
    if (!checkBox)
        return false;
    field = checkBox->check;
    return true;
}

bool TakeSpinBox(CVRTWemelElement* descriptor, int& field)
{
    WEMEL::CVRTWemelSpinBox* spinBox = descriptor ? descriptor->AsSpinBox() : nullptr;
    if (!spinBox)
        return false;
    field = spinBox->pos;
    return true;
}

bool TakeSpinBox(CVRTWemelElement* descriptor, std::uint64_t& field)
{
    // Goes through the int overload with a local, so that field is written only after the kind
    // check has passed.
    int pos = 0;
    if (!TakeSpinBox(descriptor, pos))
        return false;
    // The sign is kept through the widening: 12000000 stays 12000000, while -1 becomes
    // 0xFFFFFFFFFFFFFFFF.
    field = static_cast<std::uint64_t>(static_cast<std::int64_t>(pos));
    return true;
}

bool TakeComboBox(CVRTWemelElement* descriptor, int& field)
{
    WEMEL::CVRTWemelComboBox* comboBox = descriptor ? descriptor->AsComboBox() : nullptr;
    // With three items the indexes 0 to 2 pass; -1 (nothing selected) and 3 leave field alone, and
    // an empty list rejects every index. The negative test stands first so that the cast to an
    // unsigned type sees no negative value.
    if (!comboBox || comboBox->selectedindex < 0 ||
        static_cast<std::size_t>(comboBox->selectedindex) >= comboBox->items.size())
        return false;
    field = ParseItemData(comboBox->items[static_cast<std::size_t>(comboBox->selectedindex)]);
    return true;
}

bool TakeRangeUpper(CVRTWemelElement* descriptor, std::uint64_t& field)
{
    WEMEL::CVRTWemelRange* range = descriptor ? descriptor->AsRange() : nullptr;
    if (!range)
        return false;
    field = static_cast<std::uint64_t>(static_cast<std::int64_t>(range->upper));
    return true;
}

void ReadWemelElements(const ptree& configurations, CVRTWemelElement& owner, WemelElementMaker make)
{
    for (const auto& child : configurations) {
        std::unique_ptr<CVRTWemelElement> element = make(child.first, child.second);
        if (!element)
            continue;
        // The element is read while this function still owns it. If Read throws, the unique_ptr
        // frees the half-read element, and the siblings added before it stay in owner.
        element->Read(child.second, &owner);
        // Fetched into a local before ownership passes on: the evaluation order of call arguments
        // is not fixed, so asking for the name inside the AddChild call could meet a pointer
        // already emptied.
        const std::string name = element->GetName();
        owner.AddChild(name, std::move(element));
    }
}

void ReadDescriptionRoot(const ptree& node, CVRTWemelElement& owner, CVRTWemelElement* parent,
                         WemelElementMaker make)
{
    owner.parent = parent;
    try {
        const auto configurations = node.find("Configurations");
        // A property tree's find answers an associative iterator, which has to be compared with
        // not_found() and not with end().
        if (configurations != node.not_found())
            ReadWemelElements(configurations->second, owner, make);
    } catch (CException* e) {
        // MFC exceptions are thrown as pointers, so the handler has to release the object itself,
        // after the message has been shown.
        e->ReportError(MB_OK);
        e->Delete();
    } catch (...) {
    }
}

namespace {

// The chip the description is read for: the application's chip selection.
std::string SelectedChipName()
{
    return thePlugin ? thePlugin->GetChipName() : std::string();
}

// Fills one number into a name pattern: "UART%d" with 2 gives "UART2". The format must hold
// exactly one int conversion; a result longer than 63 characters is cut to fit the buffer.
std::string Numbered(const char* format, int number)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // compare limits the length to what text holds, so a text shorter than the prefix, such as
    // "UA" against "UART", simply compares unequal.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The element a child of "Configurations" becomes; null for a tag the
// factory does not make.
std::unique_ptr<CVRTWemelElement> CreateConfigurationElement(const std::string& tag, const ptree& node)
{
    if (tag == "Category") {
        const std::string name = WEMEL::ReadTextAttribute(node, "name", "");
        if (StartsWith(name, "Core"))
            return std::make_unique<WEMEL::CVRTWemelCortexM>();
        // Tested before the "UART" prefix, which this name also has; in the other order the common
        // block would become an ordinary UART element and GetUartCommonDriver would not find its
        // type.
        if (name == "UART-COMMON")
            return std::make_unique<WEMEL::CVRTWemelUartCommon>();
        if (StartsWith(name, "UART"))
            return std::make_unique<WEMEL::CVRTWemelUart>();
    }
    // Reached by the other tags and also by categories with other names, such as "Clock", which
    // take the factory's element for their tag.
    return WEMEL::CreateWemelElement(tag);
}

// An element that has the name but is not a category is treated as absent, so the callers need a
// single null test.
CVRTWemelElement* FindCategory(const CVRTWemelElement& owner, const char* name)
{
    CVRTWemelElement* element = owner.FindChild(name);
    return element && element->AsCategory() ? element : nullptr;
}

} // namespace

CLpc18Settings::CLpc18Settings() = default;
CLpc18Settings::~CLpc18Settings() = default;

void CLpc18Settings::Clear()
{
    CVRTWemelSettings::Clear();
    etherSettings.Clear();
    dspLogSettings.Clear();
}

bool CLpc18Settings::Load(const std::string& path)
{
    // Reset before the base Load so that a root read by an earlier call cannot pass for one read
    // now.
    m_rootRead = false;
    if (!CVRTWemelSettings::Load(path))
        return false;
    if (!m_rootRead) {
        chip.Clear();
        ScriptFiles.clear();
        CopyFiles.clear();
    }
    return true;
}

void CLpc18Settings::Read(const ptree& node, CVRTWemelElement* parent)
{
    // Set before the first early return: a root that lacks some sections still counts as read, and
    // Load then leaves the chip chosen below in place instead of clearing it.
    m_rootRead = true;
    this->parent = parent;
    chip.Clear();
    // Emptied here rather than after "Configurations", so that a description
    // that ends early never keeps the lists of the one loaded before.
    ScriptFiles.clear();
    CopyFiles.clear();
    try {
        // The three sections are looked up in a fixed order and each depends on the one before:
        // without "chips" neither the elements nor the lists are read, and the chip stays cleared.
        // The built-in chip is used only when "chips" exists but has no entry of the selected
        // name.
        const auto chips = node.find("chips");
        if (chips == node.not_found())
            return;
        if (!ReadChipByName(SelectedChipName(), *this, chips->second))
            chip.SetDefaults();

        const auto configurations = node.find("Configurations");
        if (configurations == node.not_found())
            return;
        ReadWemelElements(configurations->second, *this, CreateConfigurationElement);

        const auto generation = node.find("SourceGeneration");
        if (generation == node.not_found())
            return;
        for (const auto& child : generation->second) {
            if (child.first == "ScriptFiles")
                WEMEL::ReadFileList(ScriptFiles, child.second);
            else if (child.first == "CopyFiles")
                WEMEL::ReadFileList(CopyFiles, child.second);
        }
    } catch (CException* e) {
        // Released without a message, unlike in ReadDescriptionRoot; what was read up to the
        // exception stays.
        e->Delete();
    } catch (...) {
    }
}

CPU::Tersa::CVRTCpuCortexM CLpc18Settings::GetCoreDefaults() const
{
    CPU::Tersa::CVRTCpuCortexM core;
    const CVRTWemelElement* coreElement = FindCategory(*this, "Core");
    if (!coreElement)
        return core;
    if (const CVRTWemelElement* preemption = coreElement->FindChild("CFG_PREEMPTION")) {
        // A parameter with children carries its value in a control below it, so the lookup goes
        // one level deeper.
        if (!preemption->children.empty())
            TakeSpinBox(preemption->FindChild("IDC_ED_PREEMP_BIT"), core.preemptionBits);
    }
    if (const CVRTWemelElement* sleep = coreElement->FindChild("CFG_SLEEP_MODE")) {
        if (!sleep->children.empty())
            TakeCheckBox(sleep->FindChild("IDC_CHK_SLEEP"), core.sleepMode);
    }
    if (const CVRTWemelElement* intNoMax = coreElement->FindChild("CFG_INTNOMAX")) {
        // The reverse of the two cases above: this parameter is used when it has no children,
        // since its value is then its own data.
        if (intNoMax->children.empty())
            core.intNoMax = intNoMax->GetDataAsInteger();
    }
    CVRTWemelElement* systick = coreElement->FindChild("Systick");
    // The interrupt level is taken from an element of this general kind, while the interrupt
    // routine and the driver need the specific Systick type, hence the second check by
    // dynamic_cast.
    if (systick && systick->AsOther()) {
        TakeSpinBox(WEMEL::FindDescriptor(systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"),
                    core.systickLevel);
        if (const auto* element = dynamic_cast<const WEMEL::CVRTWemelSystick*>(systick)) {
            core.systickIsr.Copy(element->isr);
            core.systickDriver.Copy(element->driver);
        }
    }
    return core;
}

ClockRecord CLpc18Settings::GetClockDefaults() const
{
    ClockRecord clock;
    const CVRTWemelElement* c = FindCategory(*this, "Clock");
    if (!c)
        return clock;
    // Looks up a control inside a parameter of the "Clock" category. Where it finds none, the Take
    // helper around it leaves the record's built-in value.
    auto d = [c](const std::string& parameter, const std::string& control) {
        return WEMEL::FindDescriptor(c, parameter, control);
    };
    // This frequency and the 32 kHz one below come from the upper bound of a range element
    // directly under "Clock", not from a spin box.
    TakeRangeUpper(c->FindChild("CFG_LPC18_IRC_RANGE"), clock.ircFreq);
    TakeCheckBox(d("CFC_LPC18_CLOCK_USE_32K", "IDC_CHK_OSC_32K"), clock.use32k);
    TakeRangeUpper(c->FindChild("CFG_LPC18_OSC32K_RANGE"), clock.freq32k);
    TakeCheckBox(d("CFG_LPC18_CLOCK_USE_EXT", "IDC_CHK_OSC_EXT"), clock.useExt);
    TakeSpinBox(d("CFG_LPC18_CLOCK_EXT_CLK", "IDC_EDIT_EXT"), clock.extFreq);
    TakeComboBox(d("CFG_LPC18_CLOCK_EXT_BYPASS", "IDC_CB_USE_OSC"), clock.extBypass);
    TakeCheckBox(d("CFG_LPC18_CLOCK_USE_ENET_RX", "IDC_CHK_ENET_RX_CLK"), clock.useEnetRx);
    TakeSpinBox(d("CFG_LPC18_CLOCK_ENET_RX_CLK", "IDC_EDIT_ENET_RX_CLK"), clock.enetRxFreq);
    TakeCheckBox(d("CFG_LPC18_CLOCK_USE_ENET_TX", "IDC_CHK_ENET_TX_CLK"), clock.useEnetTx);
    TakeSpinBox(d("CFG_LPC18_CLOCK_ENET_TX_CLK", "IDC_EDIT_ENET_TX_CLK"), clock.enetTxFreq);
    TakeCheckBox(d("CFG_LPC18_CLOCK_USE_GP", "IDC_CHK_GP_CLKIN"), clock.useGp);
    TakeSpinBox(d("CFG_LPC18_CLOCK_GP_CLKIN", "IDC_EDIT_GP_CLKIN"), clock.gpFreq);
    TakeCheckBox(d("CFG_LPC18_CLOCK_PLLCLKEN0", "IDC_CHK_PLLCLKEN0"), clock.pll0.enable);
    TakeComboBox(d("CFG_LPC18_CLOCK_PLLCLKSEL0", "IDC_CMB_PLLCLKSEL0"), clock.pll0.source);
    TakeSpinBox(d("CFG_LPC18_CLOCK_PLLMSEL0", "IDC_EDIT_MSEL0"), clock.pll0.m);
    TakeCheckBox(d("CFG_LPC18_CLOCK_PLLCLKEN1", "IDC_CHK_PLLCLKEN1"), clock.pll1.enable);
    TakeComboBox(d("CFG_LPC18_CLOCK_PLLCLKSEL1", "IDC_CMB_PLLCLKSEL1"), clock.pll1.source);
    TakeSpinBox(d("CFG_LPC18_CLOCK_PLLNSEL1", "IDC_EDIT_NSEL1"), clock.pll1.n);
    TakeSpinBox(d("CFG_LPC18_CLOCK_PLLMSEL1", "IDC_EDIT_MSEL1"), clock.pll1.m);
    // The names mix letters and digits: for i = 1 the parameter is "CFG_LPC18_CLOCK_IDIVB", its
    // check box "IDC_CHK_IDIVB", but its combo box "IDC_CMB_CLKSEL1".
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        IdivRecord& idiv = clock.idiv[i];
        const std::string letter(1, static_cast<char>('A' + i));
        const std::string parameter = "CFG_LPC18_CLOCK_IDIV" + letter;
        TakeCheckBox(d(parameter + "_USE", "IDC_CHK_IDIV" + letter), idiv.use);
        TakeComboBox(d(parameter + "_CLKSEL", Numbered("IDC_CMB_CLKSEL%d", i)), idiv.source);
        TakeSpinBox(d(parameter, "IDC_EDIT_IDIV" + letter), idiv.divider);
    }
    for (int n = 0; n < ClockRecord::kOutClkCount; ++n) {
        OutClkRecord& outClk = clock.outClk[n];
        const std::string parameter = Numbered("CFG_LPC18_CLOCK_OUTCLK%d", n);
        TakeCheckBox(d(parameter + "_USE", Numbered("IDC_CHK_OUTCLK%d_CTRL", n)), outClk.use);
        // The "IDC_CMB_CLKSEL%d" names are also used by the divider loop, so the control name
        // alone is ambiguous; the parameter name tells the two apart.
        TakeComboBox(d(parameter + "_CLKSEL", Numbered("IDC_CMB_CLKSEL%d", n)), outClk.source);
    }
    TakeComboBox(d("CFG_LPC18_CLOCK_EMCDIV", "IDC_CMB_EMCDIV"), clock.emcDiv);
    return clock;
}

UartRecord CLpc18Settings::GetUartDefaults(int index) const
{
    UartRecord uart;
    if (index < 0 || index >= GetPeriphCount("uart"))
        return uart;
    const auto* element =
        dynamic_cast<const WEMEL::CVRTWemelUart*>(FindChild(Numbered("UART%d", index)));
    if (!element)
        return uart;
    auto d = [element](const char* parameter, const char* control) {
        return WEMEL::FindDescriptor(element, parameter, control);
    };
    if (const CVRTWemelElement* deviceId = element->FindChild("CFG_DEVID")) {
        if (deviceId->children.empty())
            uart.deviceId = deviceId->GetDataAsText();
    }
    TakeSpinBox(d("CFG_INTLVL", "IDC_ED_INTLVL"), uart.intLevel);
    TakeSpinBox(d("CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX"), uart.txBufSize);
    TakeSpinBox(d("CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX"), uart.rxBufSize);
    TakeSpinBox(d("CFG_XOFF_LVL", "IDC_ED_XOFF_LVL"), uart.xoff);
    TakeSpinBox(d("CFG_XON_LVL", "IDC_ED_XON_LVL"), uart.xon);
    TakeCheckBox(d("CFG_FIFO", "IDC_CHK_FIFO"), uart.fifo);
    TakeComboBox(d("CFG_RTRG", "IDC_CMB_RTRG"), uart.rxTrigger);
    return uart;
}

EtherRecord CLpc18Settings::GetEtherDefaults(int channel) const
{
    return etherSettings.GetEtherDefaults(channel);
}

DspLogRecord CLpc18Settings::GetDspLogDefaults(int timerCount) const
{
    return dspLogSettings.GetDspLogDefaults(timerCount);
}

CPU::CVRTDeviceDriver CLpc18Settings::GetUartCommonDriver() const
{
    CPU::CVRTDeviceDriver driver;
    if (const auto* element = dynamic_cast<const WEMEL::CVRTWemelUartCommon*>(FindChild("UART-COMMON")))
        driver.Copy(element->driver);
    return driver;
}

std::vector<Kernel::Tersa::CVRTIsr> CLpc18Settings::GetUartIsrs(int index) const
{
    // Depends on the element alone; unlike GetUartDefaults, the chip's "uart" count is not
    // consulted.
    if (const auto* element = dynamic_cast<const WEMEL::CVRTWemelUart*>(FindChild(Numbered("UART%d", index))))
        return element->isrs;
    return {};
}

std::vector<Kernel::Tersa::CVRTSemaphore> CLpc18Settings::GetUartSemaphores(int index) const
{
    if (const auto* element = dynamic_cast<const WEMEL::CVRTWemelUart*>(FindChild(Numbered("UART%d", index))))
        return element->semaphores;
    return {};
}

bool CLpc18Settings::GetClockRange(long& lower, long& upper, const std::string& name) const
{
    const CVRTWemelElement* clock = FindCategory(*this, "Clock");
    // A missing "Clock", a missing child and a child that is not a range all end as a null range,
    // so both outputs are written together or not at all.
    CVRTWemelElement* element = clock ? clock->FindChild(name) : nullptr;
    WEMEL::CVRTWemelRange* range = element ? element->AsRange() : nullptr;
    if (!range)
        return false;
    lower = range->lower;
    upper = range->upper;
    return true;
}

int CLpc18Settings::GetPeriphCount(const std::string& name) const
{
    // The stored count is answered as it is, even a negative one; GetChannelCount is the variant
    // that limits it.
    const auto found = chip.peripherals.find(name);
    return found == chip.peripherals.end() ? 0 : found->second;
}

int CLpc18Settings::GetChannelCount(const std::string& name) const
{
    // A count of 4 stays 4, 300 becomes 256 and -2 becomes 0.
    return std::max(0, std::min(GetPeriphCount(name), kMaxChannels));
}

bool ReadChipByName(const std::string& chipName, CLpc18Settings& settings, const ptree& chips)
{
    for (const auto& child : chips) {
        // The first match ends the search, so a later chip of the same name is ignored. Without a
        // match the settings are not touched, and Read falls back to the built-in chip.
        if (child.first == "chip" && WEMEL::ReadTextAttribute(child.second, "name", "") == chipName) {
            settings.chip.Read(child.second, &settings);
            return true;
        }
    }
    return false;
}

bool LoadSubDescriptions(const std::string& path, CLpc18Settings& settings)
{
    const std::string folder = GetParentPath(path);
    bool result = false;
    // The port file is named by the chip element and loaded without an existence check, whereas
    // the two files below have fixed names and are skipped when they do not exist.
    if (settings.GetPeriphCount("sfsp_port") > 0)
        result = settings.ioSettings.Load(folder + "\\" + settings.chip.port);
    if (settings.GetPeriphCount("ether") > 0) {
        const std::string file = folder + "\\" + "Ethernet.wemel";
        if (OrvFileExists(file.c_str()))
            result = settings.etherSettings.Load(file);
    }
    if (settings.GetPeriphCount("tmr") > 0) {
        const std::string file = folder + "\\" + "DispatchTrace.wemel";
        // Each load replaces the result before it: if the port file fails and this one succeeds,
        // the answer is true. A skipped load leaves both the earlier result and its own
        // description as they were.
        if (OrvFileExists(file.c_str()))
            result = settings.dspLogSettings.Load(file);
    }
    return result;
}
