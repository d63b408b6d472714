/*
 * Puts a modeless child dialog behind IPropertyPage, using a nested COM part that passes the
 * frame's calls to the page owning it. SetObjects stores the selection, Activate creates the
 * window, and Apply saves the controls through UpdateData(TRUE). In the other direction, OnCommand
 * turns user edits into control marks and a dirty flag, which SetModifiedFlag reports to the site.
 * Page and part share one reference count and one lifetime. Calls such as Activate and GetPageInfo
 * first switch to the module state captured at construction.
 */
#include "framework/olepropertypage.h"

#include "com/bstr.h"
#include "framework/task_string.h"
#include "framework/module_state.h"
#include "system/resources.h"
#include "window/dialog_controls.h"

struct COlePropertyPage::PagePart final : IPropertyPage {
    explicit PagePart(COlePropertyPage* page) : owner(page) {}
    // Not owned: the page holds this part through m_part, so the pointer is valid as long as the
    // part exists.
    COlePropertyPage* owner;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Both ids yield the same pointer, so the object keeps a single COM identity. The result
        // is already null when another id is refused.
        if (iid != IID_IUnknown && iid != uuidof<IPropertyPage>()) return E_NOINTERFACE;
        *object = static_cast<IPropertyPage*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++owner->m_refs; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied out first because deleting the page also destroys this part through
        // m_part, so nothing after the delete may touch a member. The count starts at 1 for the
        // creator, and that reference needs its own Release.
        const ULONG left = --owner->m_refs;
        if (left == 0) delete owner;
        return left;
    }

    HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) override {
        owner->m_site = ComPtr<IPropertyPageSite>(site);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Activate(HWND parent, LPCRECT rect, BOOL) override {
        AFX_MANAGE_STATE(owner->m_pModuleState);
        // An existing window is kept and only moved, so a second Activate creates nothing.
        if (!owner->m_hWnd && !owner->CreateModeless(parent)) return E_FAIL;
        // RECT holds edges while MoveWindow wants a size: left 10 and right 210 give a width of
        // 200.
        if (rect) ::MoveWindow(owner->m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, FALSE);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Deactivate() override {
        AFX_MANAGE_STATE(owner->m_pModuleState);
        owner->DestroyWindow();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) override {
        if (!info) return E_POINTER;
        AFX_MANAGE_STATE(owner->m_pModuleState);
        std::string title = owner->m_caption;
        // A resource caption wins over the text caption. It must load under the module state set
        // above, which decides the resource handle. A failed load returns 0 and gives an empty
        // title.
        if (owner->m_captionId) {
            char text[256] = {};
            const int length = LoadStringA(AfxGetResourceHandle(), owner->m_captionId, text, sizeof text);
            title.assign(text, static_cast<std::size_t>(std::max(length, 0)));
        }
        const auto optional = [](const std::string& text) { return text.empty() ? nullptr : vx::TaskStringFromAnsi(text); };
        *info = PROPPAGEINFO{sizeof(PROPPAGEINFO), vx::TaskStringFromAnsi(title), owner->TemplateSizeInPixels(),
                             optional(owner->m_docString), optional(owner->m_helpFile), owner->m_helpContext};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) override {
        if (count && !objects) return E_POINTER;
        AFX_MANAGE_STATE(owner->m_pModuleState);
        // m_objects holds the references and m_objectArray the bare pointers GetObjectArray hands
        // out, so both must be cleared and filled together. Objects without IDispatch are skipped:
        // three objects, one of them without it, give an array of two.
        owner->m_objects.clear();
        owner->m_objectArray.clear();
        for (ULONG i = 0; i < count; ++i) {
            ComPtr<IDispatch> dispatch;
            if (objects[i] && SUCCEEDED(objects[i]->QueryInterface(IID_IDispatch, dispatch.PutVoid()))) {
                owner->m_objectArray.push_back(dispatch.Get());
                owner->m_objects.push_back(std::move(dispatch));
            }
        }
        // Before Activate there are no controls to fill, so the new selection is only stored.
        if (owner->m_hWnd) {
            owner->UpdateData(FALSE);
            owner->OnObjectsChanged();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Show(UINT command) override {
        AFX_MANAGE_STATE(owner->m_pModuleState);
        if (!owner->m_hWnd) return E_UNEXPECTED;
        owner->ShowWindow(static_cast<int>(command));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Move(LPCRECT rect) override {
        if (!rect) return E_POINTER;
        if (!owner->m_hWnd) return E_UNEXPECTED;
        owner->MoveWindow(rect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsPageDirty() override { return owner->m_bDirty ? S_OK : S_FALSE; }
    HRESULT STDMETHODCALLTYPE Apply() override {
        AFX_MANAGE_STATE(owner->m_pModuleState);
        if (!owner->m_bDirty) return S_OK;
        // A refused save leaves the page dirty, so a later Apply tries again.
        if (owner->m_hWnd && !owner->UpdateData(TRUE)) return E_FAIL;
        owner->SetModifiedFlag(FALSE);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Help(LPCOLESTR helpDir) override {
        AFX_MANAGE_STATE(owner->m_pModuleState);
        const std::string directory = helpDir ? NarrowAnsi(helpDir) : std::string();
        return owner->OnHelp(directory.c_str()) ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }
};

COlePropertyPage::COlePropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_pModuleState(AfxGetModuleState()), m_part(std::make_unique<PagePart>(this)),
      m_captionId(captionId) {
    // Paired with the decrement in the destructor, so the module's count covers the page's whole
    // life.
    ++m_pModuleState->objectCount;
}

COlePropertyPage::COlePropertyPage(std::vector<BYTE> dialogTemplate, std::string caption)
    : CDialog(std::move(dialogTemplate)), m_pModuleState(AfxGetModuleState()),
      m_part(std::make_unique<PagePart>(this)), m_caption(std::move(caption)) {
    ++m_pModuleState->objectCount;
}

COlePropertyPage::~COlePropertyPage() {
    // The window goes while the members still exist, because messages sent during its destruction
    // pass through WindowProc, which needs m_pModuleState.
    if (m_hWnd) DestroyWindow();
    --m_pModuleState->objectCount;
}

IUnknown* COlePropertyPage::GetControllingUnknown() { return m_part.get(); }

const vx::MessageMap* COlePropertyPage::GetThisMessageMap() {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapRawMessage<WM_SHOWWINDOW, &COlePropertyPage::HandleShowWindow>(),
    };
    static const vx::MessageMap map{CDialog::GetThisMessageMap(), entries};
    return &map;
}

// The array is borrowed: SetObjects refills it, so callers must not keep the pointer across a
// selection change. With a count of 0 the pointer may be null.
IDispatch* const* COlePropertyPage::GetObjectArray(ULONG* count) {
    if (count) *count = static_cast<ULONG>(m_objectArray.size());
    return m_objectArray.data();
}

void COlePropertyPage::SetModifiedFlag(BOOL modified) {
    // The flag is stored before the site is told, so a site that responds by calling IsPageDirty
    // gets the new value. Setting the same value again sends nothing: ten edits to a clean page
    // give one dirty notice.
    const BOOL was = std::exchange(m_bDirty, modified);
    if (m_site && was != modified) m_site->OnStatusChange(modified ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
}

void COlePropertyPage::SetControlStatus(UINT id, BOOL changed) {
    if (changed) {
        m_changed.insert(id);
    } else {
        m_changed.erase(id);
    }
}

BOOL COlePropertyPage::GetControlStatus(UINT id) const { return m_changed.count(id) ? TRUE : FALSE; }

void COlePropertyPage::IgnoreApply(UINT id) { m_ignored.insert(id); }

void COlePropertyPage::SetHelpInfo(LPCSTR docString, LPCSTR helpFile, DWORD helpContext) {
    m_docString = docString ? docString : "";
    m_helpFile = helpFile ? helpFile : "";
    m_helpContext = helpContext;
}

BOOL COlePropertyPage::OnHelp(LPCSTR) { return FALSE; }

// An override that skips this base call also skips the default handling, since HandleShowWindow
// just returns 0 afterwards.
void COlePropertyPage::OnShowWindow(BOOL, UINT) { Default(); }

LRESULT COlePropertyPage::HandleShowWindow(WPARAM wParam, LPARAM lParam) {
    OnShowWindow(wParam != 0, static_cast<UINT>(lParam));
    return 0;
}

LRESULT COlePropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(m_pModuleState);
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL COlePropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const WORD code = HIWORD(wParam);
    const UINT id = LOWORD(wParam);
    // BN_CLICKED is 0, the code a menu command also carries, and CBN_SELCHANGE is 1, as for an
    // accelerator. Only control notifications have a window handle in lParam, so the test below
    // needs it to tell them apart.
    const bool userChange = code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE;
    if (userChange && lParam && !m_bLoadingControls && !m_ignored.count(id)) {
        // The mark selects which properties a save assigns; the page flag tells Apply that there
        // is something to save.
        SetControlStatus(id, TRUE);
        SetModifiedFlag(TRUE);
    }
    return FALSE;
}

SIZE COlePropertyPage::TemplateSizeInPixels() { return vx::DialogTemplateSize(TemplateBytes()); }
