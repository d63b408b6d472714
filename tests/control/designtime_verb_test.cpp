// The button's one verb, "&Properties...": containers list it, and running it (or the standard
// Properties verb) opens a modal property frame on the button when the site shows none.
#include "button_fixture.h"
#include "com/task_memory.h"
#include "ole/object.h"
#include "window/dialog.h"

namespace vxtest {
namespace {

class VerbTest : public ButtonTest {
protected:
    VerbTest() {
        CreateButton();
        button->ExternalQueryInterface(uuidof<IOleObject>(), object.PutVoid());
        vx::SetModalDialogObserver([this](HWND dialog, const std::string& title) {
            frames.push_back(title);
            vx::PressDefaultButton(dialog);
        });
    }
    ~VerbTest() override { vx::SetModalDialogObserver({}); }

    ComPtr<IOleObject> object;
    std::vector<std::string> frames;
};

TEST_F(VerbTest, TheVerbListHoldsPropertiesAsVerbOne) {
    ComPtr<IEnumOLEVERB> verbs;
    ASSERT_EQ(object->EnumVerbs(verbs.Put()), S_OK);
    OLEVERB verb[2] = {};
    ULONG fetched = 0;
    EXPECT_EQ(verbs->Next(2, verb, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(verb[0].lVerb, 1);
    EXPECT_EQ(NarrowAnsi(verb[0].lpszVerbName), "&Properties...");
    CoTaskMemFree(verb[0].lpszVerbName);
}

TEST_F(VerbTest, RunningThePropertiesVerbOpensAFrameOfTheControlsOwn) {
    for (LONG verb : {LONG{1}, OLEIVERB_PROPERTIES}) {
        frames.clear();
        EXPECT_EQ(object->DoVerb(verb, nullptr, site.Get(), 0, nullptr, nullptr), S_OK) << verb;
        EXPECT_EQ(frames, std::vector<std::string>{"Button1 Properties"}) << verb;
    }
    EXPECT_EQ(object->DoVerb(2, nullptr, site.Get(), 0, nullptr, nullptr), static_cast<HRESULT>(0x80040144));
}

}  // namespace
}  // namespace vxtest
