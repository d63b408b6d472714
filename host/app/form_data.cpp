#include "app/form_data.h"

#include "automation/automation_error.h"
#include "com/bstr.h"
#include "com/invoke.h"
#include "datasource/sqlite_variant.h"

namespace vxhost {

// Repaints the form's fields after every change of the cursor.
class FormData::RowWatcher final : public vx::ComObject<RowWatcher, INotifyDBEvents> {
public:
    explicit RowWatcher(RunningForm& form) : form_(form) {}
    HRESULT STDMETHODCALLTYPE OKToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Cancelled(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncBefore(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AboutToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FailedToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncAfter(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DidEvent(DWORD, ULONG, DBNOTIFYREASON*) override {
        form_.RefreshFields();
        return S_OK;
    }

private:
    RunningForm& form_;
};

namespace {

bool HasRecordAction(IDispatch* control) {
    DISPID id = DISPID_UNKNOWN;
    vx::Variant method;
    if (!control || FAILED(vx::GetIDOfName(control, std::string_view("DataMethod"), &id)) ||
        FAILED(vx::GetProperty(control, id, method.Put())))
        return false;
    vx::Variant asLong;
    return SUCCEEDED(VariantChangeType(asLong.Get(), method.Get(), 0, VT_I4)) && asLong.Get()->lVal != 0;
}

// Assigns DataSource by reference, as a program's `Set B.DataSource = C` does.
void BindControl(IDispatch* control, ICursor* cursor) {
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(vx::GetIDOfName(control, std::string_view("DataSource"), &id))) return;
    vx::Variant value(static_cast<IUnknown*>(cursor));
    ExceptionInfo info;
    vx::InvokeProperty(control, id, DISPATCH_PROPERTYPUTREF, std::span<VARIANT>(value.Get(), 1), nullptr, info.get());
}

}  // namespace

std::unique_ptr<FormData> FormData::Bind(RunningForm& form, const std::filesystem::path& file,
                                         const std::string& table, std::string& error) {
    auto opened = SqliteTable::Open(file, table, &error);
    if (!opened) return nullptr;
    return std::unique_ptr<FormData>(new FormData(form, SqliteCursor::Create(std::move(opened))));
}

FormData::FormData(RunningForm& form, ComPtr<SqliteCursor> cursor) : form_(form), cursor_(std::move(cursor)) {
    if (SUCCEEDED(cursor_->FindConnectionPoint(uuidof<INotifyDBEvents>(), point_.Put())) && point_) {
        const auto watcher = vx::MakeCom<RowWatcher>(form_);
        if (FAILED(point_->Advise(static_cast<INotifyDBEvents*>(watcher.Get()), &cookie_))) point_.Reset();
    }
    for (RunningForm::Item& item : form_.items()) {
        if (item.control && HasRecordAction(item.control->dispatch()))
            BindControl(item.control->dispatch(), static_cast<ICursorMove*>(cursor_.Get()));
    }
    form_.SetFieldSource([this](const std::string& column) { return ColumnText(column); });
}

FormData::~FormData() {
    form_.SetFieldSource({});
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
        BindControl(item.control->dispatch(), bound ? static_cast<ICursorMove*>(cursor_.Get()) : nullptr);
    }
}

std::string FormData::ColumnText(const std::string& column) {
    if (cursor_->EditMode() == DBEDITMODE_ADD || cursor_->Place().kind != CursorPlace::Kind::onRow) return {};
    const auto index = cursor_->Table().ColumnIndex(column);
    if (!index) return {};
    const SqliteValue value = cursor_->Table().ColumnValue(cursor_->Place().row.rowid, *index);
    if (!value) return {};
    vx::Variant text;
    vx::Variant read = VariantFromSqlite(value.get());
    if (FAILED(VariantChangeType(text.Get(), read.Get(), 0, VT_BSTR)) || !text.Get()->bstrVal) return {};
    return NarrowAnsi(std::u16string_view(text.Get()->bstrVal, SysStringLen(text.Get()->bstrVal)));
}

}  // namespace vxhost
