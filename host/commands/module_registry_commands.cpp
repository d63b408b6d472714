// Module and registry: the module's own registration, and a key's unnamed value read or set as
// an installer or another program would.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "com/classfactory.h"
#include "commands/command.h"
#include "script/lexer.h"
#include "script/script_error.h"
#include "system/registry.h"
#include "world/registry_value.h"

namespace vxhost {
namespace {

// The root is one of the predefined handles, which need no closing. The subkey has no leading
// backslash and is empty for the root itself.
struct KeyPath {
    HKEY root;
    std::string subkey;
};

// `HKEY_CLASSES_ROOT\CLSID` has a root name of 17 characters, so the subkey starts at index 18 and
// is `CLSID`. The comparison is exact, so a root in lower case throws.
KeyPath SplitKey(const std::string& key) {
    const std::pair<std::string_view, HKEY> roots[] = {
        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    };
    const std::string_view rootName = std::string_view(key).substr(0, key.find('\\'));
    for (const auto& [name, root] : roots) {
        // A bare root name has no backslash, so rootName is the whole key. The min then holds the
        // start at 17 instead of 18, where substr would throw.
        if (name == rootName) return {root, key.substr(std::min(key.size(), rootName.size() + 1))};
    }
    throw ScriptError("a registry key begins with HKEY_CLASSES_ROOT, HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE");
}

// Without VALUE the command reads and prints; with one it writes and prints only a failure, which
// does not stop the script.
void Registry(Session& session, Arguments& args) {
    const std::string key = args.Text("KEY");
    const KeyPath path = SplitKey(key);
    if (args.AtEnd()) {
        const auto value = ReadUnnamedValue(path.root, path.subkey);
        session.out() << "registry " << key << (value ? " = " + QuoteString(*value) : std::string(" none")) << '\n';
        return;
    }
    const std::string value = args.Text("VALUE");
    args.End();
    vx::UniqueHKey handle;
    // The value is set only if the key was opened or created. The null value name selects the
    // unnamed value, and the size includes the terminating zero, as REG_SZ expects.
    if (RegCreateKeyExA(path.root, path.subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        handle.put(), nullptr) != ERROR_SUCCESS ||
        RegSetValueExA(handle.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        session.out() << "registry " << key << " cannot be set\n";
}

// Calls the registered module's own registration export, as a registration tool does.
void Module(Session& session, Arguments& args) {
    static constexpr std::string_view kActions[] = {"register", "unregister"};
    const bool doRegister = args.Choice("register|unregister", kActions) == "register";
    args.End();
    // Both exports have the same signature, so one function type serves for either.
    const auto call = session.module().Export<DllRegisterServerFn>(doRegister ? "DllRegisterServer"
                                                                              : "DllUnregisterServer");
    // A module without the export reports E_NOTIMPL, printed as 0x80004001, in the same form as a
    // result from the export itself.
    const HRESULT hr = call ? call() : E_NOTIMPL;
    char line[32];
    std::snprintf(line, sizeof line, "module 0x%08X\n", static_cast<unsigned>(hr));
    session.out() << line;
}

constexpr Command kCommands[] = {
    {"registry", Registry},
    {"module", Module},
};

}  // namespace

std::span<const Command> ModuleRegistryCommands() { return kCommands; }

}  // namespace vxhost
