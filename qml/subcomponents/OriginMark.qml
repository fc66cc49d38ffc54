import QtQuick 2.15
import QtQuick.Controls 2.15

// One radio mark of the origin selector.
AbstractButton {
    id: root
    checkable: true
    autoExclusive: true
    width: 7
    height: 7
    contentItem: Item {}
    background: Rectangle {
        anchors.centerIn: parent
        width: root.width - 2
        height: root.height - 2
        color: root.checked ? colors.gray : "white"
        border.width: root.checked ? 1 : 2
        border.color: root.checked ? colors.lightGray : "white"
    }
    onClicked: checked = true
}
