import QtQuick 2.15

// Links a row's on/off state to a model field stored as 0 or 1.
ListItemLinkBase {
    id: root
    signal propertyRowCheckedUpdated()

    onTrackedValueChanged: if (propertyRow && propertyRow.checked !== Boolean(Number(trackedValue)))
                               propertyRow.checked = Boolean(Number(trackedValue))
    Component.onCompleted: trackedValueChanged()
    Connections {
        target: root.propertyRow
        ignoreUnknownSignals: true
        function onCheckedChanged() {
            if (root.propertyRow.checked !== Boolean(Number(root.trackedValue))
                    && root.write(root.propertyRow.checked ? 1 : 0))
                root.propertyRowCheckedUpdated()
        }
    }
}
