// A form's data source: a cursor over the SQLite table the form names, bound to every button
// that has a record action (DataMethod not 0), and the form's fields: edit boxes that show
// their column of the current row. What the user types stays in the fields (the row is edited)
// until a button's record action: Update writes the typed values through the cursor; any other
// action first asks whether to save them (Yes writes them, No drops them, Cancel keeps them and
// stops the action). A row added with Add New and left with nothing typed is dropped unasked.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Whether the user typed into a field since the row was shown.
    [[nodiscard]] bool edited() const { return edited_; }
    // Before the row is left (a record action other than Update, the window closing): asks
    // whether to save what was typed. False when the user cancels, or the row cannot be written
    // (the reason in a message box).
    bool LeaveRow();

private:
    class RowWatcher;
    struct Field {
        HWND window;
        std::string column;
        std::string shown;  // the text the row gave it
    };
    FormData(RunningForm& form, ComPtr<SqliteCursor> cursor);

    // The fields take the current row's values, unless the user is editing it.
    void ShowRow();
    // The cursor changed the row: what was typed is written or dropped by now.
    void RowChanged(bool edit);
    void Typed(HWND field);
    bool BeforeAction(RunningForm::Item& button);
    // Starts updating the current row (unless an edit is in progress) and gives the cursor every
    // field whose text differs from the one the row gave it.
    HRESULT StageEdits();
    bool WriteRow();

    RunningForm& form_;
    ComPtr<SqliteCursor> cursor_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
    std::vector<Field> fields_;
    bool edited_ = false;
    bool showing_ = false;  // ShowRow sets the texts: no typing
};

}  // namespace vxhost
