import QtQuick 2.15

// Values read from the model follow its updates of this row (revision).
BasicListItem {
    id: settings
    readonly property bool autoFocus: model ? (revision, String(model.dataAtIndex(listIndex, "Global_autoFocus")) === "1") : false
    colorSettings: model ? (revision, String(model.dataAtIndex(listIndex, "ProcessSettings"))) : ""
    showImage: false
    tableRow3: qsTr("Auto Focus")
    tableValue3: autoFocus ? qsTr("Enabled") : qsTr("Disabled")
    tableRowEnabled3: autoFocus
    Image {
        objectName: "defaultSettingsIcon"
        visible: typeof machs !== "undefined" && machs.activeMachine && model
                 && machs.activeMachine.defaultJobSettingsId === (settings.revision, Number(model.dataAtIndex(listIndex, "ID")))
        source: "qrc:/images/DefaultSettings_BlueGreen.svg"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        width: 20; height: 20
    }
    ProcessSummaryList {
        _xml: settings.colorSettings
        itemModel: settings.model
        copies: Math.max(1, Number(settings.model ? (settings.revision, settings.model.dataAtIndex(settings.listIndex, "Global_copies")) : 1) || 1)
    }
}
