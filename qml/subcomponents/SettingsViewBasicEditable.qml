import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// Edits one set of laser values: speed, power, frequency and waveform.
// Frequency is stored on the 1 to 100 scale and shown in hertz on the
// series that give it so.
Column {
    id: root
    readonly property var machine: (typeof machs !== "undefined" && machs) ? machs.activeMachine : null
    readonly property int driver: machine ? machine.driver : -1
    property real speed_: -1
    property real power_: -1
    property real frequency_: -1
    property int waveform_: -1
    property bool acceptsDecimalSpeed: machine ? machine.typeAcceptsDecimalSpeed(machine.type) : false
    property bool acceptsDecimalPower: machine ? machine.typeAcceptsDecimalPower(machine.type) : false
    property bool acceptsDecimalFrequency: machine ? machine.typeAcceptsDecimalFrequency(machine.type) : false
    property real minSpeed: acceptsDecimalSpeed ? 0.01 : 1
    property real minPower: 0
    property real minFrequency: 1
    property int minWaveform: 0
    property real maxSpeed: 100
    property real maxPower: 100
    property real maxFrequency: 100
    property int maxWaveform: 0
    property bool speedLimitedByRotary: false
    property bool speedUnlimitedForZeroHatch: false
    property bool acceptsInvalid: false
    property bool showWaveform: true
    // Used by the two-set view: its engrave frequency row can be hidden and
    // steps by 1 on small scales.
    property bool showFrequency: true
    property real frequencyStep: 5
    // What the machine runs for a stored frequency below 1 (-1 where none
    // is known: such a value is then shown as stored, within the limits).
    property real defaultFrequency: -1
    property bool convertFrequencyValuesChanging: false
    // The series whose scale the frequency row shows.
    property int shownDriver: driver
    readonly property bool convertFrequencyValues: getConvertFrequencyValues(driver)
    property real pointSize: Global.fontSizeHeader
    readonly property real titleRectWidth_Natural: Math.max(speedRow.titleRectWidth_Natural,
                                                            powerRow.titleRectWidth_Natural,
                                                            frequencyRow.titleRectWidth_Natural,
                                                            waveRow.titleRectWidth_Natural)
    property real titleRectWidth: titleRectWidth_Natural
    readonly property real textInputWidth: speedRow.textInputWidth

    signal setSpeed(real speed)
    signal setPower(real power)
    signal setFrequency(real frequency, int driverValue)
    signal setPulse(int pulse)

    function getConvertFrequencyValues(d) {
        return Global.seriesRequiresFrequencyConvert(d)
    }
    function getDeconvertedValue(value, convert, force) {
        if (!convert)
            return value
        return force ? Global.convertFrequencyTo1To100(value, undefined) : Global.convertFrequencyTo1To100(value, driver)
    }
    function storedFrequencyLimited(freq) {
        if (freq < 0 && freq !== -1)
            return 0
        return Math.min(freq, Global.maximumFrequency(driver))
    }
    function setFrequencyValue(stored, convert, d) {
        var freq = Global.frequencyAsRun(stored, defaultFrequency)
        if (convert) {
            frequencyRow.minimumValue = 10
            frequencyRow.maximumValue = 5000
            frequencyRow.step = 10
            frequencyRow.unit = ""
            // Shown as the machine runs it.
            frequencyRow.setValue(Global.frequencyInHertz(freq, d), acceptsDecimalFrequency)
        } else {
            frequencyRow.minimumValue = minFrequency
            frequencyRow.maximumValue = maxFrequency
            frequencyRow.step = frequencyStep
            frequencyRow.unit = "%"
            frequencyRow.setValue(Global.clamp(freq, minFrequency, maxFrequency), acceptsDecimalFrequency)
        }
    }

    // What a row shows for a stored value: a value the row only rounded (or
    // converted) for showing is not the operator's change, and the stored
    // value stays as it is.
    function shownLike(stored, decimals) { return decimals ? stored : Math.round(stored) }
    function shownFrequency(stored) {
        var convert = getConvertFrequencyValues(shownDriver)
        stored = Global.frequencyAsRun(stored, defaultFrequency)
        var v = convert ? Global.frequencyInHertz(stored, shownDriver) : Global.clamp(stored, minFrequency, maxFrequency)
        return shownLike(v, acceptsDecimalFrequency)
    }

    spacing: 2
    // A stored speed above the limit (a chuck's, for one) is shown at the
    // limit, as the machine runs it, and one below the least the machine
    // runs (or none) as the default speed the machine runs instead; the
    // stored value stays as it is until the operator moves the row.
    property bool applyingStoredSpeed: false
    property real defaultSpeed: -1
    function speedAsRun(stored) {
        return (isNaN(stored) || stored < minSpeed) && defaultSpeed >= minSpeed ? defaultSpeed : stored
    }
    function shownSpeed(stored) {
        var run = speedAsRun(stored)
        return run >= 0 ? Math.min(run, maxSpeed) : run
    }
    function showStoredSpeed() {
        applyingStoredSpeed = true
        speedRow.setValue(shownSpeed(speed_), acceptsDecimalSpeed)
        applyingStoredSpeed = false
    }
    onSetSpeed: { speed_ = speed; showStoredSpeed() }
    onMaxSpeedChanged: if (speedRow.control.hasSetValue && speed_ >= 0) showStoredSpeed()
    // A stored power below the least (or none) is run at the default power,
    // and one above the most at the most, and shown so; the stored value
    // stays until the operator moves the row.
    property real defaultPower: -1
    function shownPower(stored) {
        var run = (isNaN(stored) || stored < minPower) && defaultPower >= minPower ? defaultPower : stored
        return run >= 0 ? Math.min(run, maxPower) : run
    }
    onSetPower: { power_ = power; powerRow.setValue(shownPower(power), acceptsDecimalPower) }
    // Showing a stored value in hertz rounds it: that rounding is not
    // written back as if the user had changed the value.
    property bool applyingStoredFrequency: false
    onSetFrequency: {
        frequency_ = storedFrequencyLimited(frequency)
        shownDriver = driverValue
        applyingStoredFrequency = true
        setFrequencyValue(frequency_, getConvertFrequencyValues(driverValue), driverValue)
        applyingStoredFrequency = false
    }
    // A stored waveform beyond the row's range (or none) is shown as the
    // machine runs it: within the waveforms of its source, 0 at the least.
    function shownPulse(stored) {
        return isNaN(stored) || stored < minWaveform ? minWaveform : Math.min(Math.round(stored), maxWaveform)
    }
    onSetPulse: { waveform_ = pulse; waveRow.setValue(shownPulse(pulse), false) }
    // A changed limit (the machine's laser changed) re-applies the bounds: a
    // stored value beyond the new limit is shown at the limit, as the machine
    // runs it, and stays stored as it is until the operator moves the row,
    // as a speed beyond a chuck's limit does.
    function reapplyFrequencyLimits() {
        if (frequency_ >= 0 && !getConvertFrequencyValues(shownDriver)) {
            applyingStoredFrequency = true
            setFrequencyValue(frequency_, false, shownDriver)
            applyingStoredFrequency = false
        }
    }
    onMinFrequencyChanged: reapplyFrequencyLimits()
    onMaxFrequencyChanged: reapplyFrequencyLimits()
    onFrequencyStepChanged: reapplyFrequencyLimits()
    onConvertFrequencyValuesChanged: {
        // Another series: show the stored value again without writing it.
        convertFrequencyValuesChanging = true
        shownDriver = driver
        if (frequency_ >= 0)
            setFrequencyValue(frequency_, convertFrequencyValues, driver)
        convertFrequencyValuesChanging = false
    }

    PropertyRow_SliderInput {
        id: speedRow
        width: parent.width
        title: qsTr("Speed")
        titleTextSize: root.pointSize
        titleRectWidth: root.titleRectWidth
        minimumValue: root.minSpeed
        maximumValue: root.maxSpeed
        step: 5
        valuesMustSnapToDivsibleNumbers: true
        allowDecimalValues: root.acceptsDecimalSpeed
        unit: "%"
        errorToolTopMessage: root.speedLimitedByRotary
                             ? qsTr("The maximum speed is determined by the rotary's maximum speed and the diameter of the object placed in it.")
                               + (root.speedUnlimitedForZeroHatch
                                  ? "\n\n" + qsTr("This speed limitation does not apply to hatch patterns with a zero angle.") : "")
                             : ""
        onValueChanged: if (control.hasSetValue && !root.applyingStoredSpeed
                                && value !== root.shownLike(root.shownSpeed(root.speed_), root.acceptsDecimalSpeed))
                            root.speed_ = value
    }
    PropertyRow_SliderInput {
        id: powerRow
        width: parent.width
        title: qsTr("Power")
        titleTextSize: root.pointSize
        titleRectWidth: root.titleRectWidth
        minimumValue: root.minPower
        maximumValue: root.maxPower
        step: 5
        allowDecimalValues: root.acceptsDecimalPower
        unit: "%"
        onValueChanged: if (control.hasSetValue && value !== root.shownLike(root.shownPower(root.power_), root.acceptsDecimalPower))
                            root.power_ = value
    }
    PropertyRow_SliderInput {
        id: frequencyRow
        width: parent.width
        visible: root.showFrequency
        title: qsTr("Frequency")
        titleTextSize: root.pointSize
        titleRectWidth: root.titleRectWidth
        minimumValue: root.minFrequency
        maximumValue: root.maxFrequency
        step: 5
        allowDecimalValues: root.acceptsDecimalFrequency
        unit: "%"
        onValueChanged: if (control.hasSetValue && !root.convertFrequencyValuesChanging && !root.applyingStoredFrequency
                                && value !== root.shownFrequency(root.frequency_))
                            root.frequency_ = root.getConvertFrequencyValues(root.shownDriver)
                                              ? Global.convertFrequencyTo1To100(value, root.shownDriver) : value
    }
    PropertyRow_SliderInput {
        id: waveRow
        objectName: "waveRow"
        width: parent.width
        visible: root.showWaveform
        title: qsTr("Wave")
        titleTextSize: root.pointSize
        titleRectWidth: root.titleRectWidth
        minimumValue: root.minWaveform
        maximumValue: root.maxWaveform
        step: 1
        onValueChanged: if (control.hasSetValue && Math.round(value) !== root.shownPulse(root.waveform_))
                            root.waveform_ = Math.round(value)
    }
}
