/*
 * Feeds thesaurus entries to the model as XML and checks how it translates by language, fills in
 * numbered arguments and exports entries as script. The second test reads no entries, since a text
 * without a leading @ is its own translation.
 */
#include "tests/vantrel/support/host.h"

namespace vantrel {
namespace {

class ThesaurusTest : public ModelTest {
protected:
    void read(std::wstring_view entries) {
        EXPECT_HR(model->readThesaurus(parseElement(concat(L"<t>", entries, L"</t>")).get()), S_FALSE);
    }
    Bstr translate(const wchar_t* language, const wchar_t* id, const Variant& arguments = Variant::null()) {
        return get(model, &IModel::translate, Bstr(language), Bstr(id), arguments);
    }
};

TEST_F(ThesaurusTest, FallsBackOnTwoLettersThenOnFrench) {
    read(
        L"<qor:entry key='k' en='replaced'/><qor:entry en='no key'/><entry key='foreign' en='x'/>"
        L"<qor:entry key='k' fr='oui' en='yes' en-GB='aye' context='c' qor:de='ja'/>"
        L"<qor:entry key='english' en='only'/>");
    // Case counts, so EN finds nothing and French answers, while en-US is cut to en. A later entry
    // with the same key wins, hence yes and not replaced. The entry english has no French, so de
    // gives an empty text, and the unknown foreign comes back without its @.
    const struct {
        const wchar_t *language, *id, *text;
    } cases[] = {{L"en-GB", L"@k", L"aye"},   {L"en-US", L"@k", L"yes"},  {L"EN", L"@k", L"oui"},
                 {L"context", L"@k", L"oui"}, {L"qor:de", L"@k", L"oui"}, {nullptr, L"@k", L"oui"},
                 {L"de", L"@english", L""},   {L"en", L"k", L"k"},        {L"en", L"@foreign", L"foreign"},
                 {L"en", nullptr, L""}};
    for (const auto& each : cases) EXPECT_EQ(translate(each.language, each.id), each.text);
    EXPECT_HR(model->readThesaurus(nullptr), E_POINTER);
}

TEST_F(ThesaurusTest, SubstitutesNumberedArguments) {
    // Elements are named from 0, while placeholders count from 1.
    const Variant array = makeScriptObject([](const std::wstring& name, WORD, const Arguments&) {
        require(name == L"0" || name == L"1", DISP_E_MEMBERNOTFOUND);
        return name == L"0" ? Variant(3) : Variant(L"%1");
    });
    // A % before another % prints itself and leaves the second to start a placeholder, so %%1 with
    // 5 gives %5. Inserted text is not scanned again. The two huge numbers are 2^32+1 and 2^64+1,
    // which would wrap to 1, and must give nothing.
    const struct {
        const wchar_t* text;
        Variant arguments;
        const wchar_t* result;
    } cases[] = {{L"%1 of %2%3.", array, L"3 of %1."},
                 {L"%1 of %2", 5, L"5 of "},
                 {L"%1 %% %", Variant::null(), L"%1 %% %"},
                 {L"%1", Variant(), L"%1"},
                 {L"a%0b% c%", 5, L"ab c"},
                 {L"%%1 %%x %%", 5, L"%5 %x %"},
                 {L"<%4294967297|%18446744073709551617|%001>", array, L"<||3>"}};
    for (const auto& each : cases) EXPECT_EQ(translate(L"en", each.text, each.arguments), each.result);
}

TEST_F(ThesaurusTest, DumpsEscapedScriptInKeyOrder) {
    // The control characters are written as references because an XML parser turns plain ones in
    // an attribute into spaces. True does not count as true, so c stays out of the first dump.
    read(
        L"<qor:entry key='b&quot;\\' jsExport='true' en='\\&quot;&#9;&#10;&#13;&#x2028;&#x2029;'/>"
        L"<qor:entry key='a' jsExport='true' serverExport='true' fr='both'/>"
        L"<qor:entry key='c' jsExport='True' serverExport='true'/>");
    const std::wstring both = L"t[\"a\"] = \"both\";\n";
    const std::wstring escaped = LR"(t["b\"\\"] = "\\\"\t\n\r\u2028\u2029";)";
    EXPECT_EQ(get(model, &IModel::dumpThesaurus, Bstr(L"en"), Bstr(L"t")), both + escaped + L"\n");
    EXPECT_EQ(get(model, &IModel::dumpServerThesaurus, Bstr(L"en"), Bstr(L"t")),
              both + L"t[\"c\"] = \"\";\n");
}

}  // namespace
}  // namespace vantrel
