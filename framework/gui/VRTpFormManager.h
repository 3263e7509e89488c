// The form manager: the plug-in's configuration forms inside the host frame.
#pragma once

#include "platform/mfc/Afx.h"

#include <functional>
#include <utility>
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
    // Forgets the entries without destroying windows (DestroyAllForms does
    // that first); views that outlive the manager no longer refer to it.
    virtual ~CVRTpFormManager();

    CVRTpFormManager(const CVRTpFormManager&) = delete;
    CVRTpFormManager& operator=(const CVRTpFormManager&) = delete;

    // Creates a view of viewClass (a GUI::CVRTpFormView) as a hidden child
    // of the frame, attaches it to context, runs its initial update and
    // appends its entry; the view gets the parking id 0xE901 + its position.
    // Null, with nothing registered, when the view or its window cannot be
    // created.
    CWnd* AddForm(FormContext* context, const char* name, CRuntimeClass* viewClass, int image,
                  int selectedImage);
    // Shows the form at index (id AFX_IDW_PANE_FIRST, made the frame's active
    // view) and parks the one shown before; an index without form is ignored.
    void ShowForm(unsigned index);
    // Removes the first entry of view; the shown index moves with the shown
    // form when an entry before it leaves. The removal handler then hears
    // of the view, which is being destroyed.
    void RemoveForm(CWnd* view);
    void SetRemovalHandler(std::function<void(CWnd*)> handler) { m_onRemoved = std::move(handler); }
    // Destroys every form window; each destroyed view removes its own entry.
    void DestroyAllForms();
    // The view at index, null when index is not below the number of entries.
    CWnd* GetForm(unsigned index) const;

    // The form that storing the shown form works on: before the first
    // ShowForm the form at the shown index (0); afterwards the form that
    // ShowForm showed last, wherever it now stands in the list (forms
    // before it may have left), null once it has left the list itself.
    CWnd* GetCurrentForm() const;

    const std::vector<FormEntry>& GetEntries() const { return m_forms; }
    unsigned GetShownIndex() const { return m_nShown; }
    void SetFrameWnd(CFrameWnd* frame) { m_pFrameWnd = frame; }
    CFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }

private:
    std::vector<FormEntry> m_forms;
    unsigned m_nShown = 0;
    bool m_bEverShown = false;
    CWnd* m_pShownView = nullptr;     // null once it has left the list
    CFrameWnd* m_pFrameWnd = nullptr;
    std::function<void(CWnd*)> m_onRemoved;
};

} // namespace GUI
