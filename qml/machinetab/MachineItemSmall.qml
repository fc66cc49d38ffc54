import QtQuick 2.15
import QmlMachTypes 1.0

// A machine in small form: the model's picture beside the machine's name,
// its model and its connection text.
Row {
    id: root
    property string name: ""
    property string driver: ""
    property int type: QmlMachTypes.INVALID_MACHINE
    readonly property string image: typeof machs !== "undefined" && machs ? machs.imageFromType(type) : ""
    readonly property string typeText: type !== QmlMachTypes.INVALID_MACHINE && typeof machs !== "undefined" && machs
                                       ? machs.typeTextFromType(type) : ""
    spacing: 6
    Image {
        objectName: "machinePicture"
        width: 48
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(96, 80)
        source: root.image
        asynchronous: true
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text { objectName: "machineName"; text: root.name; font.bold: true }
        Text { objectName: "machineType"; visible: text !== ""; text: root.typeText; color: "#606060" }
        Text { objectName: "machineDriver"; text: root.driver; color: "#606060" }
    }
}
