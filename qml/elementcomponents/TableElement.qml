import QtQuick 2.15
import "qrc:/main/_globals.js" as Global
import "qrc:/subcomponents"

// A cell of a settings table hosting one element component.
Rectangle {
    id: root
    property Component childItem: null
    property color textColor: colors.talvexBlue
    property color borderColor: colors.talvexBlue
    property color backColor: enabled ? "white" : colors.lightLightGray
    property string onString: qsTr("On")
    property string offString: qsTr("Off")
    readonly property alias element: loader.item
    signal elementSelected()
    signal elementClicked()

    width: 100
    height: 10
    enabled: width > 0
    color: backColor
    border.color: borderColor

    FocusScope {
        id: scope
        anchors.fill: parent
        onActiveFocusChanged: if (activeFocus) root.elementSelected()
        Loader {
            id: loader
            anchors.fill: parent
            sourceComponent: root.childItem
            focus: true
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: "transparent"
        border.color: colors.orange
        visible: scope.activeFocus
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.elementSelected()
            root.elementClicked()
        }
    }
}
