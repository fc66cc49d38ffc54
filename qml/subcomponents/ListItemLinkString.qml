import QtQuick 2.15

// Links a row's text to a model field.
ListItemLinkBase {
    id: root
    signal propertyRowTextUpdated()

    onTrackedValueChanged: if (propertyRow && propertyRow.text !== trackedValue) propertyRow.text = trackedValue
    Component.onCompleted: trackedValueChanged()
    Connections {
        target: root.propertyRow
        ignoreUnknownSignals: true
        function onTextChanged() {
            if (root.propertyRow.text !== root.trackedValue && root.write(root.propertyRow.text))
                root.propertyRowTextUpdated()
        }
    }
}
