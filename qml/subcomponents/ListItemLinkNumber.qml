import QtQuick 2.15
import "qrc:/main/_globals.js" as Global

// Links a numeric text row to a model field, converting between the stored
// inches and the operator's unit when asked.
ListItemLinkBase {
    id: root
    property bool convertBetweenUnits: false
    property real additionalUnitConvertion: 1
    readonly property real factor: convertBetweenUnits ? unitHandler.unitMultiply / additionalUnitConvertion : 1
    readonly property var rowValidator: propertyRow && propertyRow.validator ? propertyRow.validator : null
    readonly property bool numericValidator: rowValidator !== null && rowValidator.bottom !== undefined
    readonly property real minimum: numericValidator ? rowValidator.bottom : 0
    readonly property real maximum: numericValidator ? rowValidator.top : 1000000
    readonly property int decimals: numericValidator && rowValidator.decimals !== undefined ? rowValidator.decimals : 0
    readonly property string shownText: typeof trackedValue === "number" || (trackedValue !== undefined && !isNaN(Number(trackedValue)))
                                        ? Global.realToLocale(Number(trackedValue) * factor, decimals) : ""
    signal propertyRowTextUpdated()

    function apply() {
        if (!propertyRow || shownText === "" || propertyRow.textFocus)
            return
        if (propertyRow.text !== shownText)
            propertyRow.text = shownText
    }
    onShownTextChanged: apply()
    Component.onCompleted: apply()

    Connections {
        target: root.propertyRow
        ignoreUnknownSignals: true
        function onTextChanged() {
            var text = root.propertyRow.text
            if (text === root.shownText)
                return
            var number = text === "" ? 0 : Global.localeNumberOrNaN(text)
            if (isNaN(number))
                return
            var value = number / root.factor
            var least = root.minimum * root.additionalUnitConvertion
            if (root.minimum > 1 && value < least)
                return
            if (root.write(Math.max(least, value)))
                root.propertyRowTextUpdated()
        }
        function onTextFocusChanged() { if (!root.propertyRow.textFocus) root.apply() }
    }
}
