import QtQuick 2.15

// The rounded frame of value fields.
Rectangle {
    id: root
    property bool showBorder: true
    property bool childFocus: activeFocus
    readonly property color defaultColor: !showBorder ? "transparent" : (enabled ? "white" : colors.lightLightGray)
    readonly property color defaultBorderColor: !showBorder ? "transparent" : (enabled ? colors.talvexBlue : colors.gray)

    color: defaultColor
    border.color: defaultBorderColor
    border.width: 1
    radius: 5

    HighlightFrame {
        show: root.childFocus
    }
}
