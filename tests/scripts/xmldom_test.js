// Every member of the DOM that is implemented, called by name.

function parse(xml) {
    var dom = new ActiveXObject("Msxml2.DOMDocument.4.0");
    equal(dom.loadXML(xml), true);
    return dom;
}

function names(list) {
    var all = items(list);
    for (var i = 0; i < all.length; i++) all[i] = all[i].nodeName;
    return all.join(" ");
}

test("names, values and neighbours", function () {
    var dom = parse("<!DOCTYPE p:a><p:a xmlns:p='urn:p' k='v'>one<![CDATA[two]]><!--c--><?pi data?></p:a>");
    var root = dom.documentElement;
    equal([root.nodeName, root.tagName, root.baseName, root.prefix, root.namespaceURI].join(), "p:a,p:a,a,p,urn:p");
    equal([root.nodeType, root.nodeTypeString, root.text, root.hasChildNodes()].join(), "1,element,onetwo,true");
    equal(root.nodeValue, null);
    equal(dom.doctype.name, "p:a");
    equal(root.firstChild.nextSibling.data, "two");
    equal(root.lastChild.previousSibling.nodeValue, "c");
    equal(root.lastChild.target + root.lastChild.data, "pidata");
    equal(root.firstChild.parentNode, root);
    equal(root.ownerDocument, dom);
    equal(root.nextSibling, null);
});

test("namespace declarations", function () {
    function parts(node) { return [node.nodeName, node.prefix, node.baseName, node.namespaceURI, node.text].join(); }
    var dom = parse("<a ns:b='b attr' d='d attr' xmlns:ns='nshref'><e xmlns='nshref'/></a>");
    var all = items(dom.documentElement.attributes);
    for (var i = 0; i < all.length; i++) all[i] = parts(all[i]);
    equal(all.join(" "), "ns:b,ns,b,nshref,b attr d,,d,,d attr xmlns:ns,xmlns,ns,,nshref");
    var inner = dom.documentElement.firstChild;
    equal(parts(inner.attributes.item(0)), "xmlns,xmlns,,,nshref");

    var made = dom.createNode(2, "xmlns:c", "http://www.w3.org/2000/xmlns/");
    made.value = "urn:c";
    inner.setAttributeNode(made);
    equal(parts(inner.getAttributeNode("xmlns:c")), "xmlns:c,xmlns,c,,urn:c");
    inner.appendChild(dom.createNode(1, "c:f", "urn:c"));
    equal(inner.xml, '<e xmlns="nshref" xmlns:c="urn:c"><c:f/></e>');
});

test("lists", function () {
    var root = parse("<a x='1' y='2'><b/><c><b/></c></a>").documentElement;
    var children = root.childNodes;
    equal(children.length, 2);
    equal(children.item(1), children(1));
    equal(children[1], root.lastChild);
    equal(children.nextNode().nodeName, "b");
    children.reset();
    equal(children.nextNode().nodeName, "b");
    equal(names(children), "b c");
    equal(names(root.getElementsByTagName("b")), "b b");
    equal(names(root.ownerDocument.getElementsByTagName("*")), "a b c b");

    var map = root.attributes;
    equal(map.length + map.item(1).name + map.nextNode().value, "2y1");
    map.reset();
    equal(map.getNamedItem("y"), map.getQualifiedItem("y", ""));
    map.setNamedItem(root.ownerDocument.createAttribute("z"));
    equal(names(map), "x y z");
    equal(map.removeNamedItem("x").name + map.removeQualifiedItem("y", "").name, "xy");
    equal(names(map), "z");
});

test("an enumerator goes on after its node is removed", function () {
    var root = parse("<a><b/><c/><d/></a>").documentElement;
    for (var each = new Enumerator(root.childNodes); !each.atEnd(); each.moveNext()) root.removeChild(each.item());
    equal(root.xml, "<a/>");
});

test("building a document", function () {
    var dom = new ActiveXObject("Msxml2.DOMDocument.4.0");
    dom.documentElement = dom.createElement("a");
    dom.insertBefore(dom.createProcessingInstruction("xml", "version='1.0'"), dom.firstChild);
    var root = dom.documentElement;
    var fragment = dom.createDocumentFragment();
    fragment.appendChild(dom.createTextNode("t"));
    fragment.appendChild(dom.createComment("c"));
    root.insertBefore(fragment, null);
    root.replaceChild(dom.createCDATASection("d"), root.lastChild);
    root.appendChild(dom.createNode("element", "p:b", "urn:p")).text = "x";
    root.appendChild(root.lastChild.cloneNode(true)).firstChild.nodeValue = 7;
    root.removeChild(root.firstChild);
    equal(dom.xml, '<?xml version="1.0"?>\r\n<a><![CDATA[d]]>' +
        '<p:b xmlns:p="urn:p">x</p:b><p:b xmlns:p="urn:p">7</p:b></a>\r\n');
});

test("attributes", function () {
    var root = parse("<a old='1'/>").documentElement;
    var now = 1767225600123;
    root.setAttribute("at", now);
    equal(root.getAttribute("at"), "1767225600123");
    var made = root.ownerDocument.createNode(2, "made", "");
    made.value = "m";
    equal(root.setAttributeNode(made), null);
    root.removeAttributeNode(root.getAttributeNode("at"));
    root.removeAttribute("old");
    equal(root.getAttribute("old"), null);
    equal(root.xml, '<a made="m"/>');
});

test("character data", function () {
    var root = parse("<a>x</a>").documentElement;
    var text = root.firstChild;
    text.data = "bd";
    text.appendData("ef");
    text.insertData(0, "a");
    text.replaceData(2, 0, "c");
    text.deleteData(5, 9);
    equal(text.length + text.substringData(1, 3), "5bcd");
    equal(text.splitText(2).data, "cde");
    root.normalize();
    equal(root.lastChild.data, "abcde");
});

test("selection", function () {
    var dom = parse("<a xmlns='urn:p'><b/><c/></a>");
    dom.setProperty("SelectionLanguage", "XPath");
    dom.setProperty("SelectionNamespaces", "xmlns:p='urn:p'");
    equal(dom.getProperty("SelectionNamespaces"), "xmlns:p='urn:p'");
    equal(names(dom.selectNodes("/p:a/*")), "b c");
    equal(dom.selectSingleNode("//p:c"), dom.documentElement.lastChild);
    equal(dom.selectSingleNode("//c"), null);
    fails(0x80004005, function () { dom.selectNodes("//q:c"); });
});

test("loading and saving", function () {
    var dom = new ActiveXObject("Msxml2.DOMDocument.4.0");
    dom.async = dom.validateOnParse = dom.resolveExternals = false;
    dom.preserveWhiteSpace = true;
    equal([dom.async, dom.validateOnParse, dom.resolveExternals, dom.preserveWhiteSpace].join(), "false,false,false,true");
    var path = writeFile("a.xml", "<a>\n <b></a>");
    equal(dom.load(path), false);
    var error = dom.parseError;
    equal([error.errorCode < 0, error.line, error.linepos, error.filepos, error.srcText, error.url].join(),
        "true,2,8,11, <b></a>," + path);
    equal(error.reason, "End tag 'a' does not match the start tag 'b'.");

    var foreign = new ActiveXObject("Msxml2.DOMDocument.6.0");
    foreign.loadXML("<f/>");
    equal(dom.load(foreign) && dom.documentElement.xml, "<f/>");

    parse("<c/>").save(path);
    equal(dom.load(path), true);
    equal([dom.documentElement.xml, dom.url, dom.readyState].join(), "<c/>," + path + ",4");
});
