import QtQuick 2.15
import XmlModel 1.0
import "qrc:/hatching"

// One process: its name, kind and laser settings, or "Process is Empty".
Column {
    id: summary
    property string processName: ""
    property int processType: 0
    property int laserType: 0
    property string speed: ""
    property string power: ""
    property string frequency: ""
    property string hatches: ""
    property bool registration: false
    property int copies: 1
    property bool fullWidth: false
    property bool isEmpty: false
    readonly property string kindText: processType === 1 ? qsTr("Engrave")
                                     : processType === 2 ? qsTr("Vector")
                                     : processType === 4 ? qsTr("Hatch") : qsTr("Off")
    spacing: 2
    Text { objectName: "processName"; text: summary.processName; font.bold: true }
    Text { visible: summary.isEmpty; text: qsTr("Process is Empty"); font.italic: true }
    Text { objectName: "processKind"; text: summary.kindText }
    Text {
        visible: summary.processType === 1 || summary.processType === 2
        text: qsTr("Speed") + ": " + summary.speed + "  " + qsTr("Power") + ": " + summary.power
              + (summary.frequency !== "" ? "  " + qsTr("Freq") + ": " + summary.frequency : "")
    }
    Text {
        objectName: "hatchCount"
        visible: summary.processType === 4
        text: hatchModel.count === 1 ? qsTr("%1 hatch").arg(hatchModel.count) : qsTr("%1 hatches").arg(hatchModel.count)
        XmlModelHatching { id: hatchModel; xml: summary.hatches }
    }
    HorizontalHatchList {
        objectName: "hatchSummary"
        visible: summary.processType === 4
        width: summary.width > 0 ? summary.width : 260
        hatchXml: summary.processType === 4 ? summary.hatches : ""
    }
    Image {
        visible: summary.registration
        source: "qrc:/images/Insert_Position_Down_Arrow.svg"
        width: 16; height: 16
    }
}
