.pragma library

// Constants and helpers shared by every QML file of the program.

var maxImageSize = 300
var toolTipHeight = 32

var buttonSizeLarge = 55
var buttonSizeCommon = 44
var buttonSizeSmall = 35
var buttonSizeTiny = 25

var columnSizeSmall = 50
var columnSizeMediumSmall = 60
var columnSizeMedium = 75
var columnSizeMediumLarge = 80
var columnSizeLarge = 135
var columnSizeSettings = 60

var emptySelectionText = qsTr("Select an Item")
var emptySubFolderText = qsTr("Select a Sub Folder")

var zeroOpacity = 0.0
var veryLowOpacity = 0.3
var lowOpacity = 0.5
var mediumOpacity = 0.6
var highOpacity = 0.8
var veryHighOpacity = 0.9
var fullOpacity = 1.0

var fontSizePower = 18
var fontSizeTitle = 16
var fontSizeLarge = 14
var fontSizeMedium = 12
var fontSizeHeader = 10
var fontSizeField = 9
var fontSizeSmall = 8
var fontSizeTiny = 7

var decimalChar = Number(0.1).toLocaleString(Qt.locale(), "f", 1).charAt(1)

function clamp(value, min, max) {
    return Math.min(max, Math.max(value, min))
}

// The text on one line: line breaks, tabs and other control characters
// become spaces, one for one.
function oneLine(text) {
    return String(text).replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029]/g, " ")
}

function cleanFloat(value, decimals) {
    if (value === null || value === undefined)
        value = 0
    if (decimals === undefined || decimals === null)
        decimals = 16
    return Number(Number(value).toFixed(clamp(decimals, 0, 100)))
}

function realToLocale(value, decimals) {
    if (decimals === undefined)
        decimals = 16
    return String(cleanFloat(value, decimals)).replace(".", decimalChar)
}

function intToLocale(value) {
    return realToLocale(value, 0)
}

function localeToNumber(text) {
    if (text === "")
        return NaN
    return Number.fromLocaleString(Qt.locale(), text)
}

function toNumber(value) {
    if (value === null || value === undefined)
        return 0
    // A number is one already: read as a text it would be written with a
    // point, which a locale with a decimal comma cannot read.
    if (typeof value === "number")
        return value
    return localeToNumber(value)
}

// A number as the models and the database keep it (a number, or a text
// written with a decimal point whatever the operator's locale), or
// not-a-number when there is none.
function storedNumber(value) {
    if (value === undefined || value === null)
        return NaN
    if (typeof value === "number")
        return value
    var text = String(value).trim()
    return text === "" ? NaN : Number(text)
}

function inchesToUnits(value, unitHandler) {
    return cleanFloat(value * unitHandler.unitMultiply)
}

function unitsToInches(value, unitHandler) {
    return value / unitHandler.unitMultiply
}

function loadString(value, defaultValue) {
    return value === undefined ? defaultValue : value
}

function hatchingStyleImage(index) {
    switch (index) {
    case 0: return "qrc:/hatch/HatchStyleOutline.svg"
    case 1: return "qrc:/hatch/HatchStyleConnect.svg"
    case 3: return "qrc:/hatch/HatchStyle2.svg"
    default: return "qrc:/hatch/HatchStyle1.svg"
    }
}

function hatchingStyleText(index) {
    switch (index) {
    case 0: return qsTr("Outline")
    case 1: return qsTr("S-Sweep")
    case 3: return qsTr("Uni-Directional")
    default: return qsTr("Sweep")
    }
}

function seriesRequiresFrequencyConvert(driver) {
    return driver === 2 || driver === 3
}

function minimumFrequency(driver) {
    return seriesRequiresFrequencyConvert(driver) ? 10.0 : 1.0
}

function maximumFrequency(driver) {
    return seriesRequiresFrequencyConvert(driver) ? 5000.0 : 100.0
}

function convertFrequencyStep(step, driver) {
    return step / (maximumFrequency(driver) - minimumFrequency(driver)) * 99
}

function convertFrequencyFrom1To100(value, driver, allowDecimal) {
    var result = value
    if (seriesRequiresFrequencyConvert(driver)) {
        var min = minimumFrequency(driver)
        var max = maximumFrequency(driver)
        result = (value - 1) / 99 * (max - min) + min
    }
    return allowDecimal ? Number(result).toFixed(2) : String(Math.round(result))
}

function convertFrequencyTo1To100(value, driver) {
    var min = 10.0
    var max = 5000.0
    if (driver !== undefined) {
        if (!seriesRequiresFrequencyConvert(driver))
            return value
        min = minimumFrequency(driver)
        max = maximumFrequency(driver)
    }
    return (value - min) / (max - min) * 99 + 1
}

// A stored frequency (1 to 100) in the hertz that a machine of a converting
// series runs: whole tens within its range.
function frequencyInHertz(value, driver) {
    var min = minimumFrequency(driver)
    var max = maximumFrequency(driver)
    var hertz = (value - 1) / 99 * (max - min) + min
    return clamp(Math.round(hertz / 10) * 10, min, max)
}

// The frequency a machine runs for a stored one: below 1 (not set is -1)
// it runs the default of the setting for its type, where one is known.
function frequencyAsRun(value, defaultValue) {
    return (isNaN(value) || value < 1) && defaultValue >= 1 ? defaultValue : value
}

// The default of a process's setting (its "rasterFreq" or "vectorFreq",
// its "rasterSpeed" or "vectorSpeed") for the machine, as the program's
// manager gives it, or -1 without either.
function defaultProcessValue(manager, key, machine, processType) {
    if (!manager || !manager.defaultValueForProcessSetting || !machine || machine.type < 0)
        return -1
    var d = Number(manager.defaultValueForProcessSetting(key, machine.type, processType))
    return isNaN(d) ? -1 : d
}
function defaultFrequency(manager, key, machine, processType) {
    return defaultProcessValue(manager, key, machine, processType)
}

function machineIsDualSource(laser1, laser2, anyCO2, anyFiber, anyBlue) {
    var kinds = (anyCO2 ? 1 : 0) + (anyFiber ? 1 : 0) + (anyBlue ? 1 : 0)
    return laser1 !== "" && laser2 !== "" && laser1 !== undefined && laser2 !== undefined && kinds > 1
}

function laserLabelText(laser1, laser2, anyCO2, anyFiber, anyBlue, laserType, co2Int, co2String, fiberInt,
                        fiberString, blueInt, blueString, noLaserString) {
    if (machineIsDualSource(laser1, laser2, anyCO2, anyFiber, anyBlue)) {
        if (laserType === blueInt)
            return blueString
        if (laserType === fiberInt)
            return fiberString
        return co2String
    }
    if (anyBlue)
        return blueString
    if (anyFiber)
        return fiberString
    if (anyCO2)
        return co2String
    return noLaserString
}

function valueArray(min, max, step) {
    var count = Math.floor(cleanFloat((max - min) / step, 10)) + 1
    if (count > 5000) {
        count = 5000
        step = (max - min) / 4999
    }
    var values = []
    for (var i = 0; i < count; ++i)
        values.push(cleanFloat(min + i * step, 10))
    return values
}

function isMultiple(value, step) {
    var q = cleanFloat(value / step, 10)
    return q === Math.floor(q)
}

function valueDivisbleArray(min, max, step) {
    var first = Math.ceil(cleanFloat(min / step, 10)) * step
    var last = Math.floor(cleanFloat(max / step, 10)) * step
    var values = first <= last ? valueArray(first, last, step) : []
    if (!isMultiple(min, step))
        values.unshift(min)
    if (!isMultiple(max, step))
        values.push(max)
    return values
}

function pad2(number) {
    return ("00" + number).slice(-2)
}

function readableTime(seconds) {
    var total = Math.round(seconds)
    var h = Math.floor(total / 3600)
    var m = Math.floor((total % 3600) / 60)
    var s = total % 60
    return h + ":" + pad2(m) + ":" + pad2(s)
}

// The number read from a text in the current locale, or not-a-number when
// the text is empty or cannot be read (instead of the locale's parse error).
function localeNumberOrNaN(text) {
    if (text === undefined || text === null || text === "")
        return NaN
    try {
        return Number.fromLocaleString(Qt.locale(), text)
    } catch (e) {
        return NaN
    }
}

// The copies a field's text asks for: the whole number it reads in the
// current locale (in that locale's own digits too), at least 1.
function copiesFromText(text) {
    return Math.max(1, Math.round(localeNumberOrNaN(String(text).trim())) || 1)
}

// The name shown for a folder. The folders the lists add of their own (all
// folders, the temporary jobs, the uncategorized items) keep their English
// names in the lists and the database, where files and peers look them up by
// that name; on screen they show in the chosen language. A folder of the
// operator's own (an id above 0, when known) shows its name as it stands.
function folderDisplayName(name, id) {
    if (id !== undefined && id !== null && Number(id) > 0)
        return String(name)
    switch (String(name)) {
    case "Uncategorized Jobs": return qsTr("Uncategorized Jobs")
    case "All Job Folders": return qsTr("All Job Folders")
    case "Temporary Jobs": return qsTr("Temporary Jobs")
    case "Uncategorized Settings": return qsTr("Uncategorized Settings")
    }
    return name === undefined || name === null ? "" : String(name)
}

// The name a library item is saved under: `typed` as the dialog's name
// field now reads. While it still reads `shown` (what it read when the item
// was opened or last saved) the operator renamed nothing, and the item keeps
// the name it is stored under now: another program may have renamed it
// meanwhile.
function nameToStore(model, itemId, shown, typed) {
    var stored = model && typeof model.storedNameOf === "function" ? model.storedNameOf(itemId) : undefined
    var changed = changedElsewhere(stored, shown, typed, false)
    return changed === null ? typed : changed
}

// Likewise the notes of a library item (another program may have emptied
// them).
function notesToStore(model, itemId, shown, typed) {
    var changed = changedElsewhere(storedNotesOf(model, itemId), shown, typed, true)
    return changed === null ? typed : changed
}

// The notes of a library item as stored now; undefined when not stored.
function storedNotesOf(model, itemId) {
    return model && typeof model.storedValueOf === "function" ? model.storedValueOf(itemId, "Notes") : undefined
}

// What another program changed a value of a library item's dialog to:
// `stored` (the value stored now) while the dialog's field still reads
// `shown` (what it read when the item was opened, last saved or last took
// a change from elsewhere) and the stored value is another; null while the
// operator changed the field, or nothing changed elsewhere (an empty value
// only counts where `emptyAllowed`).
function changedElsewhere(stored, shown, now, emptyAllowed) {
    if (shown === undefined || shown === null || now !== shown || stored === undefined || stored === null)
        return null
    var text = String(stored)
    return text === shown || (text === "" && !emptyAllowed) ? null : text
}

// Where a library item goes when it is saved: `chosen` ({folder, subfolder})
// as the dialog's folder boxes now read. While they still read `shown` (what
// they read when the item was opened or last saved) the operator moved
// nothing, and the item stays where it is filed now: another program may
// have moved it meanwhile. Gives {folder, subfolder}.
function folderToStore(model, itemId, shown, chosen, folderColumn, subfolderColumn) {
    if (!model || typeof model.storedFolderOf !== "function" || !shown || chosen.folder !== shown.folder
            || (subfolderColumn !== "" && chosen.subfolder !== shown.subfolder))
        return chosen
    var stored = model.storedFolderOf(itemId)
    if (stored[folderColumn] === undefined || (subfolderColumn !== "" && stored[subfolderColumn] === undefined))
        return chosen
    // (Taken as they come, whole numbers: a number made of them here would
    // be stored as a fraction.)
    return { folder: stored[folderColumn],
             subfolder: subfolderColumn !== "" ? stored[subfolderColumn] : chosen.subfolder }
}
