import QtQuick 2.15

// Values read from the model follow its updates of this row (revision).
BasicListItem {
    id: material
    readonly property var laserMatch: colorSettings.match(/laserType="([0-9]+)"/)
    readonly property int laserType: laserMatch ? Number(laserMatch[1]) : -1
    // Taller where the summary shows a hatch process's patterns whole: as
    // tall as that summary needs, at least 100.
    height: summaries.showFullHatchSummary ? Math.max(100, Math.ceil(summaries.contentItem.childrenRect.height) + 6) : 75
    colorSettings: model ? (revision, String(model.dataAtIndex(listIndex, "ProcessSettings"))) : ""
    showImage: false
    knownLaserType: {
        if (typeof manager === "undefined" || laserType < 0)
            return ""
        if (manager.co2Int && laserType === manager.co2Int()) return manager.co2String()
        if (manager.fiberInt && laserType === manager.fiberInt()) return manager.fiberString()
        if (manager.blueInt && laserType === manager.blueInt()) return manager.blueString()
        return ""
    }
    Row {
        spacing: 10
        ProcessSummaryList {
            id: summaries
            _xml: material.colorSettings
            itemModel: material.model
            constrainToMaxWidth: true
            maxWidth: material.width / 2
        }
    Text {
        objectName: "notes"
        width: material.width / 3
        text: model ? (material.revision, String(model.dataAtIndex(listIndex, "Notes") || "")) : ""
        color: "gray"
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 3
    }
    }
    Image {
        objectName: "providedIcon"
        visible: model ? (material.revision, Number(model.dataAtIndex(listIndex, "TalvexProvided")) !== 0) : false
        source: "qrc:/images/Talvex_Blue.svg"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        width: 20; height: 20
    }
}
