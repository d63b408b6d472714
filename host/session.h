// One script run's state: the clean world, the registered module, the form's controls and
// where observations are printed. Commands work on it.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "datasource/script/data_sources.h"
#include "designtime/page_frame.h"
#include "form/form.h"
#include "module/module_library.h"
#include "script/value_parser.h"
#include "world/clean_world.h"
#include "world/system_observers.h"

namespace vxhost {

// The class every `new` creates.
inline constexpr const char* kControlProgId = "VXCMD.VXCmdCtrl.1";

struct SessionOptions {
    std::filesystem::path scriptFolder;  // relative paths in the script start here
    std::filesystem::path module;        // the module to register; empty: VXCmd32.OCX beside vxhost
};

// The module file a run registers when no other is named: the one built beside the program.
std::filesystem::path DefaultModulePath();

class Session {
public:
    // Throws HostError when the world cannot be made or the module cannot be registered.
    Session(const SessionOptions& options, std::ostream& out);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    std::ostream& out() { return out_; }
    const ValueContext& values() const { return values_; }
    // A path as the script wrote it, resolved against the script's folder.
    std::filesystem::path Resolve(const std::filesystem::path& path) const;
    const ModuleLibrary& module() const { return *module_; }
    Form& form() { return *form_; }
    DataSources& dataSources() { return dataSources_; }
    PageFrame& design() { return design_; }
    // Called after every command: lets go of what the command destroyed.
    void EndCommand();

private:
    std::ostream& out_;
    CleanWorld world_;
    SystemObservers observers_;
    ValueContext values_;
    std::unique_ptr<ModuleLibrary> module_;
    std::unique_ptr<Form> form_;  // after the module: controls go before it is unloaded
    // After the form: the sources let go of their sinks first, so the controls can go with the form.
    DataSources dataSources_;
    PageFrame design_;  // last: an open frame lets go of its controls before anything else goes
};

}  // namespace vxhost
