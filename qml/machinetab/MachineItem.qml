import QtQuick 2.15
import QtQuick.Controls 2.15

// One row of the machine selector: picture, name, connection, laser tags,
// and the USB and camera state.
Rectangle {
    id: item
    property string title: ""
    property string bottomText: ""
    property string image: ""
    property string laserType1: ""
    property string laserPower1: ""
    property string laserType2: ""
    property string laserPower2: ""
    property bool showUsb: false
    property bool usbConnected: false
    property bool usbBusy: false
    property bool showCamera: false
    property bool cameraConnected: false
    property bool isHidFamily: false
    property bool selected: false
    signal clicked()

    readonly property string usbToolTip: qsTr("The USB cable is currently %1.")
                                         .arg(usbConnected ? qsTr("connected") : qsTr("disconnected"))
                                         + (usbConnected ? "" : "\n\n" + qsTr("Check the USB cable and the serial number."))
    readonly property string cameraToolTip: qsTr("The camera system is currently %1.")
                                            .arg(cameraConnected ? qsTr("connected") : qsTr("disconnected"))
                                            + (cameraConnected ? "" : "\n\n" + (isHidFamily
                                               ? qsTr("Check the Pexo ethernet cable and the serial number.")
                                               : qsTr("Check the ethernet cable or wifi settings.")))

    implicitHeight: 72
    color: selected ? "#dbe9f7" : "white"
    border.color: "#d0d0d0"

    MouseArea { anchors.fill: parent; onClicked: item.clicked() }

    Image {
        id: picture
        x: 4; width: 64; height: 56
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: item.image
        asynchronous: true
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text { text: item.title; font.bold: true }
        Text { text: item.bottomText; color: "#606060" }
        PowerTagList {
            objectName: "powerTags"
            types: [item.laserType1, item.laserType2]
            powers: [item.laserPower1, item.laserPower2]
        }
    }
    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        spacing: 4
        Text {
            objectName: "usbIcon"
            visible: item.showUsb
            text: item.usbBusy ? "USB…" : "USB"
            color: item.usbConnected ? "#1e8449" : "#a0a0a0"
            ToolTip.visible: usbArea.containsMouse
            ToolTip.text: item.usbToolTip
            MouseArea { id: usbArea; anchors.fill: parent; hoverEnabled: true }
        }
        Text {
            objectName: "cameraIcon"
            visible: item.showCamera
            text: "CAM"
            color: item.cameraConnected ? "#1e8449" : "#a0a0a0"
            ToolTip.visible: camArea.containsMouse
            ToolTip.text: item.cameraToolTip
            MouseArea { id: camArea; anchors.fill: parent; hoverEnabled: true }
        }
    }
}
