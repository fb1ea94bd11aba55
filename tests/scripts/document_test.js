eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

var twoLanguages = "<site build='1'><home xml:lang='fr'/><home xml:lang='en' zone='Europe'/></site>";

modelTest("a site is edited, saved and read again", function (model, host) {
    writeComponent("shop", "<elementDefinition name='item'/>");
    writeTheme("HTML", "aqua", "<accessory name='color' default='blue'/><accessoryStep name='look'/>" +
        "<accessoryGroup name='look'><accessoryUse name='color'/></accessoryGroup>");
    model.loadComponents(tempDirectory);
    host.context.realizeSimpleType = function (type, node) { type.effectiveDefaultValue = type.defaultValue; };
    var site = loadDocument(model, "site.xml", twoLanguages);

    var item = site.getSite("en").appendChild(site.createNode("item", "urn:shop"));
    var id = item.getAttribute("qor:id");
    var gid = site.getElementGID(item);
    site.getFirstSite().appendChild(site.createNode("draft", "urn:shop", true));
    equal(model.docManager.getDocumentIdFromNode(item), site.docId);
    equal(site.getAccessoryValues("HTML").color, "blue");
    site.setAccessory("HTML", "color", "green");
    site.modified = 1;
    equal(site.lockFile(), true);
    equal(site.save(), 1);
    equal(site.modified, 0);

    var again = model.docManager.getNewDocument();
    equal(again.load("file:///" + site.path.replace(/\\/g, "/")), 1);
    equal(again.lockFile(), false);
    equal(again.build, 2);
    equal(again.nodeFromGID(gid, true).getAttribute("qor:id"), id);
    equal(again.nodeFromID(id).nodeName, "shop:item");
    equal(again.Object.selectNodes("//shop:draft").length, 0);
    equal(again.getAccessory("HTML", "color"), "green");
    site.unlockFile();
});

modelTest("loading registers the prefixes that the root declares", function (model, host) {
    var site = loadDocument(model, "site.xml",
        "<site xmlns='urn:default' xmlns:p='urn:p' xmlns:q='urn:q'><p:a/></site>");
    equal(model.getNamespace("p") + " " + model.getNamespace("q"), "urn:p urn:q");
    equal(model.getPrefix("urn:default"), null);
    equal(site.Object.selectNodes("//p:a").length, 1);
    equal(host.alerts.length, 0);
});

// The files of the scripts hold their text in the ANSI code page of the prefix, windows-1252: the strings below
// give the bytes of each encoding.
modelTest("a site in a code page of Windows is read and saved in it", function (model, host) {
    var cases = [
        ["windows-1251", "\u00CF\u00F0\u00E8", "\u041F\u0440\u0438", "\u00E9", "&#233;"],
        ["ISO-8859-15", "\u00A4\u00A6", "\u20AC\u0160", "\u00A4", "&#164;"],
        ["Shift_JIS", "\u201C\u00FA\u2013{", "\u65E5\u672C", "\u00E9", "&#233;"]
    ];
    for (var i = 0; i < cases.length; i++) {
        var encoding = cases[i][0], bytes = cases[i][1], text = cases[i][2], foreign = cases[i][3];
        var site = loadDocument(model, encoding + ".xml", "<?xml version='1.0' encoding='" + encoding + "'?>\r\n" +
            "<site><home xml:lang='en' title='" + bytes + "'/></site>");
        var home = site.getSite("en");
        equal(home.getAttribute("title"), text);
        home.setAttribute("title", text + foreign);
        site.modified = 1;
        equal(site.save(), 1);
        var saved = readFile(site.path);
        equal(saved.substring(0, saved.indexOf("?>")), "<?xml version='1.0' encoding='" + encoding + "'");
        equal(saved.indexOf(' title="' + bytes + cases[i][4] + '"') > 0, true);
        var again = model.docManager.getNewDocument();
        equal(again.load(site.path), 1);
        equal(again.getSite("en").getAttribute("title"), text + foreign);
    }
});

modelTest("a byte that the code page does not define is refused on its line", function (model, host) {
    var site = model.docManager.getNewDocument();
    equal(site.load(writeFile("ascii.xml", "<?xml version='1.0' encoding='US-ASCII'?>\r\n<site>caf\u00E9</site>")), 0);
    equal(site.Object.parseError.line, 2);
    equal(site.Object.parseError.reason, "An invalid character was found.");
});

// Names that are long only in UTF-8, which some file systems count.
modelTest("a site of a long name in other letters is saved, with nothing left beside it", function (model, host) {
    var names = [new Array(83).join("\u65E5") + ".xml", new Array(124).join("\u00E9") + ".xml"];
    for (var i = 0; i < names.length; i++) {
        var site = loadDocument(model, "long" + i + "\\" + names[i], twoLanguages);
        site.getSite("en").setAttribute("title", "edited");
        site.modified = 1;
        equal(site.save(), 1);
        equal(files.GetFolder(files.GetParentFolderName(site.path)).Files.Count, 1);
        var again = model.docManager.getNewDocument();
        equal(again.load(site.path), 1);
        equal(again.getSite("en").getAttribute("title"), "edited");
    }
});

modelTest("a handler frees the file and has the save tried again", function (model, host) {
    var holder = loadDocument(model, "held.xml", twoLanguages);
    var site = model.docManager.getNewDocument();
    site.load(holder.url);
    holder.lockFile();
    equal(site.save(), 0);

    host.handlers.onCantSaveDocument = function (event) {
        equal(event.document.docId, site.docId);
        holder.unlockFile();
        event.retry = true;
    };
    equal(site.save(), 1);
    equal(host.events.join(), "onCantSaveDocument,onCantSaveDocument");
});

modelTest("previews follow the zones, and a throwing host only fails the call", function (model, host) {
    var site = loadDocument(model, "zones.xml", twoLanguages);
    var accept = host.context.isValidZoneName;
    host.context.isValidZoneName = function () { throw new Error(0x80004004 | 0, "no"); };
    var failure = null;
    try {
        site.getZones();
    } catch (error) {
        failure = error;
    }
    equal(failure !== null, true);

    host.context.isValidZoneName = accept;
    equal(items(site.getZones()).join(), "default,europe");
    equal(site.updateZonesDirectories(site.previewPath), true);
    equal(files.FolderExists(site.getPreviewPath(site.previewPath, "europe", "en")), true);
    equal(files.FolderExists(site.getPreviewPath(site.previewPath, "default", "en")), true);
});

modelTest("a preview root must begin with its drive or share, or nothing is made or deleted", function (model, host) {
    var site = loadDocument(model, "roots.xml", twoLanguages);
    var work = files.GetParentFolderName(files.GetParentFolderName(writeFile("work\\stale\\page.html", "page")));
    var drive = work.substring(0, 2);
    var rooted = work.substring(2);
    var shell = new ActiveXObject("WScript.Shell");
    var previous = shell.CurrentDirectory;
    shell.CurrentDirectory = work;
    try {
        var partial = ["", "p", ".", "..\\work", drive, drive + "p", drive + ".", rooted, rooted + "\\p",
            rooted.replace(/\\/g, "/")];
        for (var i = 0; i < partial.length; i++) {
            fails(0x80070057, function () { site.updateZonesDirectories(partial[i]); });
        }
    } finally {
        shell.CurrentDirectory = previous;
    }
    equal(files.GetFolder(work).SubFolders.Count, 1);
    equal(files.FileExists(work + "\\stale\\page.html"), true);

    var full = [work + "\\full", work.replace(/\\/g, "/") + "/slashes", "\\\\?\\" + work + "\\literal"];
    for (var j = 0; j < full.length; j++) {
        equal(site.updateZonesDirectories(full[j]), true);
        equal(files.FolderExists(site.getPreviewPath(full[j], "default", "en").replace("\\\\?\\", "")), true);
    }
});

modelTest("dates written into the site and its tables read back as the same numbers", function (model, host) {
    writeComponent("t", "<elementDefinition name='page'><toc name='map' title='title'/></elementDefinition>");
    model.loadComponents(tempDirectory);
    host.context.evaluateModelDynValue = function (name, element) { return element.getAttribute(name); };
    var site = loadDocument(model, "dates.xml",
        "<site xmlns='urn:t'><home xml:lang='en'><page title='a'/></home></site>");
    // In the order of time, since a table is built again only when the site is newer than it.
    var dates = [0.1, 1 / 3, 0.5, 46021.123456789012, 1234567890123.456, 1767225600000, 123456789012345.67];
    var texts = [];
    for (var i = 0; i < dates.length; i++) {
        site.lastModified = dates[i];
        var text = site.getToc("map", "en").getAttribute("lastBuild");
        equal(parseFloat(text), dates[i]);
        texts.push(text);
        site.setLastEvolution("urn:e" + i, dates[i]);
    }
    equal(texts[2] + " " + texts[5], "0.5 1767225600000");

    equal(site.save(), 1);
    var again = model.docManager.getNewDocument();
    equal(again.load(site.url), 1);
    for (var j = 0; j < dates.length; j++) equal(again.getLastEvolution("urn:e" + j), dates[j]);
});
