.pragma library
// The camera-system state both status widgets show, worked out from the
// active machine and the vision context objects. States are returned by
// name; each widget maps the names onto its own enumeration.

var SORVEK_DRIVER = 0

function truthy(v) { return v !== undefined && v !== null && !!v }

// input: { machine, target ("vision_target" or null), system ("vision_refactor"
// or null), sorvek ("sorvek_vision" or null), isInDashboard, withUsb, withHdPlus }
function evaluate(input) {
    var m = input.machine
    if (!m || !truthy(m.camEnabled))
        return "NoError"
    if (input.isInDashboard && m.driver === SORVEK_DRIVER)
        return "NoError"
    var t = input.target
    var rpc = truthy(m.isSorvekRpcMachine)
    if (rpc && t) {
        if (t.isLoading)
            return "VisionLoading"
        if (t.isForcedDisconnect)
            return "CanReconnect"
        if (t.hasUncalibratedCameras)
            return "VisionUncalibratedCamera"
    }
    if (!cameraConnected(input))
        return tryingToConnect(input) ? "VisionNotConnectedButTrying" : "VisionNotConnected"
    if (input.withUsb && allowUsbErrors(m)) {
        if (m.usbConnected === undefined || !m.usbConnected)
            return "UsbNotConnected"
        if (m.usbBusy !== undefined && m.usbBusy)
            return "UsbBusy"
    }
    if (t && t.hasError)
        return "VisionError"
    if (input.withHdPlus) {
        if (isHdPlusModePending(input))
            return "NoErrorHdPlusPending"
        if (isHdPlusMode(input))
            return "NoErrorHdPlus"
    }
    return "NoError"
}

function cameraConnected(input) {
    var m = input.machine
    if (!m)
        return false
    return (truthy(m.isSorvekRpcMachine) && !!input.target && input.target.isConnected)
            || (truthy(m.isSorvek) && !!input.sorvek && input.sorvek.isConnected)
}

function tryingToConnect(input) {
    return !cameraConnected(input) && !!input.machine && truthy(input.machine.isSorvekRpcMachine)
            && !!input.target && input.target.tryingToConnect
}

function allowUsbErrors(machine) { return !!machine && machine.driver === SORVEK_DRIVER }

function canShowHdPlusMode(input) {
    return !!input.machine && truthy(input.machine.isSorvekRpcMachine) && !!input.system
            && input.system.canStreamHighRes
}

// StreamHighRes of the vision states (QmlVision).
var STREAM_HIGH_RES = 5

function isHdPlusMode(input) {
    var t = input.target
    return canShowHdPlusMode(input) && !!t
            && (t.visionState === STREAM_HIGH_RES || t.pendingState === STREAM_HIGH_RES)
}

function isHdPlusModePending(input) {
    var t = input.target
    return canShowHdPlusMode(input) && !!t && t.pendingState === STREAM_HIGH_RES
            && t.visionState !== STREAM_HIGH_RES
}

function isNoError(state) {
    return state === "NoError" || state === "NoErrorHdPlus" || state === "NoErrorHdPlusPending"
}

var BLANK = "\n\n"

// The texts of a state common to both widgets (translated in the context
// "VisionStatus").
function message(state, target) {
    switch (state) {
    case "NoError": return qsTranslate("VisionStatus", "The vision system is operating successfully.")
    case "NoErrorHdPlus": return qsTranslate("VisionStatus", "The vision system is operating successfully.") + BLANK + qsTranslate("VisionStatus", "Vuro HD+ Mode is currently in operation.")
    case "NoErrorHdPlusPending": return qsTranslate("VisionStatus", "The vision system is operating successfully.") + BLANK + qsTranslate("VisionStatus", "Vuro HD+ Mode is initializing.")
    case "VisionNotConnected":
        return qsTranslate("VisionStatus", "No vision system detected.") + BLANK + qsTranslate("VisionStatus", "Make sure the laser system is turned on.")
    case "VisionNotConnectedButTrying":
        return qsTranslate("VisionStatus", "Vision system connecting.") + BLANK + qsTranslate("VisionStatus", "Wait a few seconds while the vision system tries to connect.")
    case "VisionError": {
        var text = qsTranslate("VisionStatus", "One or more error messages are present in the vision system.") + " "
                + qsTranslate("VisionStatus", "If this error persists, contact Talvex Support.")
        var list = target && target.errorMessages ? target.errorMessages : []
        for (var i = 0; i < list.length; ++i)
            text += BLANK + list[i]
        return text
    }
    case "VisionLoading": {
        // VisionLoadingReason: 1 resetting, 2 initialising, 3 updating.
        var reason = target ? target.loadingReason : 0
        if (reason === 1) return qsTranslate("VisionStatus", "Resetting vision system.")
        if (reason === 2) return qsTranslate("VisionStatus", "Setting up vision system.")
        if (reason === 3) return qsTranslate("VisionStatus", "Vision System updating. This could take several minutes. Please do not turn off your machine.")
        return ""
    }
    case "VisionUncalibratedCamera":
        return qsTranslate("VisionStatus", "One or more cameras are uncalibrated.") + BLANK + qsTranslate("VisionStatus", "Please perform a camera calibration.")
    case "CanReconnect": return qsTranslate("VisionStatus", "Someone else is currently connected to the vision system.")
    }
    return ""
}
