// The form manager: the plug-in's configuration forms inside the host frame.
#pragma once

#include "platform/mfc/Afx.h"

#include <vector>

class CVRTpDocument;

// What a form is attached with.
struct FormContext {
    CVRTpDocument* document;
    int index;               // channel of UART and Ethernet forms, else 0
};

// One registered form.
struct FormEntry {
    CWnd* view;
    CString name;
    int image;
    int selectedImage;
    int reserved;            // -1
};

namespace GUI {

class CVRTpFormManager {
public:
    CVRTpFormManager() = default;
    // Forgets the entries without destroying windows: DestroyAllForms does
    // that first.
    virtual ~CVRTpFormManager() = default;

    CVRTpFormManager(const CVRTpFormManager&) = delete;
    CVRTpFormManager& operator=(const CVRTpFormManager&) = delete;

    // Shows the form at index (id AFX_IDW_PANE_FIRST, made the frame's active
    // view) and parks the one shown before; an index without form is ignored.
    void ShowForm(unsigned index);
    // Removes the first entry of view.
    void RemoveForm(CWnd* view);
    // Destroys every form window; each destroyed view removes its own entry.
    void DestroyAllForms();
    // The view at index, null when index is not below the number of entries.
    CWnd* GetForm(unsigned index) const;

    const std::vector<FormEntry>& GetEntries() const { return m_forms; }
    unsigned GetShownIndex() const { return m_nShown; }
    void SetFrameWnd(CFrameWnd* frame) { m_pFrameWnd = frame; }
    CFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }

private:
    std::vector<FormEntry> m_forms;
    unsigned m_nShown = 0;
    CFrameWnd* m_pFrameWnd = nullptr;
};

} // namespace GUI
