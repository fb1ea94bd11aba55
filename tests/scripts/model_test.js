eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

modelTest("every request gives the same model", function (model) {
    equal(new ActiveXObject("Vantrel.Model"), model);
    equal(model.objectType, "model");
});

modelTest("a host loads a site file, edits it and lets go of it", function (model, host) {
    var before = model.getModelStat();
    (function () {
        var site = loadDocument(model, "site.xml", "<site xmlns:s='urn:s'><s:page/></site>");
        equal(model.getPrefix("urn:s"), "s");
        equal(model.getNamespace("other"), null);
        model.registerNamespace("urn:other", "s");
        equal(host.alerts.join(), "Prefix redeclaration: s\nurn:other\nurn:s");

        var page = site.Object.documentElement.appendChild(site.createNode("page", "urn:s"));
        equal(site.Object.selectNodes("//s:page").length, 2);
        equal(site.nodeFromID(page.getAttribute("qor:id")), page);
        equal(site.nodeFromGID(site.getElementGID(page)), page);
    })();
    model.destroy();
    CollectGarbage();
    equal(model.getModelStat(), before);
    fails(0x8000ffff, function () { return model.docManager; });
});

modelTest("the thesaurus translates, and its dump is script", function (model) {
    var source = loadDocument(model, "thesaurus.xml", "<t" + standardPrefixes() + ">" +
        "<qor:entry key='page' en='%1 of %2' fr='%1 sur %2'/>" +
        "<qor:entry key='\"];throw 1;//' jsExport='true' fr='a&#13;&#x2028;\\\"'/></t>");
    model.readThesaurus(source.Object.documentElement);
    var numbers = [3, 7];
    equal(model.translate("en-GB", "@page", numbers), "3 of 7");
    equal(model.translate("de", "@page", 5), "5 sur ");

    var texts = {};
    eval(model.dumpThesaurus("fr", "texts"));
    equal(texts["\"];throw 1;//"], "a\r\u2028\\\"");
});

// By index: under Wine an Enumerator keeps its collection alive, which the statistics would show.
function joined(strings) {
    var all = [];
    for (var index = 0; index < strings.Count; index++) all.push(strings.Item(index));
    return all.join();
}

function writeApplication() {
    writeComponent("base",
        "<simpleType name='text'/><complexType name='list'/><render name='r' format='HTML'/><custom name='c'/>" +
        "<wizard name='w'><wizardSequence/></wizard><folder name='pages' title='Pages'/>" +
        "<thm:profile name='p' format='HTML'/><thm:accessory name='colour'/><evolution timeStamp='1'/>" +
        "<thm:accessoryGroup name='g' format='HTML'><thm:accessoryUse name='colour'/></thm:accessoryGroup>" +
        "<serverResource name='s'/><destinationRequirement media='print'/>" +
        "<eventHandler event='onOpen'>opened()</eventHandler>" +
        "<elementDefinition name='page' label='Page' siteMapFolder='pages'><toc name='main'/><init/>" +
        "<sqlQuery name='all'/><dbTableSpec name='rows'/></elementDefinition>");
    writeComponent("news", "<elementDefinition name='story' basedOn='base:page'/>");
    writeTheme("HTML", "blue", "<xsl:flow name='f'/>");
}

function expectEveryLookupToAnswer(model) {
    equal(joined(model.getAllComponentNamespaces()), "urn:base,urn:news");
    equal(model.components["urn:news"], model.getComponent("urn:news"));
    equal(model.getSimpleTypeByName("text", "urn:base").name, "text");
    equal(model.getComplexTypeByName("list", "urn:base").name, "list");
    equal(model.getDefinitionByName("story", "urn:news").label, "Page");
    equal(model.getDefinitionByName("nothing", "urn:news"), null);
    equal(model.getRenders("HTML").r, model.getRender("HTML", "r"));
    equal(model.getCustom("base:c").name, "base:c");
    equal(namesOf(model.wizards), "w");
    equal(model.themes.HTML.blue, model.getTheme("HTML", "blue"));
    equal(model.getThemes("HTML").blue, model.getThemeByNamespace("urn:blue"));
    equal(model.getFirstTheme("HTML").name, "blue");
    equal(model.getAccessoryByName("HTML", "colour", "urn:base").name, "colour");
    equal(model.getAccessoryGroupByName("HTML", "g").name, "g");
    equal(joined(model.getAccessorySteps("HTML")), "g");
    var accessories = new ActiveXObject("Vantrel.ObjectSet");
    model.fillAccessorySetFromSteps("HTML", accessories);
    equal(accessories.Count, 1);
    equal(model.getEvolutions().Item(0).date, 1);
    equal(model.getServerResources().Item(0).name, "s");
    equal(model.getDestinationRequirements("print").Count, 1);
    equal(joined(model.getEventHandlers(null, "onOpen")), "opened()");
    equal(model.hasToc("main"), 1);
    equal(joined(model.tocNames), "main");
    equal(namesOf(model.sqlQueries), "all");
    equal(namesOf(model.dbTableSpecs), "rows");
    equal(model.siteMapFolders.pages.title, "Pages");
}

modelTest("an application answers before and after its DOMs are released, and goes with destroy", function (model, host) {
    CollectGarbage();
    var before = model.getModelStat();
    var compiled = [];
    host.handlers.onComponentCompiled = function (event) { compiled.push(event.component.name); };
    host.handlers.onThemeCompiled = function (event) { compiled.push(event.theme.name); };
    writeApplication();
    model.loadComponents(tempDirectory);
    equal(compiled.sort().join(), "base,blue,news");
    expectEveryLookupToAnswer(model);
    equal(model.getProfile("HTML", "p").nodeName, "thm:profile");
    equal(namesOf(model.getFlows("HTML")), "f");

    model.releaseXMLDOM();
    expectEveryLookupToAnswer(model);
    equal(host.lines.join(), "");
    model.destroy();
    CollectGarbage();
    // The model's maps keep a member for every name they have held: two components, a format, a wizard, a
    // query, a folder and a table.
    equal(model.getModelStat(), before.replace(/dispDynamicEntry:(\d+)/, function (entry, count) {
        return "dispDynamicEntry:" + (Number(count) + 7);
    }));
});

modelTest("a name keeps its place among the members of a model's map across destroy", function (model, host) {
    var first = writeComponent("first", ""), second = writeComponent("second", "");
    model.loadComponent(second);
    model.loadComponent(first);
    equal(namesOf(model.components), "urn:second urn:first");

    model.destroy();
    model.initialize(host.context, host.factory, host.console);
    equal(namesOf(model.components), "");
    model.loadComponent(first);
    model.loadComponent(writeComponent("third", ""));
    model.loadComponent(second);
    equal(namesOf(model.components), "urn:second urn:first urn:third");
});

modelTest("a changed file is recompiled by the next lookup, and what is based on it follows", function (model, host) {
    writeApplication();
    model.loadComponents(tempDirectory, true);
    var story = model.getDefinitionByName("story", "urn:news");
    var source = model.getComponent("urn:base").document;
    writeComponent("base", "<elementDefinition name='page' label='Changed'><toc name='side'/></elementDefinition>");
    source.reload();
    source.lastModified += 1000;
    model.getTheme("HTML", "blue").document.lastModified += 1000;
    host.events = [];

    equal(model.getRender("HTML", "r"), null);
    equal(host.events.join(), "onComponentCompiled,onThemeCompiled");
    equal(story.label, "Changed");
    equal(joined(model.tocNames), "side");
});

modelTest("a handler finds every prefix known so far in the files loaded before", function (model, host) {
    var names = ["a", "b", "c", "d"];
    for (var index = 0; index < names.length; index++) writeComponent(names[index], "<thm:profile/>");
    // The handler looks at its first file from the given event on, and keeps the element it was given.
    for (var from = 1; from <= names.length; from++) {
        var loaded = [], element = null, answers = [];
        host.handlers.onComponentCompiled = function (event) {
            if (loaded.push(event.component) < from) return;
            element = element || loaded[0].profiles.Item(0);
            answers.push(element.selectNodes(event.component.prefix + ":x").length);
        };
        model.loadComponents(tempDirectory);
        equal(answers.length, names.length - from + 1);
    }
});

modelTest("a handler may throw, or destroy the model", function (model, host) {
    writeApplication();
    host.handlers.onComponentCompiled = function () { throw new Error("in the handler"); };
    model.loadComponents(tempDirectory);
    expectEveryLookupToAnswer(model);

    host.handlers.onComponentCompiled = function () { model.destroy(); };
    fails(0x8000ffff, function () { model.loadComponents(tempDirectory); });
});

modelTest("null stands for a missing object, but not for a string", function (model, host) {
    model.initialize(host.context, null, null);
    model.loadComponent(tempDirectory);
    equal(host.lines.length, 0);
    equal(model.getDefinition(null), null);
    fails(0x80020005, function () { model.loadComponent(null); });

    var document = loadDocument(model, "site.xml", "<site/>");
    document.subsitesDescriptor = { initialize: function () {} };
    document.subsitesDescriptor = null;
    equal(document.subsitesDescriptor, null);

    // A mismatch inside the member is not mistaken for one of its arguments.
    var calls = 0;
    host.context.isValidZoneName = function () { calls++; return "perhaps"; };
    document = loadDocument(model, "zones.xml", "<page zone='a'/>");
    fails(0x80020005, function () { document.getZones(); });
    equal(calls, 1);
});
