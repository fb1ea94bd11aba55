/*
 * Answers IXMLDOMParseError from the report of one load. The object has its own LoadReport, so a
 * later load of the document does not change what it says. Numeric members go through number() and
 * strings through text().
 */
#include "platform/xmldom/parse_error.h"

namespace xmldom {
namespace {

// In the range of the real parser's codes, which tell the faults apart; here only the reason does.
constexpr HRESULT illFormedCode = static_cast<HRESULT>(0xC00CE500);

class ParseError final : public com::Object<ParseError, IXMLDOMParseError> {
public:
    explicit ParseError(LoadReport report) : report_(std::move(report)) {}

    STDMETHODIMP get_errorCode(long* out) override {
        const bool unreadable = report_.outcome == LoadReport::Outcome::unreadable;
        // A loaded document gives 0, a source that could not be opened INET_E_OBJECT_NOT_FOUND,
        // and other failures illFormedCode.
        return number(out, !failed() ? S_OK : unreadable ? INET_E_OBJECT_NOT_FOUND : illFormedCode);
    }
    // The report has a URL after a successful file load too, but it is shown only for a failure.
    STDMETHODIMP get_url(BSTR* out) override { return text(out, failed() ? report_.url : StringView()); }
    STDMETHODIMP get_reason(BSTR* out) override { return text(out, report_.reason); }
    STDMETHODIMP get_srcText(BSTR* out) override { return text(out, report_.sourceLine); }
    STDMETHODIMP get_line(long* out) override { return number(out, report_.line); }
    STDMETHODIMP get_linepos(long* out) override { return number(out, report_.column); }
    STDMETHODIMP get_filepos(long* out) override { return number(out, report_.offset); }

private:
    bool failed() const { return report_.outcome != LoadReport::Outcome::loaded; }

    static HRESULT text(BSTR* out, StringView value) {
        return reply(out, [&] { return unlessEmpty(value); });
    }

    template <class Number>
    HRESULT number(long* out, Number value) const {
        // After a successful load the value is still written, but the call returns S_FALSE. Errors
        // from reply() pass through unchanged.
        const HRESULT result = reply(out, [&] { return value; });
        return result == S_OK && !failed() ? S_FALSE : result;
    }

    LoadReport report_;
};

}  // namespace

com::Ptr<IXMLDOMParseError> makeParseError(const LoadReport& report) { return com::make<ParseError>(report); }

}  // namespace xmldom
