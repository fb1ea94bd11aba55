// A host of plain script objects, for the test scripts: eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

// The scripts take the URIs from the server, where they are written once.
var namespaces = (function () {
    var model = new ActiveXObject("Vantrel.Model");
    model.initialize({}, {}, {});
    var system = model.getNamespace("qor");
    model.destroy();
    var base = system.substring(0, system.lastIndexOf("/") + 1);
    return {
        qor: system, cmp: base + "component", thm: base + "theme", css: base + "css", html: base + "HTML",
        xsl: "http://www.w3.org/1999/XSL/Transform"
    };
})();

// Records console lines, alerts and events. A test may replace any member of context, factory or console, and
// put a function under an event's name in `handlers`.
function Host() {
    var host = this;
    this.lines = [];
    this.alerts = [];
    this.events = [];
    this.handlers = {};
    this.console = { dump: function (line) { host.lines.push(line); } };
    this.factory = { Album: function (document) { return {}; } };
    this.context = {
        dialogs: { alert: function (message) { host.alerts.push(message); } },
        createEventObject: function (name) { return { type: name }; },
        fireEvent: function (event) {
            host.events.push(event.type);
            if (host.handlers[event.type]) host.handlers[event.type](event);
            return true;
        },
        copyElement: function (target, element) {
            var holder = target.createDocumentFragment();
            return holder.removeChild(holder.appendChild(element.cloneNode(true)));
        },
        realizeSimpleType: function (type, node) {},
        modifyNode: function (node) {},
        evaluateModelDynValue: function (value, element) { return value; },
        isValidZoneName: function (zone) { return true; },
        getDefaultTheme: function (format, defaultTheme) { return defaultTheme; },
        getAccessoryDefaultValue: function (format, theme, name, defaultValue) { return defaultValue; },
        documentUsesComponent: function (document, namespaceURI) {}
    };
}

// A test whose body gets an initialized model and its host. The application directory goes with the model.
function modelTest(name, body) {
    test(name, function () {
        var model = new ActiveXObject("Vantrel.Model");
        var host = new Host();
        model.initialize(host.context, host.factory, host.console);
        try {
            body(model, host);
        } finally {
            model.destroy();
            var application = files.BuildPath(tempDirectory, "application");
            if (files.FolderExists(application)) files.DeleteFolder(application, true);
        }
    });
}

function standardPrefixes() {
    var text = "";
    for (var prefix in namespaces) text += " xmlns:" + prefix + "='" + namespaces[prefix] + "'";
    return text;
}

// A component or theme called N has the namespace "urn:N" and declares the prefix N for it.
function compiledFileXml(root, vocabulary, name, attributes, body) {
    return "<" + root + " name='" + name + "' namespace='urn:" + name + "' xmlns:" + name + "='urn:" + name +
        "' xmlns='" + vocabulary + "'" + standardPrefixes() + " " + attributes + ">" + body + "</" + root + ">";
}

// Both write into the application that model.loadComponents(tempDirectory) loads, and return their directory.
function writeComponent(name, body) {
    return files.GetParentFolderName(writeFile("application/components/" + name + "/model.cmp",
        compiledFileXml("component", namespaces.cmp, name, "", body)));
}

function writeTheme(format, name, body) {
    return files.GetParentFolderName(writeFile("application/themes/" + format + "/" + name + "/theme.xml",
        compiledFileXml("theme", namespaces.thm, name, "format='" + format + "'", body)));
}

function loadDocument(model, name, text) {
    var document = model.docManager.getNewDocument();
    equal(document.load(writeFile(name, text)), 1);
    return document;
}

// The member names of a map, separated by blanks.
function namesOf(map) {
    var names = [];
    for (var name in map) names.push(name);
    return names.join(" ");
}
