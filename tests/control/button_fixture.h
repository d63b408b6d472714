// A button in a fake container, reached the way a script reaches it: names through
// GetIDsOfNames, then Invoke. Every test starts with a new button, reset as a new control.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "control/control.h"
#include "fake_container.h"

namespace vxtest {

// What an Invoke gave back: its result, and the exception information of a refusal.
struct Outcome {
    HRESULT hr = S_OK;
    SCODE scode = 0;
    std::string description;
    DWORD helpContext = 0;
};

// The INI defaults store over a profile file in a temporary Windows directory, installed as
// g_pDefaults for the life of the object.
class TemporaryDefaults {
public:
    TemporaryDefaults();
    ~TemporaryDefaults();
    TemporaryDefaults(const TemporaryDefaults&) = delete;
    TemporaryDefaults& operator=(const TemporaryDefaults&) = delete;

    // Writes one key of the store's section.
    void Set(const char* key, const char* value);

private:
    std::filesystem::path folder_;
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest();
    ~ButtonTest() override;

    // Creates the button (construction sees whatever g_pDefaults holds now), sites it, sizes it
    // to width x height pixels and resets it as a new control; the log starts empty.
    void CreateButton(int width = 100, int height = 30);

    Outcome Put(const char* name, const vx::Variant& value);
    Outcome PutId(DISPID id, const vx::Variant& value);
    vx::Variant Get(const char* name, Outcome* outcome = nullptr);
    vx::Variant GetId(DISPID id, Outcome* outcome = nullptr);
    Outcome Call(const char* name);
    DISPID IdOf(const char* name);

    // What the container does when it destroys the button: disconnects its events, takes its
    // site away and lets go of the references it holds; `button` is null afterwards.
    void ReleaseButton();

    // The ambient UserMode: true is run mode.
    void SetUserMode(bool run);
    void SetUIDead(bool dead);

    Log log;
    ComPtr<FakeSite> site;
    ComPtr<EventSink> events;
    CVXCmdCtrl* button = nullptr;
    ComPtr<IDispatch> dispatch;

private:
    DWORD eventCookie_ = 0;
};

// One member of the button, read as a comparable string ("i2 13", "bool -1" ...), for tests
// that a refused assignment changed nothing.
std::string Describe(const vx::Variant& value);

}  // namespace vxtest
