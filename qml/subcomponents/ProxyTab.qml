import QtQuick 2.15
import ProxyTabBase 1.0
import "qrc:/main/_globals.js" as Global

// A tab of the program's tab bars; the owning bar sets isSelected.
ProxyTabBase {
    id: root
    property real pointSize: Global.fontSizeHeader
    property color selectedColor: colors.talvexBlue
    property color unselectedColorNoMouse: colors.lightLightGray
    property color unselectedColorWithMouse: colors.lightGray
    property color selectedTextColor: colors.white
    property color unselectedTextColor: colors.talvexBlue
    property real contentsSpacing: 5
    property list<Item> contentsBefore
    property list<Item> contentsAfter
    signal clicked()

    isFirstTab: tabIndex === 0
    backgroundColor: isSelected ? selectedColor : (area.containsMouse ? unselectedColorWithMouse : unselectedColorNoMouse)
    implicitWidth: content.implicitWidth + 2 * hMargins
    implicitHeight: content.implicitHeight + 2 * vMargins

    Row {
        id: content
        spacing: root.contentsSpacing
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (root.flipHorizontally ? 1 : -1) * root.hMargins / 4
        children: Array.prototype.concat(Array.from(root.contentsBefore), [label], Array.from(root.contentsAfter))
        TalvexText {
            id: label
            text: root.text
            pointSize: root.pointSize
            color: root.isSelected ? root.selectedTextColor : root.unselectedTextColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.rightMargin: root.hMargins / 2
        anchors.leftMargin: root.isFirstTab ? 0 : root.hMargins / 2
        visible: !root.isSelected
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { root.forceActiveFocus(); root.clicked() }
    }
}
