import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/subcomponents"
import "hatching.js" as Hatching
import "qrc:/main/_globals.js" as Global

// The fields of one hatch pattern. The owner binds the values and takes
// the edits from fieldEdited (role, value), already clamped.
GridLayout {
    id: item
    columns: 2
    property bool showAngle: true
    property int style: Hatching.sweepStyle
    property real spacing: 0.001
    property real angle: 0
    property int passes: 1
    property real speed: 50
    property real power: 50
    property real frequency: 50
    property int pulse: 0
    property bool showWaveform: false
    // The job's rotary attachment and laser, for the speed limit.
    property int rotaryType: -1
    property real rotaryDiameter: 0
    property int laserType: 0
    readonly property var machine: typeof machs !== "undefined" && machs && machs.activeMachine ? machs.activeMachine : null
    readonly property real maxSpeed: machine && typeof machine.maxRotarySpeedForHatch === "function"
                                     ? machine.maxRotarySpeedForHatch(machine.type, rotaryType, rotaryDiameter, laserType,
                                                                      style, angleAsRun)
                                     : 100
    // Lengths are shown in the operator's unit and kept in inches.
    readonly property real unitMultiply: typeof unitHandler !== "undefined" && unitHandler ? unitHandler.unitMultiply : 1
    // A stored spacing no field takes is shown as the machine hatches it;
    // it stays stored until the operator types another.
    readonly property real defaultSpacing: typeof manager !== "undefined" && manager && machine
                                           && manager.defaultValueForHatchSetting
                                           ? Number(manager.defaultValueForHatchSetting("spacing", machine.type)) : -1
    readonly property real spacingAsRun: Hatching.spacingAsRun(spacing, defaultSpacing)
    readonly property real angleAsRun: Hatching.angleAsRun(angle)
    readonly property bool outline: style === 0
    signal fieldEdited(string role, var value)

    // The texts the fields show of the stored values, in the operator's
    // unit and locale.
    function spacingText() { return (spacingAsRun * unitMultiply).toLocaleString(Qt.locale(), "f", 5) }
    function angleText() { return angleAsRun.toLocaleString(Qt.locale(), "f", 2) + " " + qsTr("deg.") }

    Label { text: qsTr("Style") }
    Button {
        objectName: "styleButton"
        icon.source: Hatching.stylePicture(item.style)
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: Hatching.styleName(item.style, qsTr)
        onClicked: item.fieldEdited("style", Hatching.nextStyle(item.style, true))
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: item.fieldEdited("style", Hatching.nextStyle(item.style, false))
        }
    }
    Label { text: qsTr("Spacing") }
    TextField {
        objectName: "spacingField"
        enabled: !item.outline
        text: item.spacingText()
        onEditingFinished: {
            // Only a changed text is taken: the shown one is the stored
            // spacing rounded to the field's decimals.
            if (text.trim() !== item.spacingText()) {
                var typed = text
                try { typed = Number.fromLocaleString(Qt.locale(), text.trim()) } catch (e) { }
                item.fieldEdited("spacing", Hatching.spacingFromText(typed, item.unitMultiply))
            }
            // The text follows the stored spacing and the unit again.
            text = Qt.binding(function() { return item.spacingText() })
        }
    }
    Label { text: qsTr("Angle"); visible: item.showAngle }
    TextField {
        objectName: "angleField"
        visible: item.showAngle
        enabled: !item.outline
        text: item.angleText()
        onEditingFinished: {
            if (text.trim() !== item.angleText()) {
                // Typed as it is shown: in the locale's form.
                var typed = text.replace(qsTr("deg."), "").trim()
                try { typed = Number.fromLocaleString(Qt.locale(), typed) } catch (e) { }
                item.fieldEdited("angle", Hatching.angleFromText(typed))
            }
            text = Qt.binding(function() { return item.angleText() })
        }
    }
    Label { text: qsTr("Passes") }
    TextField {
        objectName: "passesField"
        // A pattern is hatched at least once, whatever count is stored.
        function passesText() { return String(Math.max(1, item.passes)) }
        text: passesText()
        onEditingFinished: {
            if (text.trim() !== passesText()) {
                var typed = text.trim()
                try { typed = Number.fromLocaleString(Qt.locale(), typed) } catch (e) { }
                item.fieldEdited("passes", Hatching.passesFromText(typed))
            }
            text = Qt.binding(function() { return passesText() })
        }
    }
    // Speed, power, frequency and waveform in the widget library's editor,
    // the speed limited as the machine limits it for this pattern.
    SettingsViewBasicEditable {
        id: laserValues
        objectName: "hatchLaserValues"
        Layout.columnSpan: 2
        Layout.preferredWidth: 320
        property bool loading: false
        showWaveform: item.showWaveform
        maxSpeed: item.maxSpeed
        // A pattern's speed or power stored below the least the machine
        // runs (or none) is run at the default of a hatch, and shown so.
        defaultSpeed: Global.defaultProcessValue(typeof manager !== "undefined" ? manager : null, "vectorSpeed",
                                                 item.machine, 4)
        defaultPower: Global.defaultProcessValue(typeof manager !== "undefined" ? manager : null, "vectorPower",
                                                 item.machine, 4)
        onDefaultSpeedChanged: Qt.callLater(item.loadLaserValues)
        onDefaultPowerChanged: Qt.callLater(item.loadLaserValues)
        // The active machine's limits for its lasers.
        maxWaveform: item.machine !== null && item.machine.maxWaveform !== undefined ? item.machine.maxWaveform : 0
        maxFrequency: item.machine !== null && typeof item.machine.maxFrequency === "function"
                      ? item.machine.maxFrequency(item.machine.type, item.machine.laserListText) : 100
        speedLimitedByRotary: item.maxSpeed < 100
        speedUnlimitedForZeroHatch: item.machine !== null && item.machine.unlimitedSpeedForZeroHatch === true
        onSpeed_Changed: if (!loading && speed_ >= 0 && speed_ !== item.speed) item.fieldEdited("speed", speed_)
        onPower_Changed: if (!loading && power_ >= 0 && power_ !== item.power) item.fieldEdited("power", power_)
        onFrequency_Changed: if (!loading && frequency_ >= 0 && frequency_ !== item.frequency) item.fieldEdited("frequency", frequency_)
        onWaveform_Changed: if (!loading && waveform_ >= 0 && waveform_ !== item.pulse) item.fieldEdited("pulse", waveform_)
    }
    function loadLaserValues() {
        laserValues.loading = true
        laserValues.setSpeed(speed)
        laserValues.setPower(power)
        laserValues.setFrequency(frequency, laserValues.driver)
        laserValues.setPulse(pulse)
        laserValues.loading = false
    }
    onSpeedChanged: Qt.callLater(loadLaserValues)
    onPowerChanged: Qt.callLater(loadLaserValues)
    onFrequencyChanged: Qt.callLater(loadLaserValues)
    onPulseChanged: Qt.callLater(loadLaserValues)
    Component.onCompleted: loadLaserValues()
}
