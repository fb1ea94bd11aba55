eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

function titlesOf(root) {
    var blocks = root.selectNodes(".//qor:tocBlock"), titles = [];
    for (var i = 0; i < blocks.length; ++i) titles.push(blocks.item(i).getAttribute("title"));
    return titles.join(" ");
}

modelTest("a script's descriptor joins two documents into one table of contents", function (model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    model.loadComponents(tempDirectory);
    host.context.evaluateModelDynValue = function (name, element) { return element.getAttribute(name); };

    function subsite(gid, body) {
        return loadDocument(model, gid + ".xml", "<site xmlns='urn:t'" + standardPrefixes() + ">" +
            "<qor:meta subsiteGID='" + gid + "'/><home xml:lang='en'>" + body + "</home></site>");
    }
    var root = subsite("0001", "<page title='r'><qor:subsiteCall subsiteGID='0002'/></page><page/>");
    var own = subsite("0002", "<page title='a' qor:id='000000aa'/>");
    root.maskMedias = false;

    var ready = false;
    own.subsitesDescriptor = {
        rootSubsiteGID: "0001",
        initialize: function (document) {},
        getSubsiteLocalToc: function (gid, name, lang) {
            if (!ready) throw new Error("not yet");
            return root.getToc(name, lang);
        }
    };
    var threw = false;
    try {
        own.getToc("map", "en", true);
    } catch (error) {
        threw = true;
    }
    equal(threw, true);

    ready = true;
    equal(titlesOf(own.getToc("map", "en", true)), "r a no title");
    equal(titlesOf(own.getToc("map", "en")), "a");
    equal(own.getTocBlock("map", "en", "000000aa").getAttribute("title"), "a");
    equal(own.getTocBlock("map", "en", "000000ab"), null);
    equal(own.getPivotInToc("map", "en", own.getSite("en"), true).getAttribute("title"), "r");
    // The descriptor's functions hold the document, which lets go of them when it is loaded again.
    own.reload();
});
