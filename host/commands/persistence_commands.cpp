// Saved property sets: `load` creates a control from one, `save` writes one. The file's name
// picks the medium: a text property bag for ".txt", else the binary stream.
#include <iostream>
#include <optional>

#include "automation/automation_error.h"
#include "commands/command.h"
#include "commands/control_access.h"
#include "commands/placement_arguments.h"
#include "ole/memory_stream.h"
#include "ole/persist.h"
#include "ole/text_property_bag.h"
#include "system/file_io.h"

namespace vxhost {
namespace {

bool IsTextBag(const std::filesystem::path& file) { return file.extension() == ".txt"; }

// A file that cannot be read or written fails the load or the save like the control's own
// failures: an automation error line, and the script goes on. A save replaces the file whole
// (system/file_io.h), so a host that dies while it writes leaves the old set.

// The bag's problems, `FILE:LINE: reason` each, go to standard error once the control has
// read what it wanted; the rest of the set has loaded.
HRESULT LoadFromBag(IUnknown* object, const std::string& text, const std::string& source) {
    const auto persist = ComPtr<IUnknown>(object).As<IPersistPropertyBag>();
    if (!persist) return E_NOINTERFACE;
    const auto bag = vx::MakeCom<vx::TextPropertyBag>(text, source);
    const HRESULT hr = persist->Load(bag.Get(), nullptr);
    if (SUCCEEDED(hr)) {
        for (const std::string& problem : bag->Problems()) std::cerr << problem << '\n';
    }
    return hr;
}

HRESULT LoadFromStream(IUnknown* object, const std::string& bytes) {
    const auto persist = ComPtr<IUnknown>(object).As<IPersistStreamInit>();
    if (!persist) return E_NOINTERFACE;
    ComPtr<IStream> stream;
    const HRESULT hr =
        vx::CreateMemoryStream(std::span(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()), stream.Put());
    if (FAILED(hr)) return hr;
    return persist->Load(stream.Get());
}

void Load(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const std::string file = args.Text("FILE");
    const Placement placement = TakePlacement(args);
    args.End();
    const std::filesystem::path path = session.Resolve(file);
    const std::optional<std::string> contents = vx::ReadFileBytes(path);
    if (!contents) {
        session.form().Destroy(name);
        return PrintAutomationError(session.out(), STG_E_READFAULT);
    }
    const auto initialise = [&](IUnknown* object) {
        return IsTextBag(path) ? LoadFromBag(object, *contents, file) : LoadFromStream(object, *contents);
    };
    const HRESULT hr = session.form().New(name, kControlProgId, placement, initialise);
    if (FAILED(hr)) PrintAutomationError(session.out(), hr);
}

// Saving clears the control's modified flag, as a container's save of its form does.
HRESULT SaveToBag(IUnknown* object, std::string& text) {
    const auto persist = ComPtr<IUnknown>(object).As<IPersistPropertyBag>();
    if (!persist) return E_NOINTERFACE;
    const auto bag = vx::MakeCom<vx::TextPropertyBag>();
    const HRESULT hr = persist->Save(bag.Get(), TRUE, TRUE);
    text = bag->Text();
    return hr;
}

HRESULT SaveToStream(IUnknown* object, std::string& bytes) {
    const auto persist = ComPtr<IUnknown>(object).As<IPersistStreamInit>();
    if (!persist) return E_NOINTERFACE;
    ComPtr<IStream> stream;
    HRESULT hr = vx::CreateMemoryStream({}, stream.Put());
    if (SUCCEEDED(hr)) hr = persist->Save(stream.Get(), TRUE);
    const std::vector<BYTE> saved = vx::StreamBytes(stream.Get());
    bytes.assign(saved.begin(), saved.end());
    return hr;
}

void Save(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const std::string file = args.Text("FILE");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const std::filesystem::path path = session.Resolve(file);
    std::string bytes;
    const HRESULT hr = IsTextBag(path) ? SaveToBag(control->object(), bytes) : SaveToStream(control->object(), bytes);
    if (FAILED(hr)) return PrintAutomationError(session.out(), hr);
    if (!vx::WriteFileAtomically(path, bytes)) PrintAutomationError(session.out(), STG_E_WRITEFAULT);
}

constexpr Command kCommands[] = {
    {"load", Load},
    {"save", Save},
};

}  // namespace

std::span<const Command> PersistenceCommands() { return kCommands; }

}  // namespace vxhost
