// A complete Vantrel host, and a short tour of a site. Copy it to start your own.
//
//     cscript //nologo host.js [APPLICATION_DIRECTORY SITE_FILE]
//
// The application directory is the one that holds "application". The site file and the other .xml files
// beside it (its subsites) are copied first, so nothing of yours is changed.

var SYSTEM_NAMESPACE = "http://vantrel.example/namespaces/Ombrant";

var files = new ActiveXObject("Scripting.FileSystemObject");
var model = new ActiveXObject("Vantrel.Model");

function print(line) { WScript.Echo(line); }

function items(collection) {
    var all = [];
    for (var each = new Enumerator(collection); !each.atEnd(); each.moveNext()) all.push(each.item());
    return all;
}

// ---- What the model asks of its host ----------------------------------------------------------------

var context = {
    // "@title" is that attribute of the element; anything else stands for itself.
    evaluateModelDynValue: function (value, element) {
        return value.charAt(0) === "@" ? element.getAttribute(value.substring(1)) : value;
    },
    realizeSimpleType: function (type, element) {
        type.effectiveDefaultValue = context.evaluateModelDynValue(type.defaultValue || "", element) || "";
    },
    // Tables of contents refresh by date: move that of the document, and of every element above the change.
    modifyNode: function (element) {
        var document = model.docManager.getDocumentFromNode(element);
        var date = Math.max(new Date().getTime(), document.lastModified + 1);
        for (var each = element; each && each.nodeType === 1; each = each.parentNode) {
            each.setAttribute("qor:rdate", date);
        }
        document.lastModified = date;
        document.modified = 1;
    },
    // The model appends the copy to the target document, which adopts it.
    copyElement: function (targetDom, element) { return element.cloneNode(true); },
    createEventObject: function (name) { return { name: name }; },
    fireEvent: function (event) {
        if (event.name === "onCantSaveDocument") print("Cannot write " + event.document.path); // event.retry = true tries again
        return true;
    },
    isValidZoneName: function (zone) { return /^[a-z][a-z0-9]*$/i.test(zone); },
    getDefaultTheme: function (format, suggested) { return suggested; },
    getAccessoryDefaultValue: function (format, theme, accessory, suggested) { return suggested; },
    documentUsesComponent: function (document, namespaceURI) {},
    dialogs: { alert: function (message) { print("Alert: " + message); } }
};
var factory = { Album: function (document) { return {}; } };
var console = { dump: function (message) { print("Console: " + message); } };

function openDocument(path) {
    var document = model.docManager.getNewDocument();
    if (document.load(path)) return document;
    model.docManager.removeDocument(document);
    return null;
}

// ---- What a document asks about the other documents of its site -------------------------------------

// This host's own convention: "siteDescURL" names a file that lists them, as <subsite href="..."/>.
function describeSubsites() {
    var saved = {}; // each subsite as last saved, by subsite GID

    function read(path) {
        var document = openDocument(path);
        if (!document) return;
        document.maskMedias = false; // another subsite's blocks must give their media by name
        if (saved[document.subsiteGID]) model.docManager.removeDocument(saved[document.subsiteGID]);
        saved[document.subsiteGID] = document;
    }

    function callerOf(gid) {
        for (var each in saved) {
            var calls = items(saved[each].Object.selectNodes("//qor:subsiteCall"));
            for (var i = 0; i < calls.length; i++) if (calls[i].getAttribute("subsiteGID") === gid) return each;
        }
        return null;
    }

    function rootOf(gid) {
        var seen = {};
        while (!seen[gid]) {
            seen[gid] = true;
            gid = callerOf(gid) || gid;
        }
        return gid;
    }

    // All local tables of contents in one tree: their call blocks say which subsites are hidden or restricted.
    function gatherTocs() {
        var dom = new ActiveXObject("Msxml2.DOMDocument.4.0");
        dom.setProperty("SelectionLanguage", "XPath");
        dom.setProperty("SelectionNamespaces", model.docManager.selectionNamespaces);
        var root = dom.appendChild(dom.createNode(1, "qor:subsitesDesc", SYSTEM_NAMESPACE));
        var names = items(model.tocNames);
        for (var gid in saved) {
            var subsite = root.appendChild(dom.createNode(1, "qor:subsiteDesc", SYSTEM_NAMESPACE));
            for (var i = 0; i < names.length; i++) {
                subsite.appendChild(saved[gid].getToc(names[i], saved[gid].getFirstLang()).cloneNode(true));
            }
        }
        return dom;
    }

    var descriptor = {
        initialize: function (document) {
            var list = document.globalSiteURL && openDocument(document.globalSiteURL);
            var subsites = list ? items(list.Object.selectNodes("//subsite")) : [];
            for (var i = 0; i < subsites.length; i++) {
                read(model.combineURL(list.url, subsites[i].getAttribute("href")));
            }
            descriptor.buildDocDesc(document);
        },
        buildDocDesc: function (document) {
            read(document.path);
            descriptor.rootSubsiteGID = rootOf(document.subsiteGID);
            descriptor.xmlDom = gatherTocs();
        },
        getSubsiteLangs: function (gid) { return items(saved[gid].getLangs()).join(" "); },
        getSubsiteLocalToc: function (gid, name, lang) { return saved[gid] ? saved[gid].getToc(name, lang) : null; },
        getLocalSubsitesList: function (gid, lang) {
            if (!saved[gid]) return null;
            saved[gid].getSubsitesTree(lang); // which builds the list too
            return findGenerated(saved[gid], "qor:subsitesList", { "xml:lang": lang });
        }
    };
    return descriptor;
}

// Generated trees hang under qor:meta, and are never saved.
function findGenerated(document, tagName, attributes) {
    var trees = items(document.meta.selectNodes(tagName));
    for (var i = 0; i < trees.length; i++) {
        var matches = true;
        for (var name in attributes) matches = matches && trees[i].getAttribute(name) === attributes[name];
        if (matches) return trees[i];
    }
    return null;
}

// ---- The tour ---------------------------------------------------------------------------------------

function showDefinition(definition) {
    print("Definition " + definition.prefixedName + " (" + definition.label + "), with what it inherits");
    var attributes = items(definition.attributes);
    for (var i = 0; i < attributes.length; i++) {
        print("  " + attributes[i].name + ": " + attributes[i].kind + ", default " + attributes[i].defaultValue);
    }
}

function showAccessories(document, format) {
    print("\nAccessory values for " + format);
    var values = document.getAccessoryValues(format), lines = [];
    for (var name in values) lines.push("  " + name + " = " + values[name]);
    print(lines.sort().join("\n"));
}

function showBlocks(parent, indent) {
    var blocks = items(parent.selectNodes("qor:tocBlock"));
    for (var i = 0; i < blocks.length; i++) {
        var hidden = blocks[i].getAttribute("hidden") === "true";
        print(indent + blocks[i].getAttribute("title") + (hidden ? " (hidden)" : ""));
        showBlocks(blocks[i], indent + "  ");
    }
}

function showToc(heading, root) {
    print("\n" + heading);
    showBlocks(root, "  ");
}

function tour(applicationDirectory, sitePath) {
    model.loadComponents(applicationDirectory);
    var document = openDocument(sitePath);
    if (!document) throw new Error("cannot read the site file");
    document.subsitesDescriptor = describeSubsites();
    document.subsitesLastModified = new Date().getTime();

    var toc = items(model.tocNames)[0], langs = items(document.getGlobalLangs()), lang = document.getFirstLang();
    var firstBlock = toc && document.getToc(toc, lang).selectSingleNode("qor:tocBlock");
    if (!firstBlock) throw new Error("the application gives this site no table of contents");
    var page = document.nodeFromID(firstBlock.getAttribute("src"));

    showDefinition(model.getDefinition(page));
    showAccessories(document, "HTML");
    for (var i = 0; i < langs.length; i++) {
        showToc("Global table of contents, " + langs[i], document.getToc(toc, langs[i], true));
    }
    document.buildAllTocs("print");
    showToc("Filtered for print, " + lang,
            findGenerated(document, "qor:mediaTocRoot", { name: toc, "xml:lang": lang, media: "print" }));

    var added = document.createNode(page.baseName, page.namespaceURI);
    added.setAttribute("title", "Opening hours");
    context.modifyNode(page.appendChild(added));
    showToc("After adding a page, " + lang, document.getToc(toc, lang, true));

    if (!document.save()) throw new Error("the copy was not saved");
    print("\nSaved the copy as build " + openDocument(sitePath).build);
}

function main(workDirectory) {
    var sample = files.BuildPath(files.GetParentFolderName(WScript.ScriptFullName), "bakery");
    var given = WScript.Arguments.length;
    if (given !== 0 && given !== 2) throw new Error("usage: host.js [APPLICATION_DIRECTORY SITE_FILE]");
    var application = files.GetAbsolutePathName(given ? WScript.Arguments(0) : sample);
    var site = files.GetAbsolutePathName(given ? WScript.Arguments(1) : sample + "\\site\\home.xml");
    if (!files.FileExists(site)) throw new Error("there is no file " + site);

    var copy = files.BuildPath(workDirectory, files.GetFileName(site));
    if (/\.xml$/i.test(site)) files.CopyFile(files.GetParentFolderName(site) + "\\*.xml", workDirectory + "\\");
    else files.CopyFile(site, copy);
    files.GetFile(copy).Attributes = 0; // a read-only site would give a read-only copy
    tour(application, copy);
}

var exitCode = 0;
var work = files.CreateFolder(files.BuildPath(files.GetSpecialFolder(2).Path, files.GetTempName())).Path;
model.initialize(context, factory, console);
try {
    main(work);
} catch (error) {
    print("Failed: " + (error.message || "0x" + (error.number >>> 0).toString(16)));
    exitCode = 1;
}
model.destroy(); // components hold the model, and the model holds this script's objects
files.DeleteFolder(work, true);
WScript.Quit(exitCode);
