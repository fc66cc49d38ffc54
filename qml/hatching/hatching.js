.pragma library

// Rules of the hatch settings editor, shared by its components.

var styleCount = 4 // HatchTypeCount
var sweepStyle = 2 // HatchSweep, the style of a new editor

function stylePicture(style) {
    switch (style) {
    case 0: return "qrc:/hatch/HatchStyleOutline.svg"
    case 1: return "qrc:/hatch/HatchStyleConnect.svg"
    case 3: return "qrc:/hatch/HatchStyle2.svg"
    default: return "qrc:/hatch/HatchStyle1.svg"
    }
}

function styleName(style, tr) {
    switch (style) {
    case 0: return tr("Outline")
    case 1: return tr("S-Sweep")
    case 3: return tr("Uni-Directional")
    default: return tr("Sweep")
    }
}

// Left click: next style; right click: previous; wrapping within the styles.
function nextStyle(style, forward) {
    var s = Number(style)
    if (isNaN(s))
        s = sweepStyle
    return ((s + (forward ? 1 : -1)) % styleCount + styleCount) % styleCount
}

function clamp(value, low, high) {
    return Math.min(high, Math.max(low, value))
}

// A text taken as a number, NaN when it is none: in the form of the
// operator's locale (its decimal sign and digits), else with a point or a
// comma.
function numberOrNaN(text) {
    var t = String(text).trim()
    if (t === "")
        return NaN
    var v = NaN
    try { v = Number.fromLocaleString(Qt.locale(), t) } catch (e) { }
    return isNaN(v) ? Number(t.replace(",", ".")) : v
}

// A text taken as a number: clamped to the range, the fallback when it is
// not a number.
function numberFromText(text, low, high, fallback) {
    var v = numberOrNaN(text)
    if (isNaN(v))
        return fallback
    return clamp(v, low, high)
}

// The least and the most spacing of hatch lines, in inches.
var leastSpacing = 0.00001
var mostSpacing = 1

// A spacing typed in the operator's unit (multiplier: shown units per inch),
// taken in inches.
function spacingFromText(text, multiplier) {
    var m = multiplier > 0 ? multiplier : 1
    var v = Number(String(text).trim().replace(",", "."))
    if (String(text).trim() === "" || isNaN(v))
        return leastSpacing
    return clamp(v / m, leastSpacing, mostSpacing)
}
// A stored spacing (inches) as the machine hatches it: one below the least
// (or none) at the machine's default spacing, one above the most at the most.
function spacingAsRun(stored, defaultSpacing) {
    var v = Number(stored)
    if (isNaN(v) || v < leastSpacing)
        return defaultSpacing >= leastSpacing ? defaultSpacing : leastSpacing
    return Math.min(v, mostSpacing)
}
function angleFromText(text) { return numberFromText(text, -360, 360, -360) }
// A stored angle as the machine hatches it: one of no number along the x axis.
function angleAsRun(stored) {
    var v = Number(stored)
    return isFinite(v) ? v : 0
}
function passesFromText(text) { return Math.round(numberFromText(text, 1, 100, 1)) }

// The patterns of an angle array: count enabled patterns from start by increment.
function angleArray(start, increment, count, template, nameOf, degreesText) {
    var patterns = []
    for (var i = 0; i < count; ++i) {
        // As the angle field shows it (2 decimals): 0 + 3 x 12.3 is 36.9,
        // not 36.900000000000006.
        var angle = Number((start + increment * i).toFixed(2))
        var p = {}
        for (var key in template)
            p[key] = template[key]
        p.angle = angle
        p.hatchEnabled = 1
        p.name = nameOf(i + 1) + " (" + angle + " " + degreesText + ")"
        patterns.push(p)
    }
    return patterns
}

// The value of a field of an angle array's pattern, as a number (what a new
// editor starts with when the record lacks it).
function patternValue(record, name) {
    var fallbacks = { "style": sweepStyle, "spacing": 0.001, "passes": 1, "speed": 50, "power": 50,
                      "frequency": 50, "pulse": 0 }
    var v = record ? Number(record[name]) : NaN
    return isNaN(v) ? fallbacks[name] : v
}

// A copy of a pattern record with one field changed.
function withField(record, name, value) {
    var copy = {}
    for (var key in record)
        copy[key] = record[key]
    copy[name] = value
    return copy
}
