#include "app/verbs.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/form_render.h"
#include "app/opened_form.h"
#include "app/sdl/window_host.h"
#include "app/class_registration.h"

namespace vxhost {
namespace {

// The standard output stream when events are printed, else a stream that drops everything.
std::ostream& EventStream(bool events) {
    static std::ostream nowhere(nullptr);
    return events ? std::cout : nowhere;
}

}  // namespace

int RunFormVerb(const std::filesystem::path& path, bool events) {
    // A running form's events are a live log: each line leaves at once, even into a file.
    if (events) std::cout << std::unitbuf;
    auto opened = OpenFormFile(path, EventStream(events));
    if (!opened) return kExitFailed;
    return RunInWindow(*opened, WindowHostOptions{path, path.filename().string()});
}

int RenderFormVerb(const std::filesystem::path& path, const std::filesystem::path& out) {
    const std::string extension = out.extension().string();
    if (extension != ".png" && extension != ".wmf") {
        std::cerr << "vxhost: cannot render to " << out.string() << ": the file ends in .png or .wmf\n";
        return 2;
    }
    auto opened = OpenFormFile(path, EventStream(false));
    if (!opened) return kExitFailed;
    const bool written =
        extension == ".png" ? RenderFormPng(opened->form(), out) : RenderFormMetafile(opened->form(), out);
    if (!written) {
        std::cerr << "vxhost: cannot write " << out.string() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

int RegisterModuleVerb(const std::filesystem::path& module, bool unregister) {
    std::string problem;
    if (FAILED(RegisterModuleFile(std::filesystem::absolute(module), unregister, problem))) {
        std::cerr << "vxhost: " << problem << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace vxhost
