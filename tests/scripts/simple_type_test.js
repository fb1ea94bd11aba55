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

// The base fails once, at "kind", so the rest of the first group is skipped. From then on what the type states
// itself waits until an opening step of a group asks the base, which now answers; the options come last, and only
// when all went well. Each row leaves out the attribute it names.
modelTest("after a failure of the base a group runs on only once the base has answered again", function (model, host) {
    var given = {
        path: "p", canBeDestroyed: "false", profile: "pr", copyOperation: "co", copySample: "cs", isAlbum: "true",
        isLink: "true", bind: "bi", medias: "web"
    };
    var read = "title path canBeDestroyed profile copyOperation copySample isAlbum isLink bind medias options";
    var cases = [
        ["", 'null null 0 null null null true true null null null'],
        ["path", 'null null 0 "pr" "co" "cs" true true "bi" "web" 1'],
        ["canBeDestroyed", 'null null 1 "pr" "co" "cs" true true "bi" "web" 1'],
        ["isAlbum", 'null null 0 null null null false true "bi" "web" 1'],
        ["isLink", 'null null 0 null null null true false "bi" "web" 1']
    ];
    for (var index = 0; index < cases.length; index++) {
        var attributes = "";
        for (var name in given) if (name !== cases[index][0]) attributes += " " + name + "='" + given[name] + "'";
        writeComponent("distant", "");
        writeComponent("near", "<simpleType name='base' type='distant:far'/>" +
            "<simpleType name='t' type='base' title='t'" + attributes + "><option value='o'/></simpleType>");
        model.loadComponents(tempDirectory);
        var type = model.getSimpleTypeByName("t", "urn:near");
        var distant = model.getComponent("urn:distant").document;
        writeComponent("distant", "<simpleType name='far' type='undeclared:x'/>");
        distant.reload();
        distant.lastModified += 1000;
        var dump = host.console.dump;
        host.console.dump = function () { throw new Error("refused"); };
        try {
            fails(0x80004005, function () { return type.title; });
        } finally {
            host.console.dump = dump;
        }
        var values = [];
        var names = read.split(" ");
        for (var each = 0; each < names.length; each++) {
            var value = names[each] === "options" ? type.options && type.options.Count : type[names[each]];
            values.push(typeof value === "string" ? '"' + value + '"' : String(value));
        }
        equal(cases[index][0] + ": " + values.join(" "), cases[index][0] + ": " + cases[index][1]);
    }
});
