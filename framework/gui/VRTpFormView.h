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

    CVRTpDocument* GetDocument() const { return m_pDocument; }
    CVRTpFormManager* GetManager() const { return m_pManager; }
    void SetManager(CVRTpFormManager* manager) { m_pManager = manager; }

protected:
    // Leaves the manager's list, then the view's own post-destroy step,
    // which deletes the view.
    void PostNcDestroy() override;

    CVRTpDocument* m_pDocument = nullptr;
    CVRTpFormManager* m_pManager = nullptr;
};

} // namespace GUI
