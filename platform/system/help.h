// Help requests. Every WinHelpA call is recorded (observers and tests read the requests); when
// a help viewer is configured it is started with the help file as its one argument, without a
// shell and without waiting for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/types.h"


inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_SETINDEX = 0x0005;
inline constexpr UINT HELP_SETCONTENTS = 0x0005;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FORCEFILE = 0x0009;
inline constexpr UINT HELP_CONTEXTMENU = 0x000A;
inline constexpr UINT HELP_FINDER = 0x000B;
inline constexpr UINT HELP_WM_HELP = 0x000C;
inline constexpr UINT HELP_SETPOPUP_POS = 0x000D;
inline constexpr UINT HELP_KEY = 0x0101;
inline constexpr UINT HELP_COMMAND = 0x0102;
inline constexpr UINT HELP_PARTIALKEY = 0x0105;
inline constexpr UINT HELP_MULTIKEY = 0x0201;
inline constexpr UINT HELP_SETWINPOS = 0x0203;

// Records the request; TRUE unless the file is missing (HELP_QUIT needs none) or a configured
// viewer cannot be started. HELP_QUIT starts no viewer.
BOOL WinHelpA(HWND window, LPCSTR file, UINT command, ULONG_PTR data);

namespace vx {

struct HelpRequest {
    std::string file;  // as the caller wrote it
    UINT command;
    ULONG_PTR data;    // the context number for HELP_CONTEXT

    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Called for every request, after it has been recorded; an empty function removes it.
void SetHelpObserver(std::function<void(const HelpRequest&)> observer);
const std::vector<HelpRequest>& RecordedHelpRequests();
void ClearHelpRequests();

// The program started for help requests; empty: the environment variable VX_HELP_VIEWER, and
// none when that is unset too.
void SetHelpViewer(const std::filesystem::path& viewer);

}  // namespace vx
