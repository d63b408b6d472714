// vxhost: the container. `vxhost script FILE|-` runs a test-container script; `vxhost gallery
// OUT.png` paints the gallery of button configurations into one image.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "gallery/form_image.h"
#include "script/runner.h"
#include "session.h"
#include "world/host_error.h"

namespace {

// Exit code for a command line that fits no known form; failures while running return kHostFailed
// instead.
constexpr int kUsageError = 2;
// Pixels of background PaintForm adds beyond the rightmost and lowest control edges; none are
// added at the left or top.
constexpr LONG kGalleryMargin = 10;

void PrintUsage(std::ostream& out) {
    out << "usage: vxhost script [--module FILE] FILE|-\n"
           "                         run a test-container script (- reads standard input); the run\n"
           "                         registers FILE, by default the VXCmd32.OCX beside vxhost\n"
           "       vxhost gallery OUT.png [SCRIPT]\n"
           "                         run SCRIPT (by default the examples' gallery.vxs) and paint\n"
           "                         every control of its form at its place into OUT.png\n"
           "       vxhost --help     show this help\n"
           "       vxhost --version  show the version\n";
}

// Runs one script from a file or standard input, with the session's output on std::cout.
// RunScript's status becomes the exit code, or kHostFailed when the file cannot be opened or a
// HostError is thrown. An empty `module` means the command line named none.
int RunScriptVerb(std::string_view file, const std::filesystem::path& module) {
    std::ifstream stream;
    std::istream* script = &std::cin;
    vxhost::SessionOptions options;
    options.module = module;
    if (file != "-") {
        stream.open(std::string(file), std::ios::binary);
        if (!stream) {
            std::cerr << "vxhost: cannot open " << file << ": " << std::strerror(errno) << '\n';
            return vxhost::kHostFailed;
        }
        script = &stream;
        // Made absolute first: the parent of a bare demo.vxs would be an empty path, while run
        // from /work this gives /work.
        options.scriptFolder = std::filesystem::absolute(std::filesystem::path(file)).parent_path();
    } else {
        options.scriptFolder = std::filesystem::current_path();
    }
    // The session is built inside the try, so a HostError from its constructor is reported like
    // one from the script.
    try {
        vxhost::Session session(options, std::cout);
        return vxhost::RunScript(*script, session, std::cerr);
    } catch (const vxhost::HostError& error) {
        // Output the script already produced goes out before the error text, which travels on
        // another stream.
        std::cout.flush();
        std::cerr << "vxhost: " << error.what() << '\n';
        return vxhost::kHostFailed;
    }
}

// Runs the script for the form it leaves behind, then paints that form while the session that owns
// it is still alive. The image is written only after the script has completed and left at least
// one control; the other paths return before touching `out`.
int RunGalleryVerb(const std::filesystem::path& out, const std::filesystem::path& script) {
    std::ifstream stream(script, std::ios::binary);
    if (!stream) {
        std::cerr << "vxhost: cannot open " << script.string() << ": " << std::strerror(errno) << '\n';
        return vxhost::kHostFailed;
    }
    vxhost::SessionOptions options;
    options.scriptFolder = std::filesystem::absolute(script).parent_path();
    std::ostringstream observed;  // the gallery shows pictures, not the script's observations
    try {
        vxhost::Session session(options, observed);
        const vxhost::ScriptStatus status = vxhost::RunScript(stream, session, std::cerr);
        if (status != vxhost::kScriptCompleted) return status;
        const auto image = vxhost::PaintForm(session.form(), kGalleryMargin, std::cerr);
        if (!image) {
            std::cerr << "vxhost: " << script.string() << " places no control\n";
            return vxhost::kHostFailed;
        }
        if (!image->WritePng(out)) {
            std::cerr << "vxhost: cannot write " << out.string() << '\n';
            return vxhost::kHostFailed;
        }
        std::cout << "vxhost: wrote " << out.string() << " (" << image->width() << "x" << image->height() << ")\n";
        return 0;
    } catch (const vxhost::HostError& error) {
        std::cerr << "vxhost: " << error.what() << '\n';
        return vxhost::kHostFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view verb = argc > 1 ? argv[1] : "";
    if (verb == "--help" || verb == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    if (verb == "--version") {
        std::cout << "vxhost " VX_VERSION "\n";
        return 0;
    }
    // argc counts the program name: `script FILE` makes 3 and `script --module FILE SCRIPT` makes
    // 5. Other counts fall through to the usage error.
    if (verb == "script" && argc == 3) return RunScriptVerb(argv[2], {});
    if (verb == "script" && argc == 5 && std::string_view(argv[2]) == "--module")
        return RunScriptVerb(argv[4], std::filesystem::absolute(argv[3]));
    if (verb == "gallery" && (argc == 3 || argc == 4))
        return RunGalleryVerb(argv[2], argc == 4 ? std::filesystem::path(argv[3])
                                                 : std::filesystem::path(VX_EXAMPLES_DIR) / "gallery.vxs");
    // A known verb that gets this far had the wrong arguments, hence the added words.
    if (verb.empty()) std::cerr << "vxhost: no verb given\n";
    else std::cerr << "vxhost: cannot use " << verb << (verb == "script" || verb == "gallery" ? " that way" : "") << '\n';
    PrintUsage(std::cerr);
    return kUsageError;
}
