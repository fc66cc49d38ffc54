import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The editable hatch list of a hatch process. The model is the hatch list
// model of the list models (patterns as attribute maps); a hatch process
// always keeps at least one pattern.
ColumnLayout {
    id: list
    property string hatchXml: "<list></list>"
    property string updatedXml: ""
    property var hatchModel
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int currentLaserType: 0
    property bool nextUpdateForced: false
    signal hatchingPatternAdded()
    signal xmlUpdated(bool forced)

    function forceUpdateHatchingXml(xml) {
        if (!hatchModel || xml === hatchModel.xml())
            return
        nextUpdateForced = true
        hatchModel.loadXml(xml === "" ? "<list></list>" : xml)
        publish()
    }
    function publish() {
        updatedXml = hatchModel.xml()
        xmlUpdated(nextUpdateForced)
        nextUpdateForced = false
    }
    function addPattern() {
        if (!hatchModel)
            return
        if (hatchModel.count === 0)
            hatchModel.appendHatchingPattern()
        else
            hatchModel.appendHatchingPatternFromExisting()
        hatchingPatternAdded()
        publish()
        view.positionViewAtEnd()
    }

    Component.onCompleted: if (hatchModel) forceUpdateHatchingXml(hatchXml)

    Timer {
        id: ensureOne
        interval: 0
        onTriggered: if (list.hatchModel && list.hatchModel.count === 0) {
            list.nextUpdateForced = true
            list.addPattern()
        }
    }
    Connections {
        target: list.hatchModel
        ignoreUnknownSignals: true
        function onCountChanged() { ensureOne.restart() }
    }

    ListView {
        id: view
        objectName: "hatchView"
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: list.hatchModel ? list.hatchModel.count : 0
        delegate: HatchingListDelegate {
            hatchModel: list.hatchModel
            index: model.index
            count: view.count
            pattern: list.hatchModel.pattern(model.index)
            onEdited: {
                list.hatchModel.setPatternValue(model.index, role, value)
                list.publish()
            }
        }
    }
    Button {
        objectName: "addButton"
        text: qsTr("Add Hatching")
        onClicked: list.addPattern()
    }
}
