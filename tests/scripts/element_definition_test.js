eval(readFile(scriptDirectory + "\\..\\support\\host.js"));

var everyKindOfPart =
    "<complexType name='list' model='sequence'><element name='d' maxOccurs='2'/></complexType>" +
    "<elementDefinition name='d' label='D' maxOccurs='3' medias='web'>" +
    "  <attribute name='zone' kind='enum'><option value='v' key='k'/></attribute>" +
    "  <type value='page'/>" +
    "  <render format='HTML' file='index'><xsl:flow name='main'/><preferredPage name='home'/></render>" +
    "  <render format='HTML' name='print' extension='htm'/>" +
    "  <content basedOn='list'><implicit title='group'><intern elementType='text'/></implicit></content>" +
    "  <structContent><extern componentType='shop'/></structContent>" +
    "  <subForm name='advanced'/> <form name='main'/> <init name='first'/>" +
    "  <toc name='menu' title='Menu'><tocAttribute name='colour' value='red'/></toc>" +
    "  <action name='publish' code='run()'/>" +
    "  <wizard name='setup' priority='2'><param name='p' title='P'/><wizardScreen name='start'/></wizard>" +
    "  <resourceUse name='mailer' included='true'/>" +
    "  <adminPage label='Orders'/>" +
    "  <sqlQuery name='all' value='generic'><sqlQueryOverload database='db' value='special'/></sqlQuery>" +
    "  <destinationConfiguration media='web' scripts='php'/>" +
    "  <dbTablePusher table='orders'>" +
    "    <dbRowPusher select='row'><dbCellPusher column='id' select='@id'/></dbRowPusher>" +
    "  </dbTablePusher>" +
    "  <dbTableSpec name='orders' version='2'><dbColSpec name='id' type='int' key='true'/></dbTableSpec>" +
    "  <eventHandler event='onSave'>saved()</eventHandler>" +
    "</elementDefinition>" +
    "<elementDefinition name='heir' basedOn='d'/>";

function definitionTest(name, definitions, body) {
    modelTest(name, function (model) {
        writeComponent("a", everyKindOfPart);
        model.loadComponents(tempDirectory);
        for (var i = 0; i < definitions.length; i++) {
            body(model.getDefinitionByName(definitions[i], "urn:a"), model);
        }
    });
}

function only(collection) {
    equal(collection.Count, 1);
    return items(collection)[0];
}

definitionTest("a script reads every part that is inherited", ["d", "heir"], function (def, model) {
    equal(def.label, "D");
    equal(def.maxOccurs, 3);
    equal(def.get_mediasMask(), model.computeMediasMask("web"));
    equal(def.hasZone(), true);
    equal(only(def.types), "page");
    equal(only(only(def.attributes).options).getKeyOrValue(), "k");

    equal(def.contentModel.model, "sequence");
    equal(def.contentModel.elements.Item(0).maxOccurs, "2");
    equal(only(def.contentModel.elements.Item(1).elements).elementType, "text");
    equal(only(def.structModel.elements).componentType, "shop");

    equal(def.form.getAttribute("name"), "main");
    equal(only(def.subForms).element.getAttribute("name"), "advanced");
    equal(def.tocs.menu.title, "Menu");
    equal(def.getTocEntry("menu").blockAttributes.colour, "red");
    equal(only(def.actions).actionCode, "run()");
    equal(only(def.adminPages).label, "Orders");
    equal(def.serverResourcesUsed.mailer, true);
    equal(def.sqlQueries.all.getValue("db"), "special");
    equal(def.destinationConfigurations.web.scripts, "php");
    equal(only(def.dbRowPushers.orders).columns.id, "@id");
    equal(only(model.getEventHandlers(def, "onSave")), "saved()");
});

definitionTest("a script reads every part that is a definition's own", ["d"], function (def, model) {
    equal(def.getRender("HTML").flows.main.baseName, "flow");
    equal(only(def.getRender("HTML").pages), "home");
    equal(def.getSpecificRenders("HTML").print.extension, "htm");
    equal(only(def.inits).getAttribute("name"), "first");

    var wizard = only(def.wizards);
    equal(wizard.priority, 2);
    equal(wizard.parameters.p.title, "P");
    equal(wizard.screens.start.baseName, "wizardScreen");

    equal(def.dbTableSpecs.orders.versionString, "2");
    equal(def.dbTableSpecs.orders.columns.id.type, "int");
    equal(model.dbTableSpecs.orders.columns.id.key, true);
});
