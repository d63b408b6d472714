/*
 * Checks the helpers that call IDispatch members by id or look an id up by name. RecordingDispatch
 * stands at the receiving end and keeps what the latest call delivered, so the tests can compare a
 * plain argument list with the DISPPARAMS built from it. They cover argument order, the named
 * argument of a property put, deferred exception texts and name lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/invoke.h"
#include "com/object.h"
#include "com_test_support.h"

namespace vx::test {
namespace {

// Records how it was called; member 9 raises a deferred exception.
class RecordingDispatch final : public ComObject<RecordingDispatch, IDispatch> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        // Keeps only the first name but also the count, so a test can tell that exactly one name
        // was asked for.
        lookedUp.assign(names[0]);
        lookups = count;
        ids[0] = 42;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO* info,
                                     UINT*) override {
        flagsSeen = flags;
        arguments.clear();
        // Arguments are turned into text, type and value, while the call lasts, since the array
        // belongs to the caller. The order is kept as received, so the reversal stays visible.
        for (UINT i = 0; i < params->cArgs; ++i) arguments.push_back(Describe(params->rgvarg[i]));
        named.assign(params->rgdispidNamedArgs, params->rgdispidNamedArgs + params->cNamedArgs);
        if (id == 9) {
            // Sets only the code and a callback; the description exists once somebody runs the
            // callback. This needs a non-null info, so the helper has to supply one even when its
            // own caller gave none.
            info->scode = CTL_E_INVALIDPROPERTYVALUE;
            info->pfnDeferredFillIn = [](EXCEPINFO* e) {
                e->bstrDescription = SysAllocString(u"filled in later");
                return S_OK;
            };
            return DISP_E_EXCEPTION;
        }
        return S_OK;
    }

    WORD flagsSeen = 0;
    std::vector<std::string> arguments;  // as DISPPARAMS holds them
    std::vector<DISPID> named;
    std::u16string lookedUp;
    UINT lookups = 0;
};

TEST(InvokeProperty, PassesArgumentsLastFirstAndNamesTheAssignedValue) {
    ComPtr<RecordingDispatch> object = MakeCom<RecordingDispatch>();
    // Bitwise copies of temporaries that die at the end of this statement. That works for numbers,
    // which own nothing; a string would be left dangling.
    VARIANT args[] = {*Variant(1).Get(), *Variant(2.5).Get()};

    ASSERT_EQ(InvokeProperty(object.Get(), 5, DISPATCH_METHOD, args, nullptr), S_OK);
    // Passed as 1, 2.5 and received as 2.5, 1, because DISPPARAMS stores arguments last first.
    EXPECT_EQ(object->arguments, (std::vector<std::string>{"R8 2.5", "I4 1"}));
    EXPECT_TRUE(object->named.empty());

    ASSERT_EQ(InvokeProperty(object.Get(), 5, DISPATCH_PROPERTYPUT, args, nullptr), S_OK);
    EXPECT_EQ(object->arguments, (std::vector<std::string>{"R8 2.5", "I4 1"}));
    // One name for two arguments: it belongs to the first stored one, 2.5, which is the value
    // being assigned, while 1 remains an ordinary argument.
    EXPECT_EQ(object->named, std::vector<DISPID>{DISPID_PROPERTYPUT});

    ASSERT_EQ(PutProperty(object.Get(), 5, *Variant(true).Get()), S_OK);
    EXPECT_EQ(object->flagsSeen, DISPATCH_PROPERTYPUT);
    // True is stored as -1 in a VARIANT_BOOL, with all bits set.
    EXPECT_EQ(object->arguments, std::vector<std::string>{"BOOL -1"});
    EXPECT_EQ(object->named, std::vector<DISPID>{DISPID_PROPERTYPUT});

    Variant result;
    ASSERT_EQ(GetProperty(object.Get(), 5, result.Get()), S_OK);
    EXPECT_EQ(object->flagsSeen, DISPATCH_PROPERTYGET);
    EXPECT_TRUE(object->arguments.empty());
}

TEST(InvokeProperty, FillsInDeferredExceptions) {
    ComPtr<RecordingDispatch> object = MakeCom<RecordingDispatch>();
    EXCEPINFO info{};
    ASSERT_EQ(InvokeProperty(object.Get(), 9, DISPATCH_PROPERTYGET, {}, nullptr, &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(AnsiFromBstr(info.bstrDescription), "filled in later");
    // Cleared after it has run, so the caller cannot run it a second time.
    EXPECT_EQ(info.pfnDeferredFillIn, nullptr);
    // When the caller passes an EXCEPINFO, its strings become the caller's to free.
    SysFreeString(info.bstrDescription);
    // Without a caller's EXCEPINFO the texts are freed by the helper.
    EXPECT_EQ(InvokeProperty(object.Get(), 9, DISPATCH_PROPERTYGET, {}, nullptr), DISP_E_EXCEPTION);
}

TEST(GetIDOfName, LooksUpOneWideOrAnsiName) {
    ComPtr<RecordingDispatch> object = MakeCom<RecordingDispatch>();
    DISPID id = 0;
    ASSERT_EQ(GetIDOfName(object.Get(), std::string_view("Caf\xE9"), &id), S_OK);
    EXPECT_EQ(id, 42);
    // The narrow name is widened as Windows-1252, so byte 0xE9 arrives as U+00E9.
    EXPECT_EQ(object->lookedUp, u"Caf\u00E9");
    EXPECT_EQ(object->lookups, 1u);
    EXPECT_EQ(GetIDOfName(nullptr, std::u16string_view(u"x"), &id), E_POINTER);
}

}  // namespace
}  // namespace vx::test
