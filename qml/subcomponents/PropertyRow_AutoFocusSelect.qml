import QtQuick 2.15

// A row with the auto focus choice (a drop-down or an on/off switch, by
// machine).
PropertyRow_Template {
    id: root
    property alias autoFocusOn: select.autoFocusOn
    property alias autoFocusType: select.autoFocusType
    readonly property alias showDropdown: select.showDropdown
    readonly property real naturalChildWidth: select.implicitItemWidth
    property alias select: select

    showBorder: false

    AutoFocusSelect {
        id: select
        objectName: "autoFocusSelect"
        anchors.verticalCenter: parent.verticalCenter
        width: showDropdown ? parent.width : implicitItemWidth
        height: showDropdown ? parent.height : implicitItemHeight
        showBorderForDropdown: true
        HighlightFrame {
            connectedItem: select.showDropdown ? null : select.item
            fillItem: select
        }
    }
}
