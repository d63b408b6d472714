#include "framework/dialog.h"

#include <utility>

#include "framework/dataexchange.h"
#include "framework/module_state.h"
#include "system/resources.h"
#include "window/dialog_controls.h"
#include "window/message_box.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(std::vector<BYTE> dialogTemplate, CWnd* parent)
    : m_template(std::move(dialogTemplate)), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

const vx::MessageMap* CDialog::GetThisMessageMap() {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapRawMessage<WM_INITDIALOG, &CDialog::HandleInitDialog>(),
        vx::MapRawMessage<WM_COMMAND, &CDialog::HandleCommand>(),
    };
    static const vx::MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
}

std::span<const BYTE> CDialog::TemplateBytes() const {
    if (!m_template.empty()) return m_template;
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(static_cast<WORD>(m_nIDTemplate)), RT_DIALOG);
    if (!resource) return {};
    return {static_cast<const BYTE*>(LockResource(LoadResource(instance, resource))),
            SizeofResource(instance, resource)};
}

INT_PTR CDialog::DoModal() {
    const auto bytes = TemplateBytes();
    if (bytes.empty()) return -1;
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    INT_PTR result = -1;
    CreateAttached([&]() -> HWND {
        result = vx::DialogBoxFromTemplate(AfxGetResourceHandle(), bytes, owner, nullptr, 0);
        return nullptr;
    });
    return result;
}

BOOL CDialog::CreateModeless(HWND parent) {
    const auto bytes = TemplateBytes();
    if (bytes.empty()) return FALSE;
    const auto create = [&] { return vx::CreateDialogFromTemplate(AfxGetResourceHandle(), bytes, parent, nullptr, 0); };
    return CreateAttached(create) != nullptr;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    const BOOL wasLoading = std::exchange(m_bLoadingControls, saveAndValidate ? m_bLoadingControls : TRUE);
    CDataExchange dx(this, saveAndValidate);
    BOOL ok = TRUE;
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        ok = FALSE;
    }
    m_bLoadingControls = wasLoading;
    return ok;
}

HWND CDialog::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

void CDialog::SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }

std::string CDialog::GetDlgItemText(int id) const {
    HWND item = GetDlgItem(id);
    std::string text(static_cast<std::size_t>(std::max(::GetWindowTextLengthA(item), 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

LRESULT CDialog::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::HandleCommand(WPARAM wParam, LPARAM lParam) {
    if (!OnCommand(wParam, lParam)) return Default();
    return 0;
}
