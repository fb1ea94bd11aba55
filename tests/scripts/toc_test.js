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

// Pages in the TOC "map". The second generation knows a call by its definition.
function loadSubsiteComponents(model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    writeFile("application/components/qor/model.cmp", "<component name='qor' namespace='" + namespaces.qor +
        "' xmlns='" + namespaces.cmp + "'><elementDefinition name='subsiteCall'/></component>");
    model.loadComponents(tempDirectory);
    host.context.evaluateModelDynValue = function (name, element) { return element.getAttribute(name); };
}

function loadSubsite(model, name, gid, body) {
    return loadDocument(model, name, "<site xmlns='urn:t'" + standardPrefixes() + ">" +
        "<qor:meta subsiteGID='" + gid + "' siteDescURL='sites.xml'/><home xml:lang='en'>" + body + "</home></site>");
}

// A document that is the root subsite of its site.
function loadRootSubsite(model, host, body) {
    loadSubsiteComponents(model, host);
    return loadSubsite(model, "own.xml", "0001", body);
}

// One that knows no other subsite, with the members given.
function descriptorOf(members) {
    var descriptor = {
        rootSubsiteGID: "0001",
        initialize: function (document) {},
        buildDocDesc: function (document) {},
        getSubsiteLocalToc: function (gid, name, lang) { return null; },
        getLocalSubsitesList: function (gid, lang) { return null; }
    };
    for (var name in members) descriptor[name] = members[name];
    return descriptor;
}

modelTest("the site's flags for the document itself hold in every build of its global tables", function (model, host) {
    var own = loadRootSubsite(model, host, "<page title='a'/>");
    var description = new ActiveXObject("Msxml2.DOMDocument.4.0");
    description.setProperty("SelectionLanguage", "XPath");
    description.setProperty("SelectionNamespaces", "xmlns:qor='" + namespaces.qor + "'");
    equal(description.loadXML("<qor:subsitesDesc xmlns:qor='" + namespaces.qor + "'><qor:subsiteDesc><qor:tocRoot>" +
        "<qor:subsiteTocBlock subsiteGID='0001' hidden='true' medias='print'/>" +
        "</qor:tocRoot></qor:subsiteDesc></qor:subsitesDesc>"), true);
    own.subsitesDescriptor = descriptorOf({ xmlDom: description });
    own.subsitesLastModified = 1;

    function shown() {
        var site = own.getSite("en");
        var global = own.getToc("map", "en", true).selectSingleNode("qor:tocBlock");
        var fresh = own.getNewGlobalToc("map", "en").selectSingleNode("qor:tocBlock");
        return [global.getAttribute("title"), global.getAttribute("hidden"), fresh.getAttribute("hidden"),
            fresh.getAttribute("medias") === global.getAttribute("medias"),
            titlesOf(own.getPivotInFilteredToc("map", "en", "print", site)),
            titlesOf(own.getPivotInFilteredToc("map", "en", "web", site))].join();
    }
    equal(shown(), "a,true,true,true,a,");
    own.lastModified = own.lastModified + 1000;
    equal(shown(), "a,true,true,true,a,");
    own.clearTocs();
    equal(shown(), "a,true,true,true,a,");
    own.reload();
});

modelTest("a subsite call that names no subsite is left out, and the document still saves", function (model, host) {
    var own = loadRootSubsite(model, host, "<page title='a'/><qor:subsiteCall/>");
    own.subsitesDescriptor = descriptorOf({});
    own.getSite("en").firstChild.setAttribute("title", "b");
    own.lastModified = own.lastModified + 1000;
    equal(own.save(), 1);

    var saved = new ActiveXObject("Msxml2.DOMDocument.4.0");
    equal(saved.load(own.path), true);
    equal(saved.documentElement.lastChild.firstChild.getAttribute("title"), "b");
    equal(titlesOf(own.getToc("map", "en", true)), "b");
    equal(titlesOf(own.getNewGlobalToc("map", "en")), "b");
    own.reload();
});

modelTest("a global block takes the declarations of its source block along", function (model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    model.loadComponents(tempDirectory);
    var own = loadDocument(model, "own.xml", "<site xmlns='urn:t'" + standardPrefixes() + ">" +
        "<qor:meta subsiteGID='0002'/><home xml:lang='en'/></site>");
    var foreign = new ActiveXObject("Msxml2.DOMDocument.4.0");
    equal(foreign.loadXML("<qor:tocRoot xmlns:qor='" + namespaces.qor + "'>" +
        "<qor:tocBlock title='f' xmlns:unused='urn:unused'/></qor:tocRoot>"), true);
    own.subsitesDescriptor = descriptorOf({
        getSubsiteLocalToc: function (gid, name, lang) { return foreign.documentElement; }
    });
    var block = own.getToc("map", "en", true).firstChild;
    equal(block.getAttribute("title") + " " + block.getAttribute("xmlns:unused"), "f urn:unused");
});

modelTest("a block that a request throws away or clearTocs drops is no longer found by its id", function (model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    model.loadComponents(tempDirectory);
    host.context.evaluateModelDynValue = function (name, element) { return element.getAttribute(name); };
    var site = loadDocument(model, "site.xml", "<site xmlns='urn:t'" + standardPrefixes() + ">" +
        "<home xml:lang='en'><page title='a'/></home></site>");
    function blockId() {
        return site.getToc("map", "en", true).selectSingleNode("qor:tocBlock").getAttribute("qor:id");
    }

    var replaced = blockId();
    equal(site.nodeFromID(replaced).getAttribute("title"), "a");
    site.getSite("en").firstChild.setAttribute("title", "b");
    site.lastModified = site.lastModified + 1000;
    var dropped = blockId();
    equal(site.nodeFromID(replaced), null);
    equal(site.nodeFromID(dropped).getAttribute("title"), "b");
    site.clearTocs();
    equal(site.nodeFromID(dropped), null);
    equal(site.nodeFromID(site.getSite("en").firstChild.getAttribute("qor:id")).getAttribute("title"), "b");
});

// Pages nested in the home of a site, each the only child of the one before.
modelTest("a site as deep as DOM calls make it saves and loads again, and a deeper one answers or fails",
    function (model, host) {
        var own = loadRootSubsite(model, host, "");
        var page = own.getSite("en");
        for (var level = 0; level < 300; level++) {
            page = page.appendChild(own.createNode("page", "urn:t"));
            page.setAttribute("title", "p" + level);
        }
        var innermost = own.getElementGID(page);
        own.modified = 1;
        equal(own.save(), 1);
        var again = model.docManager.getNewDocument();
        equal(again.load(own.path), 1);
        equal(again.nodeFromGID(innermost, true).getAttribute("title"), "p299");
        equal(again.getNewLocalToc("map", "en").selectNodes(".//qor:tocBlock").length, 300);
        equal(again.getToc("map", "en").selectNodes(".//qor:tocBlock").length, 300);

        var depth = 10000, text = [];
        for (level = 0; level < depth; level++) text.push("<page title='p" + level + "'>");
        for (level = 0; level < depth; level++) text.push("</page>");
        var deep = loadDocument(model, "deep.xml", "<site xmlns='urn:t'" + standardPrefixes() + ">" +
            "<qor:meta subsiteGID='0001'/><home xml:lang='en'>" + text.join("") + "</home></site>");
        deep.subsitesDescriptor = descriptorOf({});
        var calls = [
            function () { return deep.getToc("map", "en"); },
            function () { return deep.getToc("map", "en", true); },
            function () { return deep.getNewLocalToc("map", "en"); },
            function () { return deep.getNewGlobalToc("map", "en"); },
            function () { return deep.getPivotInFilteredToc("map", "en", "print", deep.getSite("en")); },
            function () { return deep.getSubsitesTree("en"); },
            function () { return deep.getGlobalLangs(); },
            function () { return deep.isHidden(deep.Object.selectSingleNode("//t:page[@title='p9999']")); }
        ];
        for (var i = 0; i < calls.length; i++) {
            try {
                calls[i]();
            } catch (error) {
                equal(error.number < 0, true);
            }
        }
        deep.modified = 1;
        equal(deep.save(), 1);
        var saved = model.docManager.getNewDocument();
        equal(saved.load(deep.path), 1);
        equal(saved.Object.selectSingleNode("//t:page[@title='p9999']") !== null, true);
        own.reload();
        deep.reload();
    });

modelTest("ids, GIDs and flags count in the system namespace, whatever prefix a file gives them", function (model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    model.loadComponents(tempDirectory);
    host.context.evaluateModelDynValue = function (name, element) { return element.getAttribute(name); };
    function tocs(document) {
        return [titlesOf(document.getToc("map", "en")), titlesOf(document.getToc("map", "en", true)),
            titlesOf(document.getNewLocalToc("map", "en")), titlesOf(document.getNewGlobalToc("map", "en"))].join();
    }
    function page(document, index) { return document.getSite("en").childNodes.item(index); }

    // Its own save writes the system attributes of the page under a prefix of the DOM's.
    var rebound = loadDocument(model, "rebound.xml", "<site xmlns='urn:t'" + standardPrefixes() + ">" +
        "<home xml:lang='en'><page title='A' xmlns:qor='urn:other'/></home></site>");
    equal(tocs(rebound), "A,A,A,A");
    var gid = rebound.getElementGID(page(rebound, 0));
    equal(rebound.save(), 1);
    rebound.reload();
    equal(rebound.getElementGID(page(rebound, 0)), gid);
    equal(tocs(rebound), "A,A,A,A");

    var renamed = loadDocument(model, "renamed.xml", "<site xmlns='urn:t' xmlns:s='" + namespaces.qor + "'>" +
        "<s:meta subsiteGID='0001'/><home xml:lang='en'>" +
        "<page title='B' s:id='00000004' s:gid='00010004'/><page title='C' s:hidden='true' s:medias='print'/>" +
        "<page title='D' xmlns:qor='urn:other' qor:gid='0001ffff' s:gid='00010005'/></home></site>");
    equal(tocs(renamed), "B C D,B C D,B C D,B C D");
    equal(renamed.getElementGID(page(renamed, 0)), "00010004");
    equal(renamed.nodeFromID("00000004"), page(renamed, 0));
    equal(renamed.isHidden(page(renamed, 1)), true);
    equal(renamed.isInMedia(page(renamed, 1), "web"), false);
    equal(renamed.getElementGID(page(renamed, 2)), "00010005");
    equal(renamed.nodeFromGID("0001ffff"), null);
    var blocks = renamed.getNewLocalToc("map", "en").childNodes;
    equal([blocks.item(0).getAttribute("src"), blocks.item(0).getAttribute("srcGID"),
        blocks.item(1).getAttribute("hidden"), blocks.item(2).getAttribute("srcGID")].join(), "00000004,00010004,true,00010005");

    // setAttribute's spelling has no namespace: it counts only where the system's is missing under every prefix.
    var spelled = loadDocument(model, "spelled.xml", "<site xmlns='urn:t' xmlns:s='" + namespaces.qor + "'>" +
        "<home xml:lang='en'><page title='E' s:hidden='true'/><page title='F'/></home></site>");
    page(spelled, 0).setAttribute("qor:hidden", "false");
    page(spelled, 1).setAttribute("qor:hidden", "true");
    blocks = spelled.getNewLocalToc("map", "en").childNodes;
    equal([blocks.item(0).getAttribute("hidden"), blocks.item(1).getAttribute("hidden")].join(), "true,true");
});

// The elements that the document still knows by a temporary id although no tree holds them any longer.
function strays(document) {
    var count = 0;
    for (var n = 1; n <= 400; n++) {
        var id = (0x80000000 + n).toString(16);
        if (document.nodeFromID(id) !== null && document.nodeFromID(id, true) === null) count++;
    }
    return count;
}

// A local TOC of another subsite, as a descriptor hands it over, with blocks that are not hidden.
function publishedToc(blocks) {
    var toc = new ActiveXObject("Msxml2.DOMDocument.4.0");
    equal(toc.loadXML("<qor:tocRoot xmlns:qor='" + namespaces.qor + "'>" +
        blocks.replace(/<qor:tocBlock /g, "<qor:tocBlock hidden='false' ") + "</qor:tocRoot>"), true);
    return toc.documentElement;
}

// Subsite 0002 with one page, called from the root subsite 0001. The descriptor hands over the TOCs given by GID,
// or what a function given returns.
function loadCalledSubsite(model, name, tocs) {
    var own = loadSubsite(model, name, "0002", "<page title='a'/>");
    own.subsitesDescriptor = descriptorOf({
        getSubsiteLangs: function (gid) { return "en"; },
        getSubsiteLocalToc: function (gid, name, lang) {
            var toc = tocs[gid];
            return typeof toc === "function" ? toc() : toc || null;
        }
    });
    own.lastModified = 1767225600000;
    own.subsitesLastModified = 1;
    return own;
}

modelTest("the copies that a frame kept for a call the document no longer makes go with that frame", function (model, host) {
    loadSubsiteComponents(model, host);
    var own = loadCalledSubsite(model, "own.xml", {
        "0001": publishedToc("<qor:tocBlock title='r'><qor:subsiteTocBlock subsiteGID='0002'/></qor:tocBlock>"),
        "0003": publishedToc("<qor:tocBlock title='x'><qor:tocBlock title='x1'/></qor:tocBlock><qor:tocBlock title='y'/>")
    });
    var call = own.createNode("qor:subsiteCall", namespaces.qor);
    call.setAttribute("subsiteGID", "0003");
    function edit(change) {
        change();
        own.lastModified = own.lastModified + 1000;
        return titlesOf(own.getNewGlobalToc("map", "en"));
    }
    function idOf(title) {
        return own.getNewGlobalToc("map", "en").selectSingleNode(".//qor:tocBlock[@title='" + title + "']")
            .getAttribute("qor:id");
    }

    equal(edit(function () { own.getSite("en").appendChild(call); }), "r a x x1 y");
    var copy = idOf("x1");
    equal(edit(function () { own.getSite("en").removeChild(call); }), "r a");
    equal(strays(own), 3);
    // Within the frame they come back as they were.
    equal(edit(function () { own.getSite("en").appendChild(call); }), "r a x x1 y");
    equal(idOf("x1"), copy);
    equal(edit(function () { own.getSite("en").removeChild(call); }), "r a");

    own.subsitesLastModified = own.lastModified + 1;
    equal(titlesOf(own.getNewGlobalToc("map", "en")), "r a");
    equal(strays(own), 0);
    equal(own.nodeFromID(copy), null);

    // Trees that are dropped let go of what they kept.
    equal(edit(function () { own.getSite("en").appendChild(call); }), "r a x x1 y");
    equal(edit(function () { own.getSite("en").removeChild(call); }), "r a");
    equal(strays(own), 3);
    own.clearTocs();
    equal(strays(own), 0);
    own.reload();
});

modelTest("a global request that fails half-way leaves nothing behind, and the next one builds afresh", function (model, host) {
    loadSubsiteComponents(model, host);
    var nested = publishedToc("<qor:tocBlock title='n'/>");
    var tocs = {
        "0001": publishedToc("<qor:tocBlock title='r1'/><qor:tocBlock title='r2'>" +
            "<qor:tocBlock title='r3'/><qor:subsiteTocBlock subsiteGID='0003'/></qor:tocBlock>" +
            "<qor:subsiteTocBlock subsiteGID='0002'/>"),
        "0003": nested
    };
    var fresh = loadCalledSubsite(model, "fresh.xml", tocs);
    var failing = true;
    var own = loadCalledSubsite(model, "own.xml", {
        "0001": tocs["0001"],
        "0003": function () {
            if (failing) throw new Error("the subsite cannot be read");
            return nested;
        }
    });

    var threw = false;
    try {
        own.getNewGlobalToc("map", "en");
    } catch (error) {
        threw = true;
    }
    equal(threw, true);
    equal(strays(own), 0);

    failing = false;
    function withoutIds(root) { return root.xml.replace(/ qor:id="[0-9a-f]+"/g, ""); }
    equal(titlesOf(own.getNewGlobalToc("map", "en")), "r1 r2 r3 n a");
    equal(withoutIds(own.getNewGlobalToc("map", "en")), withoutIds(fresh.getNewGlobalToc("map", "en")));
    equal(strays(own), 0);
    own.reload();
    fresh.reload();
});
