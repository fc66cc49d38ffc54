import QtQuick 2.15
import XmlModel 1.0
import "qrc:/hatching"
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// One process: its name, kind and laser settings, or "Process is Empty".
Column {
    id: summary
    property string processName: ""
    property int processType: 0
    property int laserType: 0
    property string speed: ""
    property string power: ""
    property string frequency: ""
    property string hatches: ""
    property bool registration: false
    // The job's rotary attachment (-1 none, as RotaryDisabled): a chuck
    // limits a vector process's speed by the diameter of what it holds.
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int copies: 1
    property bool fullWidth: false
    property bool isEmpty: false
    // Where set, the texts wrap at this width instead of being cut.
    property real textWidth: -1
    // The rule by which the process takes the drawing's objects; with
    // allowQueryEdit a click on it asks for the query dialog.
    property alias queryXml: querySummary.queryXml
    property alias queryIsComplex: querySummary.queryIsComplex
    property alias showComplexQueries: querySummary.showComplexQueries
    property alias allowEverythingElse: querySummary.allowEverythingElse
    property bool allowQueryEdit: false
    signal requestQueryEdit()
    // The run time of the process on the active machine, as the estimator
    // stored it on the process row (processObject) for the page.
    property bool allowTimeEstimation: false
    property var processObject: null
    property int pageNumber: 0
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool showRunTime: allowTimeEstimation && processObject !== null && machine !== null
                                        && machine.allowsTimeEstimation === true
    property real timeEstimate: -1
    function updateTimeEstimate() {
        timeEstimate = showRunTime && processObject.hasValidTimeEstimation(pageNumber, machine.id)
                       ? processObject.getStoredTimeEstimation(pageNumber, machine.id) : -1
    }
    onShowRunTimeChanged: updateTimeEstimate()
    onProcessObjectChanged: updateTimeEstimate()
    onPageNumberChanged: updateTimeEstimate()
    Connections {
        target: summary.processObject
        ignoreUnknownSignals: true
        function onTimeEstimationChanged() { summary.updateTimeEstimate() }
    }
    // The frequency as the machine runs it: in hertz on the series that take
    // it so, as on the process's page, else on the 1 to 100 scale with "%".
    // An engraving has one only on a fiber laser.
    readonly property int driver: machine !== null ? machine.driver : -1
    readonly property var programManager: typeof manager !== "undefined" && manager ? manager : null
    readonly property int fiberLaser: programManager && programManager.fiberInt ? programManager.fiberInt() : 1
    readonly property bool showFrequency: frequency !== ""
                                          && (processType === 2 || (processType === 1 && laserType === fiberLaser))
    readonly property real frequencyRun: Global.frequencyAsRun(
                                             Number(frequency),
                                             Global.defaultFrequency(programManager,
                                                                     processType === 1 ? "rasterFreq" : "vectorFreq",
                                                                     machine, processType))
    // On the percent scale within the machine's range, as on the process's
    // page: a whole number where the machine takes no fractions.
    readonly property real frequencyShown: {
        var most = machine !== null && typeof machine.maxFrequency === "function"
                   ? machine.maxFrequency(machine.type, machine.laserListText) : 100
        var f = Global.clamp(frequencyRun, 1, most)
        var decimals = machine === null || (machine.typeAcceptsDecimalFrequency
                                            && machine.typeAcceptsDecimalFrequency(machine.type))
        return decimals ? f : Math.round(f)
    }
    readonly property string frequencyText: isNaN(frequencyRun) ? frequency
                                            : Global.seriesRequiresFrequencyConvert(driver)
                                              ? String(Global.frequencyInHertz(frequencyRun, driver))
                                              : (frequencyShown === Number(frequency) ? frequency : String(frequencyShown)) + "%"
    // The speed as the machine runs it, as on the process's page: one
    // stored below the least the machine runs (or none) is run at the
    // default speed, and a vector process's at most at the chuck's limit.
    readonly property real leastSpeed: decimalSpeed ? 0.01 : 1
    readonly property real defaultSpeed: Global.defaultProcessValue(programManager,
                                                                    processType === 1 ? "rasterSpeed" : "vectorSpeed",
                                                                    machine, processType)
    readonly property int speedLimit: processType === 2 && machine !== null && typeof machine.maxRotarySpeed === "function"
                                      ? machine.maxRotarySpeed(machine.type, rotaryType, rotaryDiameter, laserType) : 100
    // A machine that takes whole numbers only runs a stored fraction rounded.
    readonly property bool decimalSpeed: machine !== null && machine.typeAcceptsDecimalSpeed
                                         && machine.typeAcceptsDecimalSpeed(machine.type)
    readonly property bool decimalPower: machine !== null && machine.typeAcceptsDecimalPower
                                         && machine.typeAcceptsDecimalPower(machine.type)
    readonly property string speedText: {
        var stored = Number(speed)
        var run = (String(speed) === "" || isNaN(stored) || stored < leastSpeed) && defaultSpeed >= leastSpeed
                  ? defaultSpeed : stored
        if (isNaN(run))
            return String(speed)
        if (run > speedLimit)
            return String(speedLimit)
        if (!decimalSpeed && machine !== null)
            run = Math.round(run)
        return run === stored ? String(speed) : String(run)
    }
    // A power stored below 0 (or none) is run at the default power, and one
    // above 100 % at 100 %, as on the process's page.
    readonly property real defaultPower: Global.defaultProcessValue(programManager,
                                                                    processType === 1 ? "rasterPower" : "vectorPower",
                                                                    machine, processType)
    readonly property string powerText: {
        var stored = Number(power)
        if ((String(power) === "" || isNaN(stored) || stored < 0) && defaultPower >= 0)
            return String(defaultPower)
        if (stored > 100)
            return "100"
        return !decimalPower && machine !== null && !isNaN(stored) && Math.round(stored) !== stored
               ? String(Math.round(stored)) : String(power)
    }
    readonly property string kindText: processType === 1 ? qsTr("Engrave")
                                     : processType === 2 ? qsTr("Vector")
                                     : processType === 4 ? qsTr("Hatch") : qsTr("Off")
    spacing: 2
    Text { objectName: "processName"; text: summary.processName; font.bold: true }
    Text { visible: summary.isEmpty; text: qsTr("Process is Empty"); font.italic: true }
    Text { objectName: "processKind"; text: summary.kindText }
    Item {
        objectName: "queryRow"
        visible: summary.queryXml !== ""
        width: querySummary.width
        height: querySummary.height
        MouseArea {
            objectName: "queryEditArea"
            anchors.fill: parent
            enabled: summary.allowQueryEdit
            cursorShape: summary.allowQueryEdit ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: summary.requestQueryEdit()
        }
        ProcessQuerySummary { id: querySummary; objectName: "querySummary"; maximumWidth: summary.textWidth }
    }
    Text {
        objectName: "speedPowerText"
        visible: summary.processType === 1 || summary.processType === 2
        width: summary.textWidth > 0 ? summary.textWidth : implicitWidth
        wrapMode: Text.Wrap
        text: qsTr("Speed") + ": " + summary.speedText + "  " + qsTr("Power") + ": " + summary.powerText
              + (summary.showFrequency ? "  " + qsTr("Freq") + ": " + summary.frequencyText : "")
    }
    Text {
        objectName: "runTime"
        visible: summary.showRunTime
        width: summary.textWidth > 0 ? summary.textWidth : implicitWidth
        wrapMode: Text.Wrap
        text: summary.timeEstimate < 0 ? qsTr("Calculating run time...")
              : qsTr("Run Time") + ": " + Global.readableTime(summary.timeEstimate)
                + (summary.copies > 1 ? " (x" + summary.copies + ")" : "")
    }
    Text {
        objectName: "hatchCount"
        visible: summary.processType === 4
        text: hatchModel.count === 1 ? qsTr("%1 hatch").arg(hatchModel.count) : qsTr("%1 hatches").arg(hatchModel.count)
        XmlModelHatching { id: hatchModel; xml: summary.hatches }
    }
    HorizontalHatchList {
        objectName: "hatchSummary"
        visible: summary.processType === 4
        width: summary.width > 0 ? summary.width : 260
        hatchXml: summary.processType === 4 ? summary.hatches : ""
    }
    Image {
        visible: summary.registration
        source: "qrc:/images/Insert_Position_Down_Arrow.svg"
        width: 16; height: 16
    }
}
