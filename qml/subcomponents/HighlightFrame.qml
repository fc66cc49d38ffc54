import QtQuick 2.15

// The focus frame drawn just inside a control while it has the active focus.
Rectangle {
    id: root
    property Item connectedItem: parent
    property Item fillItem: connectedItem
    property real margins: 2
    property bool show: false
    readonly property bool childHasFocus: connectedItem ? connectedItem.activeFocus : false

    anchors.fill: fillItem
    anchors.margins: margins
    color: "transparent"
    radius: 5
    border.width: 1
    border.color: colors.orange
    visible: show || childHasFocus
}
