test("a host can make an empty object set", function () {
    var set = new ActiveXObject("Vantrel.ObjectSet");
    equal(set.Count, 0);
    equal(items(set).length, 0);
    fails(0x80004005, function () { return set.Item(0); });
});
