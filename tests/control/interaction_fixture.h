// A button in place on a form window, driven by the window messages a user's input makes: the
// clock is driven, the pointer, keys, capture and focus start afresh, and every event with its
// arguments lands in `events` ("MouseDown(1,0,10,12)", "Click", "QueryMethod(0)").
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "window/input.h"

namespace vxtest {

// Records every event by name with its arguments (by-reference ones as they came in), answers
// QueryMethod's Cancel with `cancel`, and runs the action set for an event after recording it.
class InputEventSink final : public vx::ComObject<InputEventSink, IDispatch> {
public:
    explicit InputEventSink(Log& log) : log_(log) {}

    std::map<std::string, std::function<void()>> actions;
    SHORT cancel = 0;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;

private:
    Log& log_;
};

class InputTest : public ButtonTest {
protected:
    InputTest();
    ~InputTest() override;

    // A new button at form position (10, 20), width x height, in place and in run mode; a
    // button placed before goes away first.
    void Place(int width = 100, int height = 30);
    [[nodiscard]] HWND Window() const;

    void Mouse(UINT message, int x, int y, vx::InputKeys held = vx::kNoKeys);
    // A press (held: the left button) and release of the left button at one point.
    void LeftClick(int x, int y);
    void Key(UINT message, int virtualKey, bool repeat = false);
    // The pointer moved to a client point of the button, as the system delivers it.
    void Pointer(int x, int y, vx::InputKeys held = vx::kNoKeys);
    void Wait(std::uint64_t ms);

    // Deactivates and releases the button as a container does; safe from inside an event.
    void DestroyButton();
    // ButtonState and whether a press is being tracked, e.g. "0 tracking" or "1".
    [[nodiscard]] std::string Face() const;

    Log events;
    ComPtr<InputEventSink> sink;
    HWND form = nullptr;

private:
    DWORD sinkCookie_ = 0;
};

}  // namespace vxtest
