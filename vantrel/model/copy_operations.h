// The files that a component or theme asks site production to copy.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// What samples and operations both say about the file to copy.
struct CopySource {
    std::wstring name;
    // The owner's path followed directly by the attribute, without a separator added between them.
    std::wstring srcPath;
    // Keeps its leading "$" when it names a variable, while dependencies holds the name without
    // it. The same goes for color2.
    std::wstring color1;
    std::wstring color2;
    std::wstring prefix;
    // The "$" variables of the path and the colours.
    Ptr<StringSet> dependencies;
};

// Writes the getters that samples and operations share just once. State must derive from
// CopySource, so that the member pointers used here are valid for it.
template <class Interface, std::derived_from<CopySource> State>
class CopySourceFace : public com::Dual<Interface> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_srcPath(BSTR* out) override { return state_.answer(out, &State::srcPath); }
    STDMETHODIMP get_color1(BSTR* out) override { return state_.answer(out, &State::color1); }
    STDMETHODIMP get_color2(BSTR* out) override { return state_.answer(out, &State::color2); }
    STDMETHODIMP get_prefix(BSTR* out) override { return state_.answer(out, &State::prefix); }
    STDMETHODIMP get_dependencies(IStringSet** out) override {
        return state_.answer(out, &State::dependencies);
    }

protected:
    // Filled by loadXML in the derived classes; the getters read through it.
    Loadable<State> state_;
};

class copySample final : public QorObject<copySample, L"copySample", CopySourceFace<ICopySample, CopySource>,
                                          ICopySampleConstruct> {
public:
    STDMETHODIMP loadXML(IXMLDOMElement* source, BSTR ownerPath) override;
};

// An aggregate whose base comes first, so the braces in SimpleCopyOperation::loadXML must give the
// source, destination, previewOnly and force in this order.
struct CopyOrder : CopySource {
    std::wstring destination;
    // Neither flag has a default value here, so whoever builds an order must give both.
    bool previewOnly;
    bool force;
};

class SimpleCopyOperation final
    : public QorObject<SimpleCopyOperation, L"simpleCopyOperation",
                       CopySourceFace<ISimpleCopyOperation, CopyOrder>, ISimpleCopyOperationConstruct> {
public:
    STDMETHODIMP get_destination(BSTR* out) override { return state_.answer(out, &CopyOrder::destination); }
    // The flag is stored as a bool and handed out through a LONG, and get_force does the same.
    STDMETHODIMP get_previewOnly(LONG* out) override { return state_.answer(out, &CopyOrder::previewOnly); }
    STDMETHODIMP get_force(LONG* out) override { return state_.answer(out, &CopyOrder::force); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, BSTR ownerPath) override;
};

}  // namespace vantrel
