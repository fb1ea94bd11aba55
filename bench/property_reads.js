// cscript property_reads.js APPLICATION_DIRECTORY: prints the seconds that one read of a property takes.

var PASSES = 10000;
// Written out, so that the loop itself counts for little.
var READS_PER_PASS = 10;

function nothing() { return true; }

var model = new ActiveXObject("Vantrel.Model");
model.initialize({ createEventObject: function () { return {}; }, fireEvent: nothing }, {}, { dump: nothing });
model.loadComponents(WScript.Arguments(0), true);

var definition = model.getDefinitionByName("d0", "urn:derived");
var objects = {
    dictionary: new ActiveXObject("Scripting.Dictionary"),
    definition: definition,
    attribute: definition.getAttributeDefinition("basea0")
};

function time(owner, property) {
    var reads = new Array(READS_PER_PASS + 1).join("value = object." + property + ";");
    var loop = new Function("object", "var value; for (var i = 0; i < " + PASSES + "; i++) {" + reads + "}");
    if (typeof objects[owner][property] === "undefined") throw new Error("no property " + property);
    var start = new Date();
    loop(objects[owner]);
    WScript.Echo((new Date() - start) / 1000 / PASSES / READS_PER_PASS + " " + owner + "." + property);
}

time("dictionary", "Count");
time("definition", "label");
time("definition", "hasDate");
// One of the first members of its interface, and the last.
time("attribute", "kind");
time("attribute", "linkType");
model.destroy();
