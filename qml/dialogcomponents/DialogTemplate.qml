import QtQuick 2.15

// The root of every dialog file: the properties and signals through which
// a dialog and the dialog frame work together.
Item {
    id: root
    property string title: qsTr("Dialog Box")
    property string description: qsTr("Description")
    property int extraHeaderHeight: 0
    property string saveText: qsTr("Save")
    property string saveAsText: qsTr("Save As")
    property string printText: qsTr("Print")
    property string cancelText: qsTr("Cancel")
    property string removeText: qsTr("Delete")
    property string previousText: qsTr("Back")
    property string nextText: qsTr("Next")
    property bool showBackground: true
    property bool saveEnable: true
    property bool printEnable: true
    property bool printLoading: true
    property bool previousButtonEnabled: true
    property bool nextButtonEnabled: true
    property bool saveButtonEnabled: true
    property bool closeAfterSave: true
    property bool preventEscape: false
    property bool fillParent: false
    property bool allowSizeAnimation: true
    property int dialogWidth: 400
    property int dialogHeight: 500
    property real buttonRowSize: 0
    property int descriptionWidth: 0
    property int frameX: 0
    property int frameY: 0

    signal requestUpdate()
    signal requestRemove()
    signal requestSave()
    signal requestDelayedSave()
    signal requestClose()
    signal performSaveAs()

    anchors.fill: parent
    clip: true

    onRequestDelayedSave: delayedSave.start()

    Timer {
        id: delayedSave
        interval: 0
        repeat: false
        onTriggered: root.requestSave()
    }
}
