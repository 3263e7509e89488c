/*
 * Moves the Cortex-M core values between the project values, the form's controls and the host. The
 * description's "Core" element shapes the controls first, then the stored values fill them, and
 * StoreToConfigs reads them back. List row and exception index are the same number throughout,
 * which filling, storing and editing all rely on. The host learns about the SysTick routine
 * through NotifySysTickIsr, on a load and on a click of the check box, but not on a store.
 */
#include "lpc18/views/Cm3CoreView.h"

#include "framework/PluginApi.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/views/ExceptionEdit.h"
#include "model/cpu/VRTCpuCortexM.h"
#include "model/kernel/KernelObjKind.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelCortexM.h"
#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/VRTWemelSystick.h"
#include "model/wemel/WemelBinding.h"
#include "util/Numbers.h"

#include <climits>

namespace {

// Columns of the exception list: header string, width in pixels.
struct ExceptionColumn {
    UINT header;
    int width;
};
// The order fixes the column indexes: FillExceptionList writes the type to 1 and the handler to 2,
// and StoreToConfigs reads the handler back from 2. A column inserted before the handler means
// changing both.
const ExceptionColumn kExceptionColumns[] = {
    {IDS_EXCEPTION_NUMBER, 50},
    {IDS_EXCEPTION_TYPE, 150},
    {IDS_EXCEPTION_HANDLER, 200},
};

// The number an edit holds: its text trimmed, read as a decimal number up
// to the first character that is not a digit. Text that does not begin with
// a digit gives 0; a number beyond the int range gives INT_MAX.
int ReadDecimal(const CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    text.Trim();
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
        // Checked after each digit, so value stays far inside the long long range however long the
        // text is. "2147483648" reaches 214748364 after nine digits, passes INT_MAX with the tenth
        // and gives 2147483647; "12ab" stops at the letter and gives 12, and "-5" gives 0.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

CString FormatLong(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// A null descriptor or one of another kind leaves the spin and its buddy as they are, so callers
// can hand over a lookup result unchecked.
void ApplySpinDescriptor(WEMEL::CVRTWemelElement* descriptor, CWnd& spin, CWnd& buddy)
{
    if (descriptor && descriptor->AsSpinBox())
        ApplySpinBox(spin, *descriptor->AsSpinBox(), buddy);
}

void ApplyCheckDescriptor(WEMEL::CVRTWemelElement* descriptor, CWnd& button)
{
    if (descriptor && descriptor->AsCheckBox())
        ApplyCheckBox(button, *descriptor->AsCheckBox());
}

} // namespace

IMPLEMENT_DYNCREATE(CCm3CoreView, GUI::CVRTpFormView)

BEGIN_MESSAGE_MAP(CCm3CoreView, GUI::CVRTpFormView)
    ON_BN_CLICKED(IDC_CHK_SYSTICK, &CCm3CoreView::OnSysTickClicked)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST_EXCEPTION, &CCm3CoreView::OnExceptionDoubleClick)
END_MESSAGE_MAP()

CCm3CoreView::CCm3CoreView() : GUI::CVRTpFormView(IDD) {}

CCm3CoreView::~CCm3CoreView() = default;

// Only binds the control members to their windows. No values travel here; LoadFromConfigs and
// StoreToConfigs carry them.
void CCm3CoreView::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_EXCEPTION, m_listException);
    DDX_Control(pDX, IDC_ED_PREEMP_BIT, m_edPreemptionBits);
    DDX_Control(pDX, IDC_ED_INTNO, m_edSysTickIntNo);
    DDX_Control(pDX, IDC_ED_INTLVL, m_edSysTickLevel);
    DDX_Control(pDX, IDC_SPIN_PREEMP_BIT, m_spinPreemptionBits);
    DDX_Control(pDX, IDC_SPIN_INTLVL, m_spinSysTickLevel);
    DDX_Control(pDX, IDC_CHK_SYSTICK, m_chkSysTick);
    DDX_Control(pDX, IDC_CHK_SLEEP, m_chkSleep);
}

// The order matters: the list needs its columns before rows go in, and the stored values come last
// so that they replace the default exception rows ApplyDescription puts there.
void CCm3CoreView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    if (!m_bListBuilt)
        SetUpExceptionList();
    ApplyDescription();
    LoadFromConfigs();
}

void CCm3CoreView::OnDescriptionRebuilt()
{
    RecreateControls();
    // The recreated list control has no columns, so the next OnInitialUpdate has to set them up
    // again.
    m_bListBuilt = false;
}

void CCm3CoreView::AttachContext(FormContext* context)
{
    GUI::CVRTpFormView::AttachContext(context);
    m_pCore = FindCoreElement();
}

// Null without a document or when its values are of another class; the methods that use the result
// then return without doing anything.
CLpc18Configs* CCm3CoreView::Configs() const
{
    CVRTpDocument* document = GetDocument();
    return document ? dynamic_cast<CLpc18Configs*>(document->GetConfigs()) : nullptr;
}

WEMEL::CVRTWemelCortexM* CCm3CoreView::FindCoreElement() const
{
    CVRTpDocument* document = GetDocument();
    WEMEL::CVRTWemelSettings* settings = document ? document->GetSettings() : nullptr;
    return settings ? dynamic_cast<WEMEL::CVRTWemelCortexM*>(settings->FindChild("Core")) : nullptr;
}

void CCm3CoreView::SetUpExceptionList()
{
    // Column 0 is deleted until the call fails, which happens once no column is left.
    while (m_listException.DeleteColumn(0)) {
    }
    m_listException.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    m_listException.SetExtendedStyle(m_listException.GetExtendedStyle() | LVS_EX_GRIDLINES |
                                     LVS_EX_FULLROWSELECT);
    int column = 0;
    for (const ExceptionColumn& entry : kExceptionColumns) {
        CString header;
        header.LoadString(entry.header);
        m_listException.InsertColumn(column++, header, LVCFMT_LEFT, entry.width);
    }
    m_bListBuilt = true;
}

// Row i shows core.exceptions[i]. Sorting or filtering the rows would make StoreToConfigs and
// EditSelectedException reach the wrong exception.
void CCm3CoreView::FillExceptionList(const CPU::Tersa::CVRTCpuCortexM& core)
{
    m_listException.DeleteAllItems();
    int row = 0;
    for (const CPU::Tersa::CVRTCpuCortexM::Exception& exception : core.exceptions) {
        CString number;
        number.Format("%d", exception.no);
        m_listException.InsertItem(row, number);
        m_listException.SetItemText(row, 1, exception.type.c_str());
        m_listException.SetItemText(row, 2, exception.hdr.c_str());
        ++row;
    }
}

void CCm3CoreView::ApplyDescription()
{
    // The description is rebuilt by every project road while the form stays
    // registered: the element kept at attach time may be gone, so it is
    // looked up again.
    m_pCore = FindCoreElement();
    if (m_pCore) {
        for (const auto& entry : m_pCore->children) {
            WEMEL::CVRTWemelElement* element = entry.second.get();
            const std::string& name = element->GetName();
            if (element->AsParameter() && !element->children.empty()) {
                if (name == "CFG_PREEMPTION")
                    ApplySpinDescriptor(element->FindChild("IDC_ED_PREEMP_BIT"), m_spinPreemptionBits,
                                        m_edPreemptionBits);
                else if (name == "CFG_SLEEP_MODE")
                    ApplyCheckDescriptor(element->FindChild("IDC_CHK_SLEEP"), m_chkSleep);
            } else if (element->AsOther() && name == "Systick") {
                ApplySpinDescriptor(WEMEL::FindDescriptor(element, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"),
                                    m_spinSysTickLevel, m_edSysTickLevel);
                ApplyCheckDescriptor(WEMEL::FindDescriptor(element, "CFG_SYSTICK_USE", "IDC_CHK_SYSTICK"),
                                     m_chkSysTick);
                // The interrupt number comes from the description alone; StoreToConfigs does not
                // read this edit back.
                if (const auto* systick = dynamic_cast<const WEMEL::CVRTWemelSystick*>(element))
                    m_edSysTickIntNo.SetWindowText(IntToDecimalString(systick->isr.intno).c_str());
            }
        }
    }
    // Rows of a default-constructed core, which stay visible only if LoadFromConfigs finds no
    // project values to show.
    FillExceptionList(CPU::Tersa::CVRTCpuCortexM());
    UpdateEnables();
}

void CCm3CoreView::LoadFromConfigs()
{
    CLpc18Configs* configs = Configs();
    if (!configs)
        return;
    const CPU::Tersa::CVRTCpuCortexM& core = configs->core;
    m_edPreemptionBits.SetWindowText(FormatLong(core.preemptionBits));
    FillExceptionList(core);
    m_chkSysTick.SetCheck(core.systickUse ? BST_CHECKED : BST_UNCHECKED);
    m_edSysTickLevel.SetWindowText(FormatLong(core.systickLevel));
    m_chkSleep.SetCheck(core.sleepMode ? BST_CHECKED : BST_UNCHECKED);
    // SetCheck sends no click notification, so OnSysTickClicked does not run and the host has to
    // be told here.
    NotifySysTickIsr(core.systickUse);
    UpdateEnables();
}

void CCm3CoreView::StoreToConfigs()
{
    CLpc18Configs* configs = Configs();
    if (!configs)
        return;
    CPU::Tersa::CVRTCpuCortexM& core = configs->core;
    core.preemptionBits = ReadDecimal(m_edPreemptionBits);
    // Rows the list does not have (the values changed under the form) keep
    // their handler rather than take an empty one.
    const int rows = m_listException.GetItemCount();
    // Bounded by both counts: with 10 exceptions and 8 rows, only handlers 0 to 7 are written.
    for (int i = 0; i < static_cast<int>(core.exceptions.size()) && i < rows; ++i) {
        CString handler = m_listException.GetItemText(i, 2);
        handler.Trim();
        core.exceptions[i].hdr = handler.str();
    }
    core.systickUse = m_chkSysTick.GetCheck() == BST_CHECKED;
    core.systickLevel = ReadDecimal(m_edSysTickLevel);
    core.sleepMode = m_chkSleep.GetCheck() == BST_CHECKED;
}

void CCm3CoreView::UpdateEnables()
{
    const BOOL enable = m_chkSysTick.GetCheck() == BST_CHECKED;
    m_edSysTickLevel.EnableWindow(enable);
    m_spinSysTickLevel.EnableWindow(enable);
}

void CCm3CoreView::NotifySysTickIsr(bool use)
{
    CLpc18Configs* configs = Configs();
    if (!configs)
        return;
    Kernel::Tersa::CVRTIsr& isr = configs->core.systickIsr;
    // Set for removal as well as for adding, and before the message goes out. The message carries
    // the address of the project's own object, not of a copy.
    isr.externaluse = true;
    if (thePlugin)
        thePlugin->SendHostMessage(use ? HostMessage::AddKernelObject : HostMessage::RemoveKernelObject,
                                   static_cast<WPARAM>(KernelObjIsr), reinterpret_cast<LPARAM>(&isr));
}

void CCm3CoreView::EditSelectedException()
{
    CLpc18Configs* configs = Configs();
    if (!configs)
        return;
    // The search starts before the first row and gives -1 when nothing is selected, as after a
    // double click on an empty part of the list.
    const int row = m_listException.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= static_cast<int>(configs->core.exceptions.size()))
        return;
    CExceptionEdit dialog(this);
    // The dialog edits a copy, so leaving it without OK changes nothing in the project.
    dialog.m_exception = configs->core.exceptions[row];
    if (dialog.DoModal() != IDOK)
        return;
    // The index is checked again because DoModal runs a message loop, during which the exceptions
    // may have changed.
    if (row < static_cast<int>(configs->core.exceptions.size()))
        configs->core.exceptions[row] = dialog.m_exception;
    LoadFromConfigs();
}

// A click reaches the host and the enable states at once, while core.systickUse keeps its value
// until StoreToConfigs.
void CCm3CoreView::OnSysTickClicked()
{
    NotifySysTickIsr(m_chkSysTick.GetCheck() == BST_CHECKED);
    UpdateEnables();
}

// The row comes from the list's selection, not from the notification data.
void CCm3CoreView::OnExceptionDoubleClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    EditSelectedException();
    if (pResult)
        *pResult = 0;
}
