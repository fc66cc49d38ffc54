import QtQuick 2.15

// Links a hatching list to the hatch text of a model row: a stored text
// that the list does not show is forced into it; every update of the list
// is written back (without a model update call, the list is the row's
// own view of it).
ListItemLinkBase {
    id: root
    property var hatchingList: parent
    signal hatchingListXmlUpdated()
    signal hatchingListXmlUpdatedForced()

    function showTracked() {
        if (!hatchingList || !hatchingList.hatchModel || trackedValue === undefined || trackedValue === null)
            return
        var text = String(trackedValue)
        if (text === String(hatchingList.hatchModel.xml) || text === hatchingList.updatedXml
                || hatchingList.xmlIsBeingForced)
            return
        hatchingList.forceUpdateHatchingXml(text)
    }

    onTrackedValueChanged: showTracked()
    Component.onCompleted: showTracked()
    Connections {
        target: root.hatchingList
        ignoreUnknownSignals: true
        function onXmlUpdated(forced) {
            if (!root.model || root.trackedValueName === "")
                return
            root.model.setDataAtIndex(root.listItemIndex, root.trackedValueName, root.hatchingList.updatedXml)
            if (forced)
                root.hatchingListXmlUpdatedForced()
            else
                root.hatchingListXmlUpdated()
        }
    }
}
