import QtQuick 2.15

// The focus highlight drawn around a control.
Rectangle {
    property real margin: 2
    anchors.fill: parent
    anchors.margins: -margin
    color: "transparent"
    radius: 6
    border.width: 2
    border.color: colors.lightBlue
}
