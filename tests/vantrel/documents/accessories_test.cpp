#include "tests/vantrel/documents/document_fixture.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

class Accessories : public DocumentTest {
protected:
    Accessories() {
        loadComponent(L"shop",
                      L"<thm:accessory name='logo' format='HTML' default='shop.png'/>"
                      L"<thm:accessoryGroup name='brand' format='HTML'><thm:accessoryUse "
                      L"name='logo'/></thm:accessoryGroup>");
        loadTheme(L"HTML", L"aqua",
                  L"<accessory name='color' default='blue'/><accessoryStep name='look'/>"
                  L"<accessoryGroup name='look'><accessoryUse name='color'/></accessoryGroup>");
        loadTheme(
            L"HTML", L"brick",
            L"<accessory name='color'/><accessoryInit name='color' value='red'/>"
            L"<accessoryInit name='shop:logo' value='wall.png'/><accessoryInit name='unknown' value='x'/>");
        host.clear();
        host.on(L"realizeSimpleType", [](const Arguments& given) {
            const auto accessory = given[0].toObject<IAccessory>();
            call(accessory, &ISimpleType::put_effectiveDefaultValue,
                 get(accessory, &ISimpleType::get_defaultValue).tryString().value_or(L""));
            return Variant();
        });
    }

    Ptr<IAccessoriesCache> cache(const Bstr& format = L"HTML") const {
        return get(doc, &IQorDocument::getAccessoriesCache, format);
    }
    void set(const Bstr& name, const Bstr& value) const {
        call(doc, &IQorDocument::setAccessory, html, name, value);
    }
    void choose(const Bstr& theme) const { call(doc, &IQorDocument::setCurrentThemeName, html, theme); }

    // Sorted by name.
    std::wstring values() const {
        std::vector<Bstr> pairs;
        for (const auto& [name, value] : membersOf(get(doc, &IQorDocument::getAccessoryValues, html))) {
            pairs.push_back(concat(name, L"=", value.toString()));
        }
        std::ranges::sort(pairs);
        return joined(pairs);
    }

    const Bstr html = L"HTML";
};

TEST_F(Accessories, DefaultsComeFromTheHostOrElseFromTheAccessory) {
    open(L"");
    host.on(L"getAccessoryDefaultValue", [](const Arguments& given) {
        require(given[2].toString() == L"color", E_FAIL);
        return concat(given[0].toString(), L"/", given[1].toString(), L"/", given[3].toString());
    });
    EXPECT_EQ(values(), L"color=HTML/aqua/blue logo=shop.png theme=aqua");
    EXPECT_EQ(host.callsOf(L"realizeSimpleType").size(), 2U);
    EXPECT_FALSE(find(L"qor:meta/qor:accessories[@format='HTML']").hasAttribute(L"theme"));
    EXPECT_GT(get(doc, &IQorDocument::getAccessoryValuesLastModified, html), 0);
    EXPECT_EQ(cache(), cache());
    EXPECT_NE(cache(), cache(L"html"));
    EXPECT_THAT(host.lines(), testing::IsEmpty());
}

TEST_F(Accessories, ValuesAreStoredInTheDocumentAndInitsOverrideThem) {
    open(L"");
    set(L"color", L"green");
    set(L"color", L"teal");
    set(L"Color", L"lost");
    EXPECT_EQ(get(doc, &IQorDocument::getAccessory, html, Bstr(L"color")).toString(), L"teal");
    EXPECT_TRUE(get(doc, &IQorDocument::getAccessory, html, Bstr(L"Color")).isNull());
    EXPECT_EQ(meta().select(L"*/qor:accessory").size(), 1U);
    EXPECT_THAT(host.lines(), ElementsAre(L"accessory 'Color' not used by theme 'aqua' in format 'HTML'. "
                                          L"can't store new value in document !"));

    choose(L"brick");
    EXPECT_EQ(host.callsOf(L"modifyNode").size(), 3U);
    save();
    reload();
    EXPECT_EQ(values(), L"color=red logo=shop.png shop:logo=wall.png theme=brick");
    choose(L"aqua");
    EXPECT_EQ(values(), L"color=teal logo=shop.png theme=aqua");
}

TEST_F(Accessories, AnUnknownThemeStaysInTheDocument) {
    open(
        L"<qor:meta><qor:accessories theme='brick'/><qor:accessories format='HTML' theme='gone'>"
        L"<qor:accessory name='logo' value='early'/><qor:accessory name='logo' value='late'/>"
        L"<qor:accessory name='unused' value='x'/></qor:accessories></qor:meta>");
    EXPECT_EQ(values(), L"color=blue logo=late theme=aqua");
    EXPECT_EQ(get(doc, &IQorDocument::getCurrentThemeName, html), L"aqua");
    EXPECT_EQ(find(L"*/*[@format]").attribute(L"theme"), L"gone");
    EXPECT_THAT(host.lines(), ElementsAre(L"theme 'gone' not defined in format 'HTML'. Use default theme !"));
}

TEST_F(Accessories, AFailedCacheIsNotKept) {
    open(L"");
    bool fails = true;
    host.during(L"realizeSimpleType", [&] { require(!std::exchange(fails, false), E_ABORT); });
    EXPECT_FAILS(cache(), E_ABORT);
    EXPECT_EQ(values(), L"color=blue logo=shop.png theme=aqua");
    EXPECT_EQ(meta().select(L"qor:accessories").size(), 1U);
}

TEST_F(Accessories, ACacheThatItsDocumentDroppedCanOnlyBeRead) {
    const std::function<void()> drops[] = {
        [&] { call(doc, &IQorDocument::clearAccessories); },
        [&] { reload(); },
        [&] { call(documents(), &IDocManager::removeDocument, std::exchange(doc, nullptr)); },
    };
    for (const auto& drop : drops) {
        open(L"");
        const Ptr<IAccessoriesCache> held = cache();
        drop();
        EXPECT_EQ(get(held, &IAccessoriesCache::get_theme), L"aqua");
        EXPECT_FAILS(call(held, &IAccessoriesCache::setValue, Bstr(L"color"), html), E_UNEXPECTED);
        EXPECT_FAILS(call(held, &IAccessoriesCache::put_theme, Bstr(L"brick")), E_UNEXPECTED);
    }
}

// One editing session, with the host turning on it during each of its calls in turn.
TEST_F(Accessories, NoMisbehaviourOfTheHostCrashesASessionOrDamagesTheFile) {
    const auto session = [&] {
        ignoreFailure([&] { get(doc, &IQorDocument::get_album); });
        ignoreFailure([&] { create(L"item", L"urn:shop"); });
        ignoreFailure([&] { set(L"color", L"green"); });
        ignoreFailure([&] { choose(L"gone"); });
        ignoreFailure([&] { call(doc, &IQorDocument::put_globalSiteURL, L"all.xml"); });
        ignoreFailure([&] { get(doc, &IQorDocument::updateZonesDirectories, directory.path(L"preview")); });
        ignoreFailure([&] { reload(); });
        ignoreFailure([&] { save(); });
    };
    const std::function<void()> mischiefs[] = {
        [] { com::fail(E_ABORT); },
        [&] { reload(); },
        [&] { get(doc, &IQorDocument::load, Bstr(L"nowhere")); },
        [&] { call(doc, &IQorDocument::clearAccessories); },
        session,
        [&] { call(model, &IModel::destroy); },
    };
    for (const auto& mischief : mischiefs) {
        for (std::size_t turn = 1, calls = 1; turn <= calls; ++turn) {
            model->destroy();
            initialize();
            loadApplication();
            // The second prefix for one namespace makes every load call the host.
            open(L"<home xml:lang='fr' zone='a'/><home xml:lang='en' zone='b'/>", L"xmlns:twin='urn:shop'");
            host.clear();
            host.duringCall(turn, mischief);
            session();
            host.restore();
            calls = std::max(calls, host.calls().size() + 1);
            EXPECT_THAT(directory.read(L"site.xml"), AllOf(HasSubstr("zone"), HasSubstr("</site>")));
        }
    }
    model->destroy();
    initialize();
}

}  // namespace
}  // namespace vantrel
