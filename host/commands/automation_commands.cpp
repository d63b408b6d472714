// Automation: properties and methods by name (GetIDsOfNames, then Invoke) or by DISPID, and
// the trace of the control's calls into its site.
#include "automation/automation_error.h"
#include "com/invoke.h"
#include "commands/command.h"
#include "commands/control_access.h"

namespace vxhost {
namespace {

// Object values are assigned by reference, as a program's `Set X.Picture = p` does.
WORD PutFlags(const vx::Variant& value) {
    return value.Type() == VT_DISPATCH || value.Type() == VT_UNKNOWN ? DISPATCH_PROPERTYPUTREF
                                                                       : DISPATCH_PROPERTYPUT;
}

// The DISPID of NAME.MEMBER, or nothing (with the error printed).
std::optional<DISPID> MemberId(Session& session, HostedControl& control, const std::string& member) {
    // Checked here so that Put and Get can use the dispatch pointer without a test of their own
    // once an id has been found.
    if (!control.dispatch()) {
        PrintAutomationError(session.out(), E_NOINTERFACE);
        return std::nullopt;
    }
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = vx::GetIDOfName(control.dispatch(), std::string_view(member), &id);
    if (FAILED(hr)) {
        PrintAutomationError(session.out(), hr);
        return std::nullopt;
    }
    return id;
}

// The value is lent to the call in place as its single argument, not copied, which is why it is
// taken by non-const reference. The caller must have made sure that the control has a dispatch
// interface.
void Put(Session& session, HostedControl& control, DISPID id, vx::Variant& value) {
    ExceptionInfo info;
    const HRESULT hr = vx::InvokeProperty(control.dispatch(), id, PutFlags(value),
                                          std::span<VARIANT>(value.Get(), 1), nullptr, info.get());
    if (FAILED(hr)) PrintAutomationError(session.out(), hr, &info.info());
}

// Prints `label = VALUE` on success.
void Get(Session& session, HostedControl& control, DISPID id, const std::string& label) {
    // Filled by the call when the control raises an exception, so the error printed can carry the
    // control's own details.
    ExceptionInfo info;
    vx::Variant result;
    const HRESULT hr = vx::InvokeProperty(control.dispatch(), id, DISPATCH_PROPERTYGET, {}, result.Put(), info.get());
    if (FAILED(hr)) {
        PrintAutomationError(session.out(), hr, &info.info());
        return;
    }
    // The catalog decides the style by DISPID, so a colour property is formatted as a colour
    // whether it was asked for by name or by number.
    session.out() << label << " = " << FormatValue(*result.Get(), control.catalog().StyleOf(id)) << '\n';
}

// The line is read to its end before the control is looked up, an order the other commands here
// keep too.
void SetByName(Session& session, Arguments& args) {
    const MemberRef target = args.Member("NAME.PROP");
    vx::Variant value = args.Value("VALUE");
    args.End();
    HostedControl* control = ControlNamed(session, target.object);
    if (!control) return;
    if (const auto id = MemberId(session, *control, target.member)) Put(session, *control, *id, value);
}

void GetByName(Session& session, Arguments& args) {
    const MemberRef target = args.Member("NAME.PROP");
    args.End();
    HostedControl* control = ControlNamed(session, target.object);
    if (!control) return;
    // The label repeats the script's spelling of the member, not the spelling in the control's
    // type information.
    if (const auto id = MemberId(session, *control, target.member))
        Get(session, *control, *id, target.object + "." + target.member);
}

void CallByName(Session& session, Arguments& args) {
    const MemberRef target = args.Member("NAME.METHOD");
    args.End();
    HostedControl* control = ControlNamed(session, target.object);
    if (!control) return;
    const auto id = MemberId(session, *control, target.member);
    if (!id) return;
    ExceptionInfo info;
    // Methods are called without arguments, and the null result pointer means that a return value
    // is not asked for.
    const HRESULT hr = vx::InvokeProperty(control->dispatch(), *id, DISPATCH_METHOD, {}, nullptr, info.get());
    if (FAILED(hr)) PrintAutomationError(session.out(), hr, &info.info());
}

// The DISPID goes to the control as given, without GetIDsOfNames, so members that have no name can
// be reached as well.
void SetById(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const DISPID id = args.Integer("DISPID");
    vx::Variant value = args.Value("VALUE");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    // MemberId makes this check for the commands that work by name; here it has to come before
    // Put, which uses the pointer at once.
    if (!control->dispatch()) return PrintAutomationError(session.out(), E_NOINTERFACE);
    Put(session, *control, id, value);
}

void GetById(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const DISPID id = args.Integer("DISPID");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    if (!control->dispatch()) return PrintAutomationError(session.out(), E_NOINTERFACE);
    // With no member name to show, the label is made from the number: DISPID -501 of a control
    // named Box prints as "Box.#-501".
    Get(session, *control, id, name + ".#" + std::to_string(id));
}

void Trace(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    static constexpr std::string_view kStates[] = {"on", "off"};
    const bool on = args.Choice("on|off", kStates) == "on";
    args.End();
    // Tracing is a setting of the control's site, so each control is switched separately.
    // ControlNamed has already printed the error when there is none.
    if (HostedControl* control = ControlNamed(session, name)) control->site().SetTracing(on);
}

constexpr Command kCommands[] = {
    {"set", SetByName}, {"get", GetByName}, {"call", CallByName},
    {"setid", SetById}, {"getid", GetById}, {"trace", Trace},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const Command> AutomationCommands() { return kCommands; }

}  // namespace vxhost
