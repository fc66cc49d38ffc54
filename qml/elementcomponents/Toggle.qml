import QtQuick 2.15
import "qrc:/main/_globals.js" as Global
import "qrc:/subcomponents"

// An on/off cell: a click, Up or Down inverts the value.
ElementTemplate {
    id: root
    property bool value: false
    property string onString: qsTr("On")
    property string offString: qsTr("Off")

    onClicked: value = !value
    Keys.onUpPressed: value = !value
    Keys.onDownPressed: value = !value

    TalvexText {
        anchors.centerIn: parent
        text: root.value ? root.onString : root.offString
        color: colors.talvexBlue
        pointSize: Global.fontSizeSmall
    }
}
