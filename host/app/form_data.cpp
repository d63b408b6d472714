/*
 * Keeps the form's fields, its record buttons and the cursor in step. Typing sets edited_ and
 * leaves the text in the field; before a button acts, BeforeAction either stages the changed texts
 * in the cursor or lets LeaveRow settle them. Changes of the cursor come back through RowWatcher
 * to RowChanged, which clears edited_, unless an edit is just beginning, and has ShowRow refill
 * the fields. ShowRow does nothing while edited_ is set, so code that drops the typed text must
 * clear the flag first.
 */
#include "app/form_data.h"

#include <algorithm>
#include <span>

#include "automation/automation_error.h"
#include "com/bstr.h"
#include "com/invoke.h"
#include "datasource/sqlite_variant.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/window.h"
#include "world/hresult_text.h"

namespace vxhost {

// Shows the current row in the fields after every change of the cursor.
class FormData::RowWatcher final : public vx::ComObject<RowWatcher, INotifyDBEvents> {
public:
    explicit RowWatcher(FormData& data) : data_(data) {}
    HRESULT STDMETHODCALLTYPE OKToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Cancelled(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncBefore(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AboutToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FailedToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncAfter(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DidEvent(DWORD, ULONG count, DBNOTIFYREASON* reasons) override {
        // Beginning to update the row (Update's first step) keeps what was typed; every other
        // change means it was written or dropped.
        const std::span<const DBNOTIFYREASON> all(reasons, reasons ? count : 0);
        // all_of is true for an empty list, so the second test makes a notice without reasons
        // count as an ordinary change. A list mixing DBREASON_EDIT with another reason also gives
        // false, and edited_ is cleared.
        data_.RowChanged(std::all_of(all.begin(), all.end(), [](const DBNOTIFYREASON& reason) {
            return reason.dwReason == DBREASON_EDIT;
        }) && !all.empty());
        return S_OK;
    }

private:
    FormData& data_;
};

namespace {

constexpr LONG kUpdateMethod = 3;  // the record action that writes the row

// A missing control, a control without the property and a value that does not convert to a number
// all give 0, which callers take as no record action.
LONG DataMethodOf(IDispatch* control) {
    DISPID id = DISPID_UNKNOWN;
    vx::Variant method;
    if (!control || FAILED(vx::GetIDOfName(control, std::string_view("DataMethod"), &id)) ||
        FAILED(vx::GetProperty(control, id, method.Put())))
        return 0;
    vx::Variant asLong;
    return SUCCEEDED(VariantChangeType(asLong.Get(), method.Get(), 0, VT_I4)) ? asLong.Get()->lVal : 0;
}

bool HasRecordAction(IDispatch* control) { return DataMethodOf(control) != 0; }

std::string WindowText(HWND window) {
    char text[4096] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    return {text, static_cast<std::size_t>(std::max(length, 0))};
}

// Assigns DataSource by reference, as a program's `Set B.DataSource = C` does.
void BindControl(IDispatch* control, ICursor* cursor) {
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(vx::GetIDOfName(control, std::string_view("DataSource"), &id))) return;
    // A null cursor is still passed as an argument: that is how a control is unbound.
    vx::Variant value(static_cast<IUnknown*>(cursor));
    ExceptionInfo info;
    vx::InvokeProperty(control, id, DISPATCH_PROPERTYPUTREF, std::span<VARIANT>(value.Get(), 1), nullptr, info.get());
}

}  // namespace

std::unique_ptr<FormData> FormData::Bind(RunningForm& form, const std::filesystem::path& file,
                                         const std::string& table, std::string& error) {
    // The table is opened before the form is touched, so a failure leaves the form's controls and
    // callbacks as they were.
    auto opened = SqliteTable::Open(file, table, &error);
    if (!opened) return nullptr;
    return std::unique_ptr<FormData>(new FormData(form, SqliteCursor::Create(std::move(opened))));
}

FormData::FormData(RunningForm& form, ComPtr<SqliteCursor> cursor) : form_(form), cursor_(std::move(cursor)) {
    for (const RunningForm::Item& item : form_.items()) {
        if (item.item.className == kFieldClass && item.window) fields_.push_back({item.window, item.item.text, {}});
    }
    if (SUCCEEDED(cursor_->FindConnectionPoint(uuidof<INotifyDBEvents>(), point_.Put())) && point_) {
        const auto watcher = vx::MakeCom<RowWatcher>(*this);
        // point_ stays set only while the watcher is connected, so the destructor can use it to
        // tell whether cookie_ is valid.
        if (FAILED(point_->Advise(static_cast<INotifyDBEvents*>(watcher.Get()), &cookie_))) point_.Reset();
    }
    for (RunningForm::Item& item : form_.items()) {
        if (item.control && HasRecordAction(item.control->dispatch()))
            BindControl(item.control->dispatch(), static_cast<ICursorMove*>(cursor_.Get()));
    }
    form_.SetFieldListener([this](HWND field) { Typed(field); });
    form_.SetActionGuard([this](RunningForm::Item& button) { return BeforeAction(button); });
    // The fields need their first texts here, as no change of the cursor has to come first. The
    // listener is already in place, but showing_ keeps these texts from counting as typed.
    ShowRow();
}

// The form must outlive this object, which still uses it here. Both callbacks capture this and the
// watcher holds a reference to it, so they are detached before the members go.
FormData::~FormData() {
    form_.SetFieldListener({});
    form_.SetActionGuard({});
    for (RunningForm::Item& item : form_.items()) {
        if (item.control && HasRecordAction(item.control->dispatch())) BindControl(item.control->dispatch(), nullptr);
    }
    if (point_) point_->Unadvise(cookie_);
    cursor_->DisconnectSinks();
}

void FormData::Rebind() {
    for (RunningForm::Item& item : form_.items()) {
        if (!item.control) continue;
        const bool bound = HasRecordAction(item.control->dispatch());
        // A control whose DataMethod is now 0 is given null, which drops a binding from an earlier
        // DataMethod. Controls without a DataSource property are passed over by BindControl.
        BindControl(item.control->dispatch(), bound ? static_cast<ICursorMove*>(cursor_.Get()) : nullptr);
    }
}

std::string FormData::ColumnText(const std::string& column) {
    if (cursor_->EditMode() == DBEDITMODE_ADD || cursor_->Place().kind != CursorPlace::Kind::onRow) return {};
    const auto index = cursor_->Table().ColumnIndex(column);
    if (!index) return {};
    // The value is read from the table by rowid, not through the cursor's column calls.
    const SqliteValue value = cursor_->Table().ColumnValue(cursor_->Place().row.rowid, *index);
    if (!value) return {};
    vx::Variant text;
    vx::Variant read = VariantFromSqlite(value.get());
    // A value that has no string form, such as VT_NULL, shows as an empty field.
    if (FAILED(VariantChangeType(text.Get(), read.Get(), 0, VT_BSTR)) || !text.Get()->bstrVal) return {};
    return NarrowAnsi(std::u16string_view(text.Get()->bstrVal, SysStringLen(text.Get()->bstrVal)));
}

}  // namespace vxhost

namespace vxhost {

void FormData::ShowRow() {
    if (edited_) return;
    const bool editable = cursor_->EditMode() == DBEDITMODE_ADD || cursor_->Place().kind == CursorPlace::Kind::onRow;
    // Setting an edit box's text notifies its parent during the call, which can lead to Typed.
    // Without this flag, showing a row would mark it as edited.
    showing_ = true;
    for (Field& field : fields_) {
        field.shown = ColumnText(field.column);
        // Only a changed text is set again, so that the caret stays where it was.
        if (WindowText(field.window) != field.shown) SetWindowTextA(field.window, field.shown.c_str());
        SendMessageA(field.window, EM_SETREADONLY, editable ? FALSE : TRUE, 0);
    }
    showing_ = false;
}

void FormData::RowChanged(bool edit) {
    if (!edit) edited_ = false;
    ShowRow();
}

void FormData::Typed(HWND) {
    if (!showing_) edited_ = true;
}

bool FormData::BeforeAction(RunningForm::Item& button) {
    // An item without a control gives method 0 and so goes through LeaveRow too. A false result
    // stops the action.
    if (DataMethodOf(button.control ? button.control->dispatch() : nullptr) != kUpdateMethod) return LeaveRow();
    // The button's own action then writes the row: it updates the edit begun here.
    if (edited_) StageEdits();
    return true;
}

HRESULT FormData::StageEdits() {
    HRESULT hr = S_OK;
    // An edit already in progress is kept, so the fields of a row being added go into that new row
    // instead of starting an update.
    if (cursor_->EditMode() == DBEDITMODE_NONE && FAILED(hr = cursor_->BeginUpdate(DB_UPDATE_CURRENT))) return hr;
    for (const Field& field : fields_) {
        const std::string text = WindowText(field.window);
        // With "Oslo" shown and "Bergen" typed, the column is set; with "Oslo" still in the field,
        // it is skipped. A field whose column the table lacks is skipped as well, so it cannot
        // make the save fail.
        if (text == field.shown || !cursor_->Table().ColumnIndex(field.column)) continue;
        std::u16string name = WidenAnsi(field.column);
        DBCOLUMNID column = {};
        column.dwKind = DBCOLKIND_NAME;
        // The column id points into name, which therefore has to live until SetColumn returns.
        column.name.lpdbsz = name.data();
        vx::Variant value{std::string_view(text)};
        DBBINDPARAMS params = {};
        params.dwBinding = DBBINDING_VARIANT;
        params.dwDataType = DBTYPE_VARIANT;
        params.pData = value.Get();
        if (FAILED(hr = cursor_->SetColumn(&column, &params))) return hr;
    }
    return S_OK;
}

bool FormData::WriteRow() {
    HRESULT hr = StageEdits();
    if (SUCCEEDED(hr)) hr = cursor_->Update(nullptr, nullptr, nullptr);
    // edited_ is not cleared here. That is left to RowChanged, when the cursor tells the watcher
    // of the change; after a failure the typed text stays in the fields.
    if (SUCCEEDED(hr)) return true;
    const std::string reason = "The row cannot be saved: " + HresultText(hr) + ".";
    MessageBoxA(form_.window(), reason.c_str(), form_.properties().caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool FormData::LeaveRow() {
    if (!edited_) {
        // An added row nobody typed into goes without a question.
        if (cursor_->EditMode() != DBEDITMODE_NONE) cursor_->Cancel();
        return true;
    }
    const int answer = MessageBoxA(form_.window(), "Save the changes to this row?", form_.properties().caption.c_str(),
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) return WriteRow();
    if (answer == IDCANCEL) return false;
    // Cleared before Cancel and ShowRow, because ShowRow would otherwise return at once and leave
    // the dropped text in the fields. The typed text may never have reached the cursor, in which
    // case there is no edit to cancel and ShowRow alone restores the row.
    edited_ = false;
    if (cursor_->EditMode() != DBEDITMODE_NONE) cursor_->Cancel();
    ShowRow();
    return true;
}

}  // namespace vxhost
