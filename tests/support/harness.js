// Runs one test script: cscript harness.js <script>
// cscript exits with 0 even after an exception, so the last line printed is the verdict.

var files = new ActiveXObject("Scripting.FileSystemObject");
var scriptDirectory = files.GetParentFolderName(files.GetAbsolutePathName(WScript.Arguments(0)));
// Fresh for each script, and removed afterwards.
var tempDirectory = files.BuildPath(files.GetSpecialFolder(2).Path,
    "script" + new Date().getTime() + "-" + files.GetBaseName(WScript.Arguments(0)));
var passed = 0;
var failed = 0;

function readFile(path) {
    var stream = files.OpenTextFile(path, 1);
    var text = stream.ReadAll();
    stream.Close();
    return text;
}

function makeDirectory(path) {
    if (files.FolderExists(path)) return;
    makeDirectory(files.GetParentFolderName(path));
    files.CreateFolder(path);
}

// Writes a file under tempDirectory and returns its path.
function writeFile(name, text) {
    var path = files.BuildPath(tempDirectory, name.replace(/\//g, "\\"));
    makeDirectory(files.GetParentFolderName(path));
    var stream = files.CreateTextFile(path, true);
    stream.Write(text);
    stream.Close();
    return path;
}

function describe(error) {
    return (error.message || error) + (error.number ? " (0x" + (error.number >>> 0).toString(16) + ")" : "");
}

function test(name, body) {
    try {
        body();
        passed++;
    } catch (error) {
        failed++;
        WScript.Echo("[  FAILED  ] " + name + ": " + describe(error));
    }
}

function equal(actual, expected) {
    if (actual !== expected) throw new Error("expected <" + expected + "> but got <" + actual + ">");
}

function fails(hresult, body) {
    try {
        body();
    } catch (error) {
        return equal((error.number >>> 0).toString(16), hresult.toString(16));
    }
    throw new Error("expected the failure 0x" + hresult.toString(16));
}

// The items of a COM collection, as an array.
function items(collection) {
    var all = [];
    for (var each = new Enumerator(collection); !each.atEnd(); each.moveNext()) all.push(each.item());
    return all;
}

makeDirectory(tempDirectory);
try {
    eval(readFile(WScript.Arguments(0)));
} catch (error) {
    failed++;
    WScript.Echo("[  FAILED  ] outside any test: " + describe(error));
}
files.DeleteFolder(tempDirectory, true);
if (failed === 0) WScript.Echo("[  PASSED  ] " + passed + " tests.");
WScript.Quit(failed === 0 ? 0 : 1);
