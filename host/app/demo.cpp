/*
 * Prepares the user's data folder and runs the demo form from it. RunDemo makes sure of the
 * database first, then opens either the saved form or the embedded one, and ends in a window or,
 * without a display, in a PNG file. A failure at any of these steps before the window gives
 * kExitFailed.
 */
#include "app/demo.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include <sqlite3.h>

#include "app/form_render.h"
#include "app/opened_form.h"
#include "app/sdl/window_host.h"
#include "app/verbs.h"

extern const unsigned char vx_demo_form[];
extern const std::size_t vx_demo_form_size;
extern const unsigned char vx_demo_sql[];
extern const std::size_t vx_demo_sql_size;

namespace vxhost {
namespace {

constexpr const char* kDatabaseName = "demo.sqlite";
constexpr const char* kFormName = "demo.vxf";

// A view of the embedded bytes, not a copy; the length comes from `size`, so no terminating zero
// is needed.
std::string_view Embedded(const unsigned char* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace

std::filesystem::path UserDataFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is ./.local/share/tessarin under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tessarin";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "tessarin";
}

bool EnsureDemoDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    // Existence is the whole test: a file already there is neither opened nor checked.
    if (std::filesystem::exists(file, ec)) return true;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Built under another name and renamed, so that a failed first run leaves no half database.
    const std::filesystem::path building = file.string() + ".new";
    // A leftover from an interrupted run would otherwise be opened, and the script would run on
    // top of its tables.
    std::filesystem::remove(building, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open(building.c_str(), &db);
    char* message = nullptr;
    // sqlite3_exec needs a zero-terminated string, which the view does not promise; the temporary
    // copy lives until the call returns.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, std::string(Embedded(vx_demo_sql, vx_demo_sql_size)).c_str(), nullptr, nullptr, &message);
    // Copied before the next two calls, which release the memory both kinds of message live in.
    // `db` is null when SQLite could not allocate even the handle.
    const std::string reason = message ? message : (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_free(message);
    // Needed after a failed open as well, since that usually still yields a handle. It also comes
    // before the rename, so the file is complete and closed when it gets its final name.
    sqlite3_close(db);
    if (rc == SQLITE_OK) std::filesystem::rename(building, file, ec);
    if (rc != SQLITE_OK || ec) {
        std::filesystem::remove(building, ec);
        std::cerr << "vxhost: cannot make the demo database " << file.string() << ": "
                  << (rc != SQLITE_OK ? reason : ec.message()) << '\n';
        return false;
    }
    return true;
}

int RunDemo() {
    const std::filesystem::path folder = UserDataFolder();
    if (!EnsureDemoDatabase(folder / kDatabaseName)) return kExitFailed;
    // A stream without a buffer discards what is written to it. Being static, it outlives the
    // opened form.
    static std::ostream nowhere(nullptr);
    // The user's saved copy, once Ctrl+S has made one; else the form that comes with vxhost.
    const std::filesystem::path saved = folder / kFormName;
    std::error_code ec;
    const bool ownCopy = std::filesystem::exists(saved, ec);
    auto opened = ownCopy ? OpenFormFile(saved, nowhere)
                          : OpenFormText(Embedded(vx_demo_form, vx_demo_form_size), kFormName, folder, nowhere);
    if (!opened) return kExitFailed;
    // The saved path is passed even when the built-in form was opened; just the label differs.
    if (DisplayAvailable())
        return RunInWindow(*opened, WindowHostOptions{saved, ownCopy ? saved.string() : std::string("built-in demo")});
    // The folder exists by now, because the database is in it.
    const std::filesystem::path picture = folder / "demo.png";
    if (!RenderFormPng(opened->form(), picture)) {
        std::cerr << "vxhost: cannot write " << picture.string() << '\n';
        return kExitFailed;
    }
    std::cout << "No display: the demo form is rendered to " << picture.string() << '\n';
    return kExitOk;
}

}  // namespace vxhost
