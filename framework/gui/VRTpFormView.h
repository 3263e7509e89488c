// Base of the plug-in's configuration forms: a form view created by the form
// manager as a hidden child of the host frame, with the protocol every form
// follows.
#pragma once

#include "framework/gui/VRTpFormManager.h"
#include "platform/mfc/CFormView.h"

class CVRTpDocument;

namespace GUI {

class CVRTpFormView : public CFormView {
    DECLARE_DYNAMIC(CVRTpFormView)
public:
    explicit CVRTpFormView(UINT templateId);
    ~CVRTpFormView() override;

    // The form view's initial update, on every show. When the document's
    // description was rebuilt since the form last ran it (a project road
    // while the form stayed listed), OnDescriptionRebuilt runs first, so
    // that the form fills its controls from the current description as a
    // form created now would, before it loads values.
    void OnInitialUpdate() override;

    // Runs once, right after the window exists; the base keeps the context's
    // document. The context is valid only during the call.
    virtual void AttachContext(FormContext* context);
    // Controls to project values; the base does nothing.
    virtual void StoreToConfigs();
    // Project values to controls; the base does nothing.
    virtual void LoadFromConfigs();
    // Ranges, lists and enable states from the description; the base does
    // nothing.
    virtual void ApplyDescription();
    // Enables or disables dependent controls; the base does nothing.
    virtual void UpdateEnables();

    // True once the form's last initial update ran on the document's current
    // description: its controls hold what the current road loaded. A road
    // rebuilds the description, so a form last loaded on an earlier road
    // answers false until it is shown again.
    bool IsLoadedOnCurrentDescription() const;

    CVRTpDocument* GetDocument() const { return m_pDocument; }
    CVRTpFormManager* GetManager() const { return m_pManager; }
    void SetManager(CVRTpFormManager* manager) { m_pManager = manager; }

protected:
    // Leaves the manager's list, then the view's own post-destroy step,
    // which deletes the view.
    void PostNcDestroy() override;

    // The description was rebuilt since the last show. The base makes the
    // pages of the form's property sheets anew (CVRTpPropertySheet::
    // RecreatePages); a form that fills its own controls once overrides it.
    virtual void OnDescriptionRebuilt();
    // Destroys the form's controls and creates them again from its
    // template, in template order; the initial update that follows binds
    // them to their members. FALSE when the template cannot be found.
    BOOL RecreateControls();

    CVRTpDocument* m_pDocument = nullptr;
    CVRTpFormManager* m_pManager = nullptr;

private:
    unsigned CurrentDescriptionGeneration() const;

    bool m_bUpdated = false;                 // the initial update ran once
    unsigned m_nDescriptionGeneration = 0;   // of that update
};

} // namespace GUI
