import QtQuick 2.15
import QtQuick.Controls 2.15

// A row of exclusive choice buttons, wrapped to the width it is given;
// entries marked isOther go into the "Other" drop-down.
Flow {
    id: selection
    width: parent ? parent.width : implicitWidth
    property var model: []
    readonly property bool hasItems: model.length > 0
    property string otherButtonText: qsTr("Other")
    property bool itemIsSelected: false
    property var defaultItemValue
    property var selectedItemValue: defaultItemValue
    readonly property var mainEntries: model.filter(function (e) { return !e.isOther })
    readonly property var otherEntries: model.filter(function (e) { return e.isOther })
    signal defaultItemSelected()
    signal itemSelected(var value)

    spacing: 4

    function select(value) {
        selectedItemValue = value
        itemIsSelected = true
        itemSelected(value)
    }
    function selectDefaultItem() {
        selectedItemValue = defaultItemValue
        itemIsSelected = false
        otherButton.text = otherButtonText + " ▼"
        defaultItemSelected()
    }
    function clear() {
        for (var i = 0; i < buttons.count; ++i)
            buttons.itemAt(i).checked = false
        selectDefaultItem()
    }
    function selectMainButtonAtIndex(index) {
        var button = buttons.itemAt(index)
        if (!button)
            return
        button.checked = true
        button.clicked()
    }
    onModelChanged: selectDefaultItem()

    ButtonGroup { id: group; exclusive: true }
    Repeater {
        id: buttons
        model: selection.mainEntries
        Button {
            objectName: selection.objectName + "_" + modelData.value
            checkable: true
            text: modelData.displayText
            ButtonGroup.group: group
            onClicked: checked ? selection.select(modelData.value) : selection.selectDefaultItem()
        }
    }
    Button {
        id: otherButton
        objectName: selection.objectName + "_other"
        visible: selection.otherEntries.length > 0
        text: selection.otherButtonText + " ▼"
        onClicked: otherMenu.open()
        Menu {
            id: otherMenu
            Repeater {
                model: selection.otherEntries
                MenuItem {
                    objectName: selection.objectName + "_" + modelData.value
                    text: modelData.displayText
                    onTriggered: {
                        for (var i = 0; i < buttons.count; ++i)
                            buttons.itemAt(i).checked = false
                        otherButton.text = modelData.displayText + " ▼"
                        selection.select(modelData.value)
                    }
                }
            }
        }
    }
}
