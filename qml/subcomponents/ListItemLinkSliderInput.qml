import QtQuick 2.15

// Links a slider row's value to a model field.
ListItemLinkBase {
    id: root
    signal propertyRowValueUpdated()

    onTrackedValueChanged: if (propertyRow && trackedValue !== undefined && Number(trackedValue) !== propertyRow.value)
                               propertyRow.setValue(Number(trackedValue))
    Component.onCompleted: trackedValueChanged()
    Connections {
        target: root.propertyRow
        ignoreUnknownSignals: true
        function onValueChanged() {
            if (root.propertyRow.value !== Number(root.trackedValue) && root.write(root.propertyRow.value))
                root.propertyRowValueUpdated()
        }
    }
}
