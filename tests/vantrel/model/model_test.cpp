/*
 * Checks the model object itself: its life from creation to destroy, its link to the host and its
 * register of namespace prefixes. Two helpers call the members through type information, so that
 * the refusals of an uninitialized model are tested without a list of its members. The gateway
 * tests send calls through the model to a recording host and compare the arguments that arrive and
 * the answers that come back. The prefix tests register pairs and read the selection namespaces
 * made from them.
 */
#include "vantrel/model/model.h"

#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ModelPointer, FollowsTheLatestModelAndHoldsNoReference) {
    Ptr<IModel> first = getModel();
    EXPECT_EQ(getModel(), first);
    const Ptr<IModel> second = make<model>();
    // This was the last reference to the older model, which dies here. Its end must not clear the
    // pointer to the newer one, and the count of one shows that getModel() keeps no reference of
    // its own.
    first = nullptr;
    EXPECT_EQ(getModel(), second);
    EXPECT_EQ(liveCount(L"model"), 1);
}

// The test program checks afterwards that the server can be unloaded.
TEST(ModelSingleton, OutlivesItsReferences) {
    // The reference is dropped at the end of this line. The next creation must still meet the
    // model initialized here, which answers for the prefix qor.
    call(com::createInstance<IModel>(L"Vantrel.Model"), &IModel::initialize, nullptr, nullptr, nullptr);
    const auto again = com::createInstance<IModel>(L"Vantrel.Model");
    EXPECT_EQ(get(again, &IModel::getNamespace, Bstr(L"qor")).toString(), ns::system);
    EXPECT_EQ(com::createInstance<IModel>(L"Vantrel.Model"), again);
    EXPECT_TRUE(get(again, &IModel::get_components));
    EXPECT_OK(again->destroy());
}

// Through IDispatch, with a null for every argument.
HRESULT invokeWithNulls(const Ptr<IDispatch>& object, const FUNCDESC& member) {
    std::vector<Variant> packed(member.cParams);
    for (int index = 0; index < member.cParams; ++index) {
        const VARTYPE type = member.lprgelemdescParam[index].tdesc.vt;
        // DISPPARAMS holds the arguments in reverse, so of three parameters the first goes to
        // packed[2].
        VARTYPE& given = packed[member.cParams - 1 - index].vt = type;
        // VT_PTR and a plain VT_VARIANT are not types that a variant can hold as its value, so
        // pointers become null objects and variants become VT_NULL.
        if (type == VT_PTR) given = VT_DISPATCH;
        if (type == VT_VARIANT) given = VT_NULL;
    }
    Variant result;
    DISPPARAMS parameters{packed.data(), nullptr, packed.size(), 0};
    EXCEPINFO exception{};
    const HRESULT outcome =
        object->Invoke(member.memid, IID_NULL, 0, member.invkind, &parameters, &result, &exception, nullptr);
    // Invoke can wrap the failure of a member in DISP_E_EXCEPTION; the member's own HRESULT is
    // then in scode.
    return outcome == DISP_E_EXCEPTION ? exception.scode : outcome;
}

// The members of a dual interface that answer anything but `usual` to null arguments.
std::map<std::wstring, test::Result> answersOtherThan(HRESULT usual, const Ptr<IDispatch>& object) {
    std::map<std::wstring, test::Result> answers;
    const Ptr<ITypeInfo> type = get(object, &IDispatch::GetTypeInfo, 0U, LCID{});
    FUNCDESC* member = nullptr;
    // GetFuncDesc fails for the index after the last member, which ends the loop.
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &member)); ++index) {
        // Releases the description on the continue below as well.
        const com::Finally release([&] { type->ReleaseFuncDesc(member); });
        Bstr name;
        type->GetDocumentation(member->memid, name.put(), nullptr, nullptr, nullptr);
        // Restricted members are those not meant for scripts, such as the ones of IUnknown.
        // initialize is left out because it accepts nulls: it would start the model and change the
        // answers that follow.
        if ((member->wFuncFlags & FUNCFLAG_FRESTRICTED) || name == L"initialize") continue;
        const HRESULT result = invokeWithNulls(object, *member);
        if (result != usual) answers[name.str()] = {result};
    }
    return answers;
}

TEST_F(ModelTest, RefusesNearlyEverythingUnlessInitialized) {
    EXPECT_OK(model->destroy());
    // fillAccessorySetFromSteps refuses its null argument before it reports the state, hence
    // E_INVALIDARG. The others listed work without an initialized model.
    const std::map<std::wstring, test::Result> exceptions{{L"objectType", {S_OK}},
                                                          {L"getModelStat", {S_OK}},
                                                          {L"destroy", {S_OK}},
                                                          {L"computeMediasMask", {S_OK}},
                                                          {L"computeMediasString", {S_OK}},
                                                          {L"fillAccessorySetFromSteps", {E_INVALIDARG}}};
    EXPECT_EQ(answersOtherThan(E_UNEXPECTED, model), exceptions);
    EXPECT_THAT(answersOtherThan(E_UNEXPECTED, as<IModelExternalDispatch>(model)), IsEmpty());
    EXPECT_EQ(host.calls().size(), 0U);
}

TEST_F(ModelTest, InitializingAgainStartsAfresh) {
    const Ptr<IDocManager> manager = documents();
    EXPECT_EQ(documents(), manager);
    call(model, &IModel::registerNamespace, Bstr(L"urn:a"), Bstr(L"a"));
    call(model, &IModel::readThesaurus, parseElement(L"<t><qor:entry key='k' fr='text'/></t>"));
    EXPECT_OK(model->releaseXMLDOM());
    // The documents can be released once after an initialize; the new start below allows it again.
    EXPECT_HR(model->releaseXMLDOM(), E_UNEXPECTED);

    EXPECT_OK(model->initialize(nullptr, nullptr, nullptr));
    EXPECT_NE(documents(), manager);
    EXPECT_TRUE(get(model, &IModel::getPrefix, Bstr(L"urn:a")).isNull());
    // The entry for k is gone, so the translation falls back to the key without its '@'.
    EXPECT_EQ(get(model, &IModel::translate, Bstr(L"fr"), Bstr(L"@k"), Variant()), L"k");
    EXPECT_OK(model->releaseXMLDOM());

    // There is no host now. Output is dropped quietly, while the calls below fail with E_POINTER.
    // The registration is among them because qor already belongs to the system namespace, and such
    // a conflict alerts the host.
    consoleDump(model, L"lost");
    EXPECT_FAILS(get(model, &IModelExternalDispatch::factory_Album, nullptr), E_POINTER);
    EXPECT_FAILS(call(model, &IModelExternalDispatch::context_modifyNode, nullptr), E_POINTER);
    EXPECT_FAILS(call(model, &IModel::registerNamespace, Bstr(L"urn:a"), Bstr(L"qor")), E_POINTER);
    EXPECT_EQ(host.calls().size(), 0U);
}

TEST_F(ModelTest, AMemberIdThatAHostHoldsKeepsItsNameAcrossDestroy) {
    // The set is held across destroy, as a script engine may hold an object and the member ids it
    // has asked for.
    const auto components = as<IDispatch>(get(model, &IModel::get_components));
    const auto idOf = [&](const wchar_t* name) {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_OK(components->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
        return id;
    };
    loadComponent(L"first", L"");
    const DISPID first = idOf(L"urn:first");

    EXPECT_OK(model->destroy());
    initialize();
    loadComponent(L"second", L"");
    // The old id still means urn:first, which is not loaded now, so it reads as a null object and
    // does not lead to the second component.
    EXPECT_EQ(test::describe(com::getProperty(components, first)), L"null object");
    EXPECT_NE(idOf(L"urn:second"), first);
    loadComponent(L"first", L"");
    EXPECT_EQ(idOf(L"urn:first"), first);
}

TEST_F(ModelTest, CombinesUrlsWithoutEscaping) {
    // The '../' removes b, and the space stays a space instead of turning into %20.
    EXPECT_EQ(get(model, &IModel::combineURL, Bstr(L"http://example.org/a/b/c.xml"), Bstr(L"../d e.xml")),
              L"http://example.org/a/d e.xml");
    EXPECT_FAILS(get(model, &IModel::combineURL, nullptr, Bstr(L"a")), E_INVALIDARG);
}

TEST_F(ModelTest, ConvertsMedias) {
    const long mask = get(model, &IModel::computeMediasMask, Bstr(L"screen  print"));
    EXPECT_EQ(get(model, &IModel::computeMediasString, mask).toString(), L"screen print");
    EXPECT_TRUE(get(model, &IModel::computeMediasString, -1).isNull());
}

class HostGatewayTest : public ModelTest {
protected:
    using Gateway = IModelExternalDispatch;

    std::vector<std::wstring> transcript() const {
        std::vector<std::wstring> lines;
        for (const RecordingHost::Call& made : host.calls()) {
            std::wstring& line = lines.emplace_back(made.member);
            // The description puts strings in quotes, which keeps the text "12" apart from the
            // number 12.
            for (const Variant& argument : made.arguments) line += L" " + test::describe(argument);
        }
        return lines;
    }

    const Bstr a = L"a", b = L"b", c = L"c", d = L"d";
    const xml::Element element = parseElement(L"<e/>");
};

TEST_F(HostGatewayTest, PassesArgumentsInOrder) {
    // With no answer set, the test host hands back one of the arguments, here d, b and a, so these
    // checks cover the way back too.
    EXPECT_EQ(get(model, &Gateway::context_getAccessoryDefaultValue, a, b, c, d), d);
    EXPECT_EQ(get(model, &Gateway::context_getDefaultTheme, a, b), b);
    EXPECT_EQ(get(model, &Gateway::context_evaluateModelDynValue, a, element).toString(), a);
    call(model, &Gateway::context_documentUsesComponent, newDocument(), a);
    // The notifications are called on the implementation class and reach the host under other
    // names, such as onError for notifyError.
    HostGateway& gateway = *com::implementation<HostGateway>(model);
    EXPECT_OK(gateway.notifyError(a.get(), Variant(12), nullptr));
    EXPECT_OK(gateway.notifyAccessoryValueChange(element.get(), a.get(), b.get()));
    EXPECT_THAT(transcript(),
                ElementsAre(LR"(getAccessoryDefaultValue "a" "b" "c" "d")", LR"(getDefaultTheme "a" "b")",
                            LR"(evaluateModelDynValue "a" object)", LR"(documentUsesComponent object "a")",
                            LR"(onError "a" 12)", LR"(onAccessoryValueChange object "a" "b")"));
}

TEST_F(HostGatewayTest, ConvertsAnswers) {
    host.answers(L"isValidZoneName", 0);
    EXPECT_EQ(get(model, &Gateway::context_isValidZoneName, a), VARIANT_FALSE);
    host.answers(L"getDefaultTheme", 12);
    EXPECT_EQ(get(model, &Gateway::context_getDefaultTheme, a, b), L"12");
    // The length 7 is needed because the view would otherwise end at the inner zero. The answer
    // that comes back is cut there, which leaves three characters.
    host.answers(L"getDefaultTheme", std::wstring_view(L"cut\0off", 7));
    EXPECT_EQ(get(model, &Gateway::context_getDefaultTheme, a, b), L"cut");
    host.answers(L"evaluateModelDynValue", Variant::null());
    EXPECT_TRUE(get(model, &Gateway::context_evaluateModelDynValue, a, element).isNull());
    // A factory may answer with a null object, whereas copyElement fails with E_POINTER on one.
    host.answers(L"Album", Ptr<IDispatch>());
    EXPECT_FALSE(get(model, &Gateway::factory_Album, nullptr));
}

TEST_F(HostGatewayTest, FailsOnUnusableAnswers) {
    const auto copy = [&](const Variant& given) {
        host.answers(L"copyElement", given);
        return guard([&] { get(model, &Gateway::context_copyElement, nullptr, element); });
    };
    // Text is no object, the factory is an object without the needed interface, and a null object
    // is no element, so the three fail in different ways.
    EXPECT_HR(copy(L"text"), DISP_E_TYPEMISMATCH);
    EXPECT_HR(copy(host.factory()), E_NOINTERFACE);
    EXPECT_HR(copy(Ptr<IDispatch>()), E_POINTER);

    // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a write to the output on failure would show.
    VARIANT_BOOL untouched = 7;
    host.answers(L"isValidZoneName", L"perhaps");
    EXPECT_FAILS(call(model, &Gateway::context_isValidZoneName, a, &untouched), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(untouched, 7);
    host.fails(L"dump", E_ABORT);
    // A direct caller gets the failure of the output, while the scan in the loading tests goes on
    // in spite of it.
    EXPECT_FAILS(consoleDump(model, a), E_ABORT);
}

class PrefixTest : public ModelTest {
protected:
    HRESULT add(const Bstr& uri, const Bstr& prefix) {
        return model->registerNamespace(uri.get(), prefix.get());
    }
    Bstr selection() { return get(documents(), &IDocManager::get_selectionNamespaces); }
    std::wstring namespaceOf(const Bstr& prefix) {
        return test::describe(get(model, &IModel::getNamespace, prefix));
    }
};

TEST_F(PrefixTest, OnlyANewPairRewritesTheSelectionNamespaces) {
    EXPECT_OK(add(L"u1", L"z"));
    EXPECT_OK(add(L"u0", L"p"));
    // The declarations are sorted by prefix, not by the order of registration: p, qor, z.
    EXPECT_EQ(selection(), concat(L"xmlns:p='u0' xmlns:qor='", ns::system, L"' xmlns:z='u1' "));
    EXPECT_EQ(get(model, &IModel::getPrefix, Bstr(L"u0")).toString(), L"p");

    // A rewrite would replace this value, so its survival shows that a known pair leaves the
    // namespaces alone.
    call(documents(), &IDocManager::put_selectionNamespaces, Bstr(L"xmlns:own='u'"));
    EXPECT_OK(add(L"u0", L"p"));
    EXPECT_EQ(selection(), L"xmlns:own='u'");
}

TEST_F(PrefixTest, AConflictAlertsTheHostAndChangesNothing) {
    EXPECT_OK(add(L"u1", L"p"));
    // A conflict still returns success to the caller; the next call fails because the alert to the
    // host does.
    EXPECT_OK(add(L"u2", L"p"));
    host.fails(L"alert", E_ABORT);
    // P and p are different prefixes. What collides here is u1, which already has the prefix p.
    EXPECT_HR(add(L"u1", L"P"), E_ABORT);
    EXPECT_THAT(host.alerts(),
                ElementsAre(L"Prefix redeclaration: p\nu2\nu1", L"Namespace redeclaration: u1\nP\np"));
    EXPECT_TRUE(host.callsOf(L"alert").at(0).at(1).isNull());
    EXPECT_EQ(namespaceOf(L"p"), L"\"u1\"");
    EXPECT_EQ(namespaceOf(L"P"), L"null");
}

TEST_F(PrefixTest, NoPairBreaksLaterDocuments) {
    // None of these can be written as a declaration: an address with both kinds of quotes, an
    // empty one or one with a control character, and prefixes that are no plain names or are
    // reserved. The last prefix would turn one declaration into two.
    const std::pair<const wchar_t*, const wchar_t*> unwritable[] = {
        {L"'\"", L"p"}, {L"", L"p"},    {L"\x01", L"p"}, {L"u", L""},      {L"u", nullptr},
        {L"u", L"1p"},  {L"u", L"p:q"}, {L"u", L"p "},   {L"u", L"xmlns"}, {L"u", L"p='v' xmlns:q"}};
    for (const auto& [uri, prefix] : unwritable) {
        EXPECT_HR(add(uri, prefix), E_INVALIDARG);
        EXPECT_EQ(namespaceOf(prefix), L"null");
    }
    // Each of these addresses holds one kind of quote, so it can be written between quotes of the
    // other kind.
    const auto site = loadDocument(L"<site xmlns:a=\"it's\" xmlns:b='x?y&amp;z&lt;\"'><a:e/><b:e/></site>");
    EXPECT_EQ(xml::rootOf(site).select(L"a:e | b:e").size(), 2U);
    EXPECT_THAT(selection().str(), testing::StartsWith(L"xmlns:a=\"it's\" "));
    EXPECT_TRUE(newDocument());
}

}  // namespace
}  // namespace vantrel
