/*
 * Runs the script commands that open, query, bind and move data sources. Each handler reads its
 * arguments through to End before it looks up a source or changes anything. Sources are found by
 * name in the session's table, and what goes wrong is printed to the session's output, since the
 * handlers return nothing.
 */
#include "datasource/script/data_commands.h"

#include "automation/automation_error.h"
#include "com/invoke.h"
#include "commands/control_access.h"
#include "world/hresult_text.h"

namespace vxhost {
namespace {

void PrintSourceError(Session& session, HRESULT hr, const std::string& description) {
    session.out() << "error " << HresultText(hr) << ' ' << HRESULT_CODE(hr) << " \"" << description << "\"\n";
}

// The source of that name; when there is none, prints the missing-object error and gives null.
SqliteCursor* SourceNamed(Session& session, const std::string& name) {
    SqliteCursor* cursor = session.dataSources().Find(name);
    if (!cursor) session.out() << "error 0x800A01A8 424 \"Object required\"\n";
    return cursor;
}

// datasource C sqlite FILE TABLE | datasource C without INTERFACE | datasource C fail METHOD HR [N]
void DataSource(Session& session, Arguments& args) {
    const std::string name = args.Word("C");
    static constexpr std::string_view kVerbs[] = {"sqlite", "without", "fail"};
    const std::string verb = args.Choice("sqlite|without|fail", kVerbs);
    if (verb == "sqlite") {
        const std::string file = args.Text("FILE");
        const std::string table = args.Text("TABLE");
        args.End();
        std::string error;
        auto opened = SqliteTable::Open(session.Resolve(file), table, &error);
        if (!opened) return PrintSourceError(session, E_FAIL, error);
        // A failed open has returned by now, so an earlier source of the same name is replaced
        // only by one that did open.
        session.dataSources().Add(name, SqliteCursor::Create(std::move(opened)));
        return;
    }
    if (verb == "without") {
        // InterfaceNamed must know every name listed here, because its result is dereferenced
        // below without a null check.
        static constexpr std::string_view kInterfaces[] = {"ICursorMove", "ICursorUpdateARow", "IConnectionPointContainer"};
        const std::string interfaceName = args.Choice("INTERFACE", kInterfaces);
        args.End();
        if (SqliteCursor* cursor = SourceNamed(session, name)) cursor->Faults().Withhold(*CursorFaults::InterfaceNamed(interfaceName));
        return;
    }
    const std::string method = args.Choice("METHOD", CursorFaults::Methods());
    const HRESULT hr = args.Integer("HRESULT");
    // Without N the failure covers a single call of the method, and the call after that runs
    // normally.
    const LONG count = args.AtEnd() ? 1 : args.Integer("N");
    args.End();
    if (SqliteCursor* cursor = SourceNamed(session, name)) cursor->Faults().FailNext(method, hr, count);
}

void Sql(Session& session, Arguments& args) {
    const std::string name = args.Word("C");
    const std::string statement = args.Text("statement");
    args.End();
    SqliteCursor* cursor = SourceNamed(session, name);
    if (!cursor) return;
    if (const auto error = cursor->Table().Execute(statement)) PrintSourceError(session, E_FAIL, *error);
}

// Assigns DataSource by reference, as a program's `Set B.DataSource = C` does.
void Bind(Session& session, Arguments& args) {
    const std::string controlName = args.Word("NAME");
    const std::string sourceName = args.Word("C|Nothing");
    args.End();
    HostedControl* control = ControlNamed(session, controlName);
    if (!control) return;
    // For Nothing this stays null, and the null pointer itself is what gets assigned to the
    // property.
    ICursor* source = nullptr;
    if (sourceName != "Nothing") {
        SqliteCursor* cursor = SourceNamed(session, sourceName);
        if (!cursor) return;
        source = static_cast<ICursorMove*>(cursor);
    }
    if (!control->dispatch()) return PrintAutomationError(session.out(), E_NOINTERFACE);
    // The property is looked up by name on the control itself, so a control that has no DataSource
    // prints the lookup's own failure.
    DISPID id = DISPID_UNKNOWN;
    if (const HRESULT hr = vx::GetIDOfName(control->dispatch(), std::string_view("DataSource"), &id); FAILED(hr))
        return PrintAutomationError(session.out(), hr);
    vx::Variant value(static_cast<IUnknown*>(source));
    ExceptionInfo info;
    const HRESULT hr = vx::InvokeProperty(control->dispatch(), id, DISPATCH_PROPERTYPUTREF, std::span<VARIANT>(value.Get(), 1),
                                          nullptr, info.get());
    if (FAILED(hr)) PrintAutomationError(session.out(), hr, &info.info());
}

void Row(Session& session, Arguments& args) {
    const std::string name = args.Word("C");
    args.End();
    SqliteCursor* cursor = SourceNamed(session, name);
    if (!cursor) return;
    session.out() << "row " << name << ' ';
    // The edit mode is tested first because BeginUpdate does not move the cursor when it starts a
    // new row. The place is still the one held before, and its number would be that of another
    // row.
    if (cursor->EditMode() == DBEDITMODE_ADD) session.out() << "new\n";
    else if (cursor->Place().kind == CursorPlace::Kind::beforeFirst) session.out() << "BOF\n";
    else if (cursor->Place().kind == CursorPlace::Kind::afterLast) session.out() << "EOF\n";
    else session.out() << cursor->RowNumber() << '\n';
}

// Another party moves the cursor; a move that would leave the rows leaves it where it was.
void Move(Session& session, Arguments& args) {
    const std::string name = args.Word("C");
    struct Direction {
        std::string_view word;
        BYTE bookmark;
        LONGLONG offset;
    };
    // Each word is a starting place and a step from it: last starts after the last row and goes
    // back one. With an offset of 0, start and end leave the cursor off the rows.
    static constexpr Direction kDirections[] = {
        {"first", DBBMK_BEGINNING, +1}, {"last", DBBMK_END, -1},      {"next", DBBMK_CURRENT, +1},
        {"prev", DBBMK_CURRENT, -1},    {"start", DBBMK_BEGINNING, 0}, {"end", DBBMK_END, 0},
    };
    // Keep these words the same as those in kDirections; a word found only here would be accepted
    // and then match no direction, so nothing would happen.
    static constexpr std::string_view kWords[] = {"first", "last", "next", "prev", "start", "end"};
    const std::string word = args.Choice("first|last|next|prev|start|end", kWords);
    args.End();
    SqliteCursor* cursor = SourceNamed(session, name);
    if (!cursor) return;
    for (const Direction& direction : kDirections) {
        if (direction.word != word) continue;
        // Running off the rows gives CURSOR_DB_S_ENDOFCURSOR, which is a success code, so next on
        // the last row prints nothing and the cursor stays there.
        if (const HRESULT hr = cursor->MoveAsOtherParty(direction.bookmark, direction.offset); FAILED(hr))
            PrintSourceError(session, hr, "the move failed");
    }
}

constexpr Command kCommands[] = {
    {"datasource", DataSource}, {"sql", Sql}, {"bind", Bind}, {"row", Row}, {"move", Move},
};

}  // namespace

std::span<const Command> DataCommands() { return kCommands; }

}  // namespace vxhost
