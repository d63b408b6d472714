// COleControl's own verbs: the verb map's entries (numbered from 1) and the Properties verb.
#include <vector>

#include "com/object.h"
#include "framework/olecontrol.h"
#include "framework/task_string.h"
#include "ole/property_page.h"
#include "system/resources.h"

namespace {

// Runs the control's own verbs and lists them for the container. DoOwnVerb and EnumerateVerbs both
// read GetVerbMap and number its entries by position, so a number taken from the list leads back
// to the same entry. The enumerator works on its own copy of numbers and names and doesn't touch
// the control again.
constexpr HRESULT kInvalidVerb = static_cast<HRESULT>(0x80040144);  // OLEOBJ_E_INVALIDVERB

struct NamedVerb {
    LONG verb;
    std::string name;
};

class VerbEnumerator final : public vx::ComObject<VerbEnumerator, IEnumOLEVERB> {
public:
    explicit VerbEnumerator(std::vector<NamedVerb> verbs, std::size_t next = 0) : verbs_(std::move(verbs)), next_(next) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, OLEVERB* verbs, ULONG* fetched) override {
        if (!verbs) return E_POINTER;
        ULONG given = 0;
        // With three verbs, `next_` at 2 and `count` 5, one entry is given and the answer is
        // S_FALSE. By COM's rule the caller frees each name.
        for (; given < count && next_ < verbs_.size(); ++given, ++next_)
            verbs[given] = OLEVERB{verbs_[next_].verb, vx::TaskStringFromAnsi(verbs_[next_].name), 0, 0};
        if (fetched) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        next_ = std::min<std::size_t>(verbs_.size(), next_ + count);
        return next_ < verbs_.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumOLEVERB** copy) override {
        // The copy takes the position along and then moves independently.
        if (!copy) return E_POINTER;
        *copy = vx::MakeCom<VerbEnumerator>(verbs_, next_).Detach();
        return S_OK;
    }

private:
    std::vector<NamedVerb> verbs_;
    std::size_t next_;
};

}  // namespace

HRESULT COleControl::DoOwnVerb(LONG verb, const MSG* msg, HWND parent, LPCRECT rect) {
    // Tested first because OLEIVERB_PROPERTIES is negative and would fail the range check below.
    if (verb == OLEIVERB_PROPERTIES) return OnProperties(msg, parent, rect) ? S_OK : E_FAIL;
    const auto verbs = GetVerbMap();
    // Verb 2 is `verbs[1]`; zero and numbers past the end are refused.
    if (verb < 1 || static_cast<std::size_t>(verb) > verbs.size()) return kInvalidVerb;
    return (this->*verbs[static_cast<std::size_t>(verb) - 1].handler)(msg, parent, rect) ? S_OK : E_FAIL;
}

HRESULT COleControl::EnumerateVerbs(IEnumOLEVERB** verbs) {
    if (!verbs) return E_POINTER;
    std::vector<NamedVerb> named;
    LONG number = 1;
    for (const VerbMapEntry& entry : GetVerbMap()) {
        char text[256] = {};
        // A missing string gives length 0 and an empty name. The entry still takes its number, so
        // later verbs stay in step with DoOwnVerb.
        const int length = LoadStringA(AfxGetResourceHandle(), entry.nameId, text, sizeof text);
        named.push_back({number++, std::string(text, static_cast<std::size_t>(std::max(length, 0)))});
    }
    *verbs = vx::MakeCom<VerbEnumerator>(std::move(named)).Detach();
    return S_OK;
}

BOOL COleControl::OnProperties(const MSG*, HWND parent, LPCRECT) {
    ComPtr<IOleControlSite> site;
    // The container's own property frame comes first; the standard one is the fallback.
    if (m_pClientSite && SUCCEEDED(m_pClientSite->QueryInterface(uuidof<IOleControlSite>(), site.PutVoid())) && site &&
        SUCCEEDED(site->ShowPropertyFrame()))
        return TRUE;
    std::vector<CLSID> pages = GetPropPageIDs();
    IUnknown* self = GetControllingUnknown();
    const vx::OleString caption = WidenAnsi(AmbientDisplayName());
    return SUCCEEDED(OleCreatePropertyFrame(parent, 0, 0, caption.c_str(), 1, &self, static_cast<ULONG>(pages.size()),
                                            pages.data(), 0, 0, nullptr));
}
