// The registry's keys in memory, and the text file they are kept in. The file reads like a
// .reg export, one section per key, parents before children:
//
//   [HKEY_CLASSES_ROOT\VXCMD.VXCmdCtrl.1\CLSID]
//   @="{...}"                      the unnamed value
//   "Flags"=dword:00000010
//   "Bits"=hex:01,ff                REG_BINARY; other types as hex(N):...
//
// Strings escape '\', '"' and control bytes (\\ \" \xHH); other bytes are stored as they are.
// Reading skips whatever it does not understand, so a damaged file yields what is legible.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace vx {

struct NoCaseLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

struct RegistryValue {
    std::string name;  // "" is the unnamed value
    DWORD type = 0;
    std::string data;
};

class RegistryKey {
public:
    explicit RegistryKey(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    RegistryKey* Child(std::string_view name) const;
    // The child, made when missing; `created` says which.
    RegistryKey& ChildOrNew(std::string_view name, bool& created);
    bool RemoveChild(std::string_view name);
    const std::map<std::string, std::unique_ptr<RegistryKey>, NoCaseLess>& children() const { return children_; }
    void ClearChildren() { children_.clear(); }

    const RegistryValue* FindValue(std::string_view name) const;
    void SetValue(std::string_view name, DWORD type, std::string data);
    bool RemoveValue(std::string_view name);
    const std::vector<RegistryValue>& values() const { return values_; }
    void ClearValues() { values_.clear(); }

private:
    std::string name_;
    std::map<std::string, std::unique_ptr<RegistryKey>, NoCaseLess> children_;
    std::vector<RegistryValue> values_;  // in the order first set, as enumeration gives them
};

// The three roots, in handle order (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE).
struct RegistryTree {
    RegistryTree();
    std::vector<std::unique_ptr<RegistryKey>> roots;
};

// Splits "a\b\c" into its names; empty names (doubled or outer backslashes) are skipped.
std::vector<std::string_view> SplitKeyPath(std::string_view path);

RegistryTree ParseRegistryFile(std::string_view bytes);
std::string SerializeRegistry(const RegistryTree& tree);

}  // namespace vx
