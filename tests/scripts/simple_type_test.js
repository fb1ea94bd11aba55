eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

// Runs the body on a simple type, an attribute and an accessory that are all based on one type.
function familyTest(name, body) {
    modelTest(name, function (model) {
        writeComponent("a",
            "<simpleType name='base' kind='enum' isLink='true'><option value='v'/></simpleType>" +
            "<simpleType name='t' type='base'/><thm:accessory name='t' type='base'/>" +
            "<elementDefinition name='d'><attribute name='t' type='base'/></elementDefinition>");
        model.loadComponents(tempDirectory);
        body(model.getSimpleTypeByName("t", "urn:a"));
        body(model.getDefinitionByName("d", "urn:a").getAttributeDefinition("t"));
        body(model.getAccessoryByName("HTML", "t", "urn:a"));
    });
}

familyTest("properties are read by name and through Item", function (type) {
    equal(type.kind, "enum");
    equal(type.Item("KIND"), "enum");
    equal(type("isLink"), true);
    equal(type.Item("title"), null);
    equal(type.Item("options").Item(0).getKeyOrValue(), "v");
    fails(0x80020006, function () { return type.Item("unknown"); });
});

familyTest("for-in yields the properties and nothing else", function (type) {
    equal(namesOf(type), "name kind locale defaultValue check min max precision toc root group title tooltip " +
        "icon active visible comment controlName width height columns triggerRefresh style mode extension " +
        "preview options canBeDestroyed path copyOperation copySample profile effectiveDefaultValue " +
        "effectiveOptions baseName isAlbum isLink bind typeNamespace medias localToc linkType");
});

familyTest("only the effective values can be written", function (type) {
    var options = [type.kind];
    type.effectiveDefaultValue = "chosen";
    type.effectiveOptions = options;
    equal(type.effectiveDefaultValue, "chosen");
    equal(type.effectiveOptions, options);
    type.effectiveOptions = null;
    equal(type.effectiveOptions, null);
    fails(0x80020003, function () { type.kind = "other"; });
    equal(type.kind, "enum");
});
