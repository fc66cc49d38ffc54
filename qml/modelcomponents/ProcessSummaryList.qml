import QtQuick 2.15
import XmlModel 1.0

// The processes of a process-list XML side by side, one summary each.
ListView {
    id: summaries
    property string _xml: ""
    property int copies: 1
    property var itemModel: null
    property bool constrainToMaxWidth: false
    property real maxWidth: 600
    // Each summary's texts wrap at its share of maxWidth (at least 120 px).
    property bool wrapToShare: false
    // The blank margins before and after the summaries. Summaries wrapped to
    // their share fit in maxWidth without them: a list that holds no more
    // than its margins beyond its width has nothing to scroll.
    readonly property real margins: 20
    readonly property real shareWidth: wrapToShare && count > 0
                                       ? Math.max(120, Math.floor((maxWidth - spacing * (count - 1)) / count) - 1) : -1
    readonly property bool galvo: typeof machs !== "undefined" && machs.activeMachine
                                  && machs.activeMachine.supportsHatchingProcesses === true
    readonly property bool showFullHatchSummary: count === 1 && galvo
    readonly property bool cameraEnabled: typeof machs !== "undefined" && machs.activeMachine
                                          && machs.activeMachine.camEnabled === true

    orientation: ListView.Horizontal
    spacing: 10
    interactive: false
    width: constrainToMaxWidth ? Math.min(maxWidth, contentWidth) : contentWidth
    height: 60
    header: Item { width: summaries.margins / 2; height: 1 }
    footer: Item { width: summaries.margins / 2; height: 1 }
    model: XmlModelReadOnly {
        id: processes
        listTag: "list"
        elementTag: "process"
        xmlRoles: ["processName", "processType", "timeEstimation", "laserType", "rasterResolution", "rasterSpeed",
                   "rasterPower", "rasterFreq", "rasterPulse", "vectorSpeed", "vectorPower", "vectorFreq",
                   "vectorPulse", "hatches", "registration"]
        xml: summaries._xml
    }
    delegate: ProcessSummary {
        objectName: "processSummary"
        processName: _processName_ || ""
        processType: Number(_processType_ || 0)
        laserType: Number(_laserType_ || 0)
        speed: processType === 1 ? (_rasterSpeed_ || "") : (_vectorSpeed_ || "")
        power: processType === 1 ? (_rasterPower_ || "") : (_vectorPower_ || "")
        frequency: processType === 1 ? (_rasterFreq_ || "") : (_vectorFreq_ || "")
        hatches: _hatches_ || ""
        registration: String(_registration_) === "1" && summaries.cameraEnabled
        copies: summaries.copies
        fullWidth: summaries.showFullHatchSummary
        textWidth: summaries.shareWidth
    }
}
