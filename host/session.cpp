/*
 * Sets up what the commands of a script work on: the loaded and registered control module, a form,
 * and the context for parsing values. Construction throws HostError when the module cannot be
 * loaded, lacks its registration export or fails to register, so a Session does not exist without
 * a registered module.
 */
#include "session.h"

#include "com/classfactory.h"
#include "world/host_error.h"
#include "world/hresult_text.h"
#include "world/pictures.h"

namespace vxhost {
namespace {

std::unique_ptr<ModuleLibrary> RegisterModule(const std::filesystem::path& path) {
    auto module = std::make_unique<ModuleLibrary>(path);
    if (!module->IsLoaded()) throw HostError("cannot load the module " + path.string());
    const auto registerServer = module->Export<DllRegisterServerFn>("DllRegisterServer");
    if (!registerServer) throw HostError(path.string() + " has no DllRegisterServer");
    const HRESULT hr = registerServer();
    if (FAILED(hr)) throw HostError("registering " + path.string() + " failed with " + HresultText(hr));
    return module;
}

}  // namespace

std::filesystem::path DefaultModulePath() {
    return vx::ModulePath(vx::ExecutableModule()).parent_path() / "VXCmd32.OCX";
}

Session::Session(const SessionOptions& options, std::ostream& out)
    : out_(out),
      observers_(out),
      module_(RegisterModule(options.module.empty() ? DefaultModulePath() : options.module)),
      form_(std::make_unique<Form>(out)) {
    values_.folder = options.scriptFolder;
    values_.makePicture = MakePicture;
}

Session::~Session() = default;

std::filesystem::path Session::Resolve(const std::filesystem::path& path) const {
    // Relative paths start at the script's folder, not at the process's current directory.
    return path.is_absolute() ? path : values_.folder / path;
}

void Session::EndCommand() { form_->ReleaseDestroyed(); }

}  // namespace vxhost
