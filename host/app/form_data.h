// A form's data source: a cursor over the SQLite table the form names, bound to every button
// that has a record action (DataMethod not 0). The form's fields show the current row's
// columns and are repainted whenever the cursor tells its sinks of a change.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/running_form.h"
#include "datasource/sqlite_cursor.h"

namespace vxhost {

class FormData {
public:
    // Null, with the reason in `error`, when the table cannot be opened.
    static std::unique_ptr<FormData> Bind(RunningForm& form, const std::filesystem::path& file,
                                          const std::string& table, std::string& error);
    FormData(const FormData&) = delete;
    FormData& operator=(const FormData&) = delete;
    ~FormData();

    SqliteCursor& cursor() { return *cursor_; }
    // Binds every button with a record action and unbinds the others, for the buttons a
    // designer added or gave another DataMethod.
    void Rebind();
    // The current row's value of `column` as text; empty before the first row, after the last,
    // while a new row is being added, and for a column the table lacks.
    [[nodiscard]] std::string ColumnText(const std::string& column);

private:
    class RowWatcher;
    FormData(RunningForm& form, ComPtr<SqliteCursor> cursor);

    RunningForm& form_;
    ComPtr<SqliteCursor> cursor_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace vxhost
