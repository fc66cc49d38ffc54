import QtQuick 2.15
import QtQuick.Controls 2.15

// A machine's picture beside its name (when given), a tag per laser source
// and one more tag (the table size, when given).
Row {
    id: root
    property string title: ""
    property string image: ""
    property var laserTypes: []
    property var laserPowers: []
    property string extraTag: ""
    property real imageWidth: 48
    property real imageHeight: 40
    spacing: 6
    Image {
        id: picture
        objectName: "machinePicture"
        width: root.imageWidth
        height: root.imageHeight
        fillMode: Image.PreserveAspectFit
        source: root.image
        asynchronous: true
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            visible: root.title !== ""
            text: root.title
            font.bold: true
        }
        PowerTagList {
            objectName: "powerTags"
            types: root.laserTypes
            powers: root.laserPowers
        }
        Label {
            objectName: "extraTag"
            visible: root.extraTag !== ""
            text: root.extraTag
        }
    }
}
