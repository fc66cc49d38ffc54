import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// A radio button with a round indicator.
RadioButton {
    id: root
    height: 16
    padding: 0
    spacing: 3
    indicator: Rectangle {
        width: 12
        height: 12
        radius: 6
        y: (root.height - height) / 2
        border.color: root.enabled ? "black" : colors.gray
        color: root.enabled ? "white" : colors.lightLightGray
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3.5
            radius: width / 2
            visible: root.checked
            color: parent.border.color
        }
    }
    contentItem: TalvexText {
        leftPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        text: root.text
        pointSize: Global.fontSizeField
    }
}
