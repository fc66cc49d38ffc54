import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// A drop-down whose face is an image button: pressing the face reports the
// press, releasing it reports the release and opens or closes the list.
ComboSelect {
    id: root
    property alias source: face.source
    property alias sourceSize: face.sourceSize
    property alias fillMode: face.fillMode
    property alias horizontalAlignment: face.horizontalAlignment
    property alias verticalAlignment: face.verticalAlignment
    property alias text: face.text
    property alias textSize: face.textSize
    property alias textColor: face.textColor
    property alias verticalMargins: face.verticalMargins
    property alias face: face
    signal mousePressed()
    signal mouseReleased()

    hPadding: 0
    topPadding: 0
    bottomPadding: 0
    showIndicator: false
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    textSize: Global.fontSizeField
    textColor: colors.talvexBlue
    verticalMargins: 0

    contentItem: ImageButton {
        id: face
        objectName: "comboSelectButtonFace"
        enabled: root.enabled && !root.readOnly
    }
    Connections {
        target: face.mouseArea
        function onPressed() { root.mousePressed() }
        function onReleased() {
            root.mouseReleased()
            root.forceActiveFocus()
            if (root.popup.visible)
                root.popup.close()
            else
                root.popup.open()
        }
    }
}
