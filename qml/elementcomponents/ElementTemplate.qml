import QtQuick 2.15

// The base of the element components: follows the hosting cell's selection
// and clicks.
FocusScope {
    id: root
    property bool connectSignals: true
    readonly property var element_: parent && parent.parent && parent.parent.parent ? parent.parent.parent : null
    signal selected()
    signal clicked()

    anchors.fill: parent
    onSelected: forceActiveFocus()
    Component.onCompleted: {
        if (connectSignals && element_ && element_.elementSelected) {
            element_.elementSelected.connect(selected)
            element_.elementClicked.connect(clicked)
        }
    }
}
