/*
 * Checks what copy samples, copy operations and page templates make of their attributes. The tests
 * write attributes into a one-element XML text, load it as a part together with its owner's
 * folder, and compare the part's properties with the expected values. A part can be loaded once,
 * so the dependency cases build new parts for each row.
 */
#include "vantrel/model/copy_operations.h"

#include "tests/vantrel/support/host.h"
#include "vantrel/model/page_template.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

template <class Part>
Ptr<Part> loadWith(std::wstring_view attributes, const wchar_t* ownerPath = L"C:\\blue\\") {
    return loadPart<Part>(parseElement(concat(L"<x ", attributes, L"/>")), ownerPath);
}

// The expected names are sorted and free of duplicates: the path '$skin/$size/a.gif' with the
// colours '$skin' and '$main' gives main and skin, and size is passed over as the second variable.
// A colour must start with '$', so 'a$b' gives nothing.
TEST(CopyOperations, DependenciesAreTheFirstVariableOfThePathAndTheColours) {
    const struct {
        const wchar_t* attributes;
        std::vector<Bstr> ofSample;
        std::vector<Bstr> ofOperation;
    } cases[] = {
        {L"srcPath='a.gif' color1='#ff0000' color2='a$b'", {}, {}},
        {L"srcPath='$skin/$size/a.gif' color1='$skin' color2='$main'",
         {L"main", L"skin"},
         {L"main", L"skin"}},
        {L"srcPath='x\\$skin\\a.gif' color1='$a/b'", {L"a/b", L"skin"}, {L"a/b", L"skin"}},
        {L"srcPath='$skin.css'", {L"skin.css"}, {L"skin"}},
        {L"srcPath='a$b;c'", {L"b;c"}, {L"b"}},
        {L"srcPath='a$'", {L""}, {L""}},
        {L"color2='$'", {L""}, {L""}},
    };
    for (const auto& [attributes, ofSample, ofOperation] : cases) {
        SCOPED_TRACE(test::toUtf8(attributes));
        // In a path, a sample ends the variable at a slash or backslash. An operation also ends it
        // at '.' or ';', so '$skin.css' gives skin.css here and skin below.
        EXPECT_EQ(stringsOf(get(loadWith<copySample>(attributes), &ICopySample::get_dependencies)), ofSample);
        const auto operation = loadWith<SimpleCopyOperation>(attributes);
        EXPECT_EQ(stringsOf(get(operation, &ISimpleCopyOperation::get_dependencies)), ofOperation);
    }
}

TEST(CopyOperations, AnOperationIsReadOnce) {
    EXPECT_FAILS(get(make<SimpleCopyOperation>(), &ISimpleCopyOperation::get_name), E_UNEXPECTED);
    EXPECT_HR(make<SimpleCopyOperation>()->loadXML(nullptr, nullptr), E_INVALIDARG);

    const auto operation = loadWith<SimpleCopyOperation>(
        L"name='logo' srcPath='$skin/a.gif' destination='img' color1='red' color2='blue' prefix='p' "
        L"previewOnly='TRUE' force='true'");
    // The refused second load must leave the first values in place, which the reads below confirm.
    EXPECT_HR(operation->loadXML(parseElement(L"<x name='other'/>").get(), nullptr), E_UNEXPECTED);

    using I = ISimpleCopyOperation;
    EXPECT_EQ(joined({get(operation, &I::get_name), get(operation, &I::get_srcPath),
                      get(operation, &I::get_destination), get(operation, &I::get_color1),
                      get(operation, &I::get_color2), get(operation, &I::get_prefix)}),
              L"logo C:\\blue\\$skin/a.gif img red blue p");
    // 'TRUE' reads as 0 and 'true' as 1, so case matters.
    EXPECT_EQ(get(operation, &I::get_previewOnly), 0);
    EXPECT_EQ(get(operation, &I::get_force), 1);
}

TEST(PageTemplates, LieInThePagesFolderOfTheirOwner) {
    const auto pathIn = [](const wchar_t* owner) {
        return get(loadWith<PageTemplate>(L"path='home.xsl'", owner), &IPageTemplate::get_path);
    };
    EXPECT_EQ(pathIn(L"C:\\blue\\"), L"C:\\blue\\pages\\home.xsl");
    EXPECT_EQ(pathIn(L"C:\\blue"), L"C:\\blue\\pages\\home.xsl");
    // A null owner leaves a path that starts with the backslash.
    EXPECT_EQ(pathIn(nullptr), L"\\pages\\home.xsl");
}

}  // namespace
}  // namespace vantrel
