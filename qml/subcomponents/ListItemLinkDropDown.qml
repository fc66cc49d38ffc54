import QtQuick 2.15

// Links a row's current index to a model field, through optional
// conversions between index and stored value.
ListItemLinkBase {
    id: root
    property var conversionToIndex: null
    property var conversionFromIndex: null
    signal propertyRowCurrentIndexUpdated()

    onTrackedValueChanged: {
        if (!propertyRow)
            return
        var index = conversionToIndex ? conversionToIndex(trackedValue) : Number(trackedValue)
        if (propertyRow.currentIndex !== index)
            propertyRow.currentIndex = index
    }
    Component.onCompleted: trackedValueChanged()
    Connections {
        target: root.propertyRow
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() {
            var index = root.propertyRow.currentIndex
            var value = root.conversionFromIndex ? root.conversionFromIndex(index) : index
            if (value === undefined || Number(value) === Number(root.trackedValue))
                return
            if (root.write(Number(value)))
                root.propertyRowCurrentIndexUpdated()
        }
    }
}
