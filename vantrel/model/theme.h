/*
 * Presents a compiled theme through getters that read its current content. Most of them pass a
 * ThemeContent member to field, so a new property needs a member there and a getter here. Each
 * compile gets its content from newContent, which hands it the theme's own collections.
 */
#pragma once

#include "vantrel/model/compiled_object.h"
#include "vantrel/model/theme_content.h"

namespace vantrel {

// One directory under "application\themes\<format>": a look for one output format.
class theme final
    : public CompiledObject<theme, L"theme", ThemeContent, ITheme, IThemeConstruct, themeEvents> {
    using Content = ThemeContent;

public:
    STDMETHODIMP get_document(IQorDocument** out) override;
    STDMETHODIMP get_path(BSTR* out) override;
    // "HTML" when the theme's root element names no format.
    STDMETHODIMP get_format(BSTR* out) override { return field(out, &Content::format); }
    STDMETHODIMP get_csss(BSTR* out) override { return field(out, &Content::css); }
    STDMETHODIMP get_sharedVersion(VARIANT* out) override { return field(out, &Content::sharedVersion); }
    STDMETHODIMP get_steps(IStringList** out) override { return field(out, &Content::steps); }
    // The set is null, not empty, for a theme that hides no groups.
    STDMETHODIMP get_hiddenGroups(IStringSet** out) override { return field(out, &Content::hiddenGroups); }
    STDMETHODIMP get_stylesheets(IObjectList** out) override { return field(out, &Content::stylesheets); }
    STDMETHODIMP get_profiles(INamedObjectSet** out) override { return field(out, &Content::profiles); }
    STDMETHODIMP get_copySamples(INamedObjectSet** out) override { return field(out, &Content::copySamples); }
    STDMETHODIMP get_copyOperations(INamedObjectSet** out) override {
        return field(out, &Content::copyOperations);
    }
    STDMETHODIMP get_copyOperationReferences(IStringList** out) override {
        return field(out, &Content::copyOperationReferences);
    }
    STDMETHODIMP get_accessoryInits(IPropertiesMap** out) override {
        return field(out, &Content::accessoryInits);
    }
    STDMETHODIMP get_destinationConfiguration(IDestConfig** out) override {
        return field(out, &Content::destinationConfiguration);
    }

    STDMETHODIMP getAccessory(BSTR baseName, IAccessory** out) override;
    // Needs a set and a theme that is already compiled, or it gives E_INVALIDARG. Steps without a
    // group are skipped.
    STDMETHODIMP fillAccessorySetFromSteps(IObjectSetConstruct* accessories) override;

private:
    // The new content receives copies of the pointers in collections_, so it fills the same lists
    // as the content before it.
    std::shared_ptr<CompiledContent> newContent() override;

    // Constant because the pointers must stay the same for the life of the theme. The lists they
    // point to do change with each compile.
    const ThemeCollections collections_{};
};

}  // namespace vantrel
