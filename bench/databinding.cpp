// A click on a bound Next button over a large SQLite table: QueryMethod, Click, the Move, the
// cursor's DidEvent and the availability pass with its clone move. Run at two table sizes to
// show the cost does not grow with the table.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "control/control.h"
#include "datasource/sqlite_cursor.h"

namespace {

class BoundNextButton {
public:
    explicit BoundNextButton(int rows) {
        char pattern[] = "/tmp/vxbench-XXXXXX";
        folder_ = mkdtemp(pattern);
        const auto file = folder_ / "rows.db";
        {
            auto db = vxhost::OpenDatabase(file, nullptr);
            sqlite3_exec(db.get(), "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT); BEGIN", nullptr, nullptr, nullptr);
            vxhost::Statement insert(db.get(), "INSERT INTO t(name) VALUES('row')");
            for (int i = 0; i < rows; ++i) vxhost::StatementRun(insert).Step();
            sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
        }
        cursor_ = vxhost::SqliteCursor::Create(vxhost::SqliteTable::Open(file, "t", nullptr));
        control_ = new CVXCmdCtrl;
        control_->OnResetState();
        control_->SetDataMethod(7);
        control_->pDataSource = static_cast<ICursorMove*>(cursor_.Get());
        control_->pDataSource->AddRef();
        control_->OnDataSourceChanged();
    }
    ~BoundNextButton() {
        cursor_->DisconnectSinks();
        control_->ExternalRelease();
        cursor_.Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BoundNextButton(const BoundNextButton&) = delete;
    BoundNextButton& operator=(const BoundNextButton&) = delete;

    CVXCmdCtrl& control() { return *control_; }
    vxhost::SqliteCursor& cursor() { return *cursor_; }

private:
    std::filesystem::path folder_;
    ComPtr<vxhost::SqliteCursor> cursor_;
    CVXCmdCtrl* control_;
};

void BM_NextClickOnBoundTable(benchmark::State& state) {
    BoundNextButton bound(static_cast<int>(state.range(0)));
    // Start in the middle, where every click has a row after it.
    bound.cursor().MoveAsOtherParty(DBBMK_BEGINNING, state.range(0) / 2);
    for (auto _ : state) {
        if (!bound.control().bEnabled) {
            state.PauseTiming();
            bound.cursor().MoveAsOtherParty(DBBMK_BEGINNING, state.range(0) / 2);
            state.ResumeTiming();
        }
        bound.control().PerformClick();
    }
    state.SetLabel(bound.control().bEnabled ? "enabled" : "at the end");
}
BENCHMARK(BM_NextClickOnBoundTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
