import QtQuick 2.15
import QmlEngraveTypes 1.0
import QmlCenteringTypes 1.0
import QmlRotaryTypes 1.0
import QmlOriginCorners 1.0
import Stamp 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// The "Advanced" page of the job edit dialog: engrave type, vector grid,
// copies, centering, compensation, rotary, page size and stamp settings.
// It holds values only; the dialog loads them and stores every change.
Item {
    id: root
    property var model: null
    property bool allowPreviewChanges: false
    property bool allowRotary: true
    property bool allowVectorGrid: true

    property alias engraveType: engraveRow.currentIndex
    property alias vectorGridInstalled: vectorGridRow.checked
    property alias copies: copiesRow.text
    property alias centeringType: centeringRow.currentIndex
    readonly property bool centeringIsOn: centeringRow.visible && centeringRow.currentIndex !== QmlCenteringTypes.None
    readonly property bool centeringIsCustom: centeringRow.visible && centeringRow.currentIndex === QmlCenteringTypes.Custom
    property alias centerX: xRow.text
    property alias centerY: yRow.text
    property alias centerOffsetX: offsetXRow.text
    property alias centerOffsetY: offsetYRow.text
    property alias rotaryEnabled: rotaryRow.checked
    readonly property int rotaryType: rotaryTypeRow.currentIndex >= 0 && rotaryTypeRow.currentIndex < rotaryTypes.count
                                      ? rotaryTypes.get(rotaryTypeRow.currentIndex).value : QmlRotaryTypes.RotaryRim
    property alias rotaryDiameter: diameterRow.text
    property alias pageWidth: pageWidthRow.text
    property alias pageHeight: pageHeightRow.text
    property alias speedCompEnabled: speedCompRow.checked
    property alias powerCompEnabled: powerCompRow.checked
    readonly property bool showStampSettings: engraveRow.visible && engraveRow.currentIndex === QmlEngraveTypes.EngraveStamp
    property string stampProfile: ""
    property alias stampShoulder: shoulderRow.text
    property alias stampWidening: wideningRow.text
    property alias stampFenceMargins: fenceMarginsRow.text
    property alias stampFence: fenceRow.currentIndex
    readonly property bool useDefinedPageSize: (rotaryEnabled || centeringIsOn) && pageWidthValue > 0 && pageHeightValue > 0
    readonly property size definedPageSize: Qt.size(pageWidthValue / unitMultiply, pageHeightValue / unitMultiply)

    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property real unitMultiply: typeof unitHandler !== "undefined" ? unitHandler.unitMultiply : 1
    readonly property real pageWidthValue: Global.localeNumberOrNaN(pageWidth) || 0

    readonly property real pageHeightValue: Global.localeNumberOrNaN(pageHeight) || 0
    readonly property bool machineIsGalvo: machine ? !!machine.isGalvo : false
    readonly property bool machineIsK5: machine ? !!machine.isK5 : false
    readonly property bool machineIsSorvek: machine ? !!machine.isSorvek : false
    readonly property bool rotaryShown: allowRotary && rotaryEnabled
    readonly property bool rotaryTypeTakesDiameter: rotaryTypeRow.currentIndex >= 0 && rotaryTypeRow.currentIndex < rotaryTypes.count
                                                    && rotaryTypes.get(rotaryTypeRow.currentIndex).diameter
    property int wantedRotaryType: QmlRotaryTypes.RotaryRim
    readonly property real columnWidth: (width - 30) / 2
    // The values take 150 px, or what the widest on/off switch needs with
    // its translated texts; the titles take the rest.
    readonly property real valueWidth: Math.max(150, Math.ceil(Math.max(vectorGridRow.naturalChildWidth, speedCompRow.naturalChildWidth,
                                                                        powerCompRow.naturalChildWidth, rotaryRow.naturalChildWidth)) + 10)
    readonly property real titleWidth: Math.max(0, columnWidth - valueWidth)

    function loadStampProfile(profileString) {
        stampProfile = profileString
        stampControl.loadFromString(profileString)
    }
    function setRotaryType(typeInt) {
        wantedRotaryType = typeInt
        for (var i = 0; i < rotaryTypes.count; ++i) {
            if (rotaryTypes.get(i).value === typeInt) {
                rotaryTypeRow.currentIndex = i
                return
            }
        }
        rotaryTypeRow.currentIndex = rotaryTypes.count > 0 ? 0 : -1
    }
    function rebuildRotaryTypes() {
        rotaryTypes.clear()
        var only3Jaw = machine && machine.supports3JawRotary && !machine.supportsRimStyleRotary
        if (!only3Jaw)
            rotaryTypes.append({ "name": qsTr("Rim-Style"), "value": QmlRotaryTypes.RotaryRim, "diameter": false })
        rotaryTypes.append({ "name": qsTr("3-Jaw Chuck"), "value": QmlRotaryTypes.Rotary3Jaw, "diameter": true })
        setRotaryType(wantedRotaryType)
    }
    // A page length above 0 goes into the item in inches; 0 or less never.
    function writePageLength(column, text) {
        var value = Global.localeNumberOrNaN(text)
        if (value > 0)
            writeToItem(column, value / unitMultiply)
    }
    function writeToItem(column, value) {
        if (model && model.currentListItem)
            model.currentListItem.set(column, value)
    }

    enabled: opacity === Global.fullOpacity
    visible: opacity !== Global.zeroOpacity
    clip: true

    onMachineChanged: rebuildRotaryTypes()
    Component.onCompleted: rebuildRotaryTypes()

    ListModel { id: rotaryTypes }
    ListModel {
        id: centeringEntries
        ListElement { name: QT_TR_NOOP("None"); custom: false; corner: -1 }
        ListElement { name: QT_TR_NOOP("Custom"); custom: true; corner: -1 }
        ListElement { name: QT_TR_NOOP("Center-Center"); custom: false; corner: 4 }
        ListElement { name: QT_TR_NOOP("Left-Center"); custom: false; corner: 3 }
        ListElement { name: QT_TR_NOOP("Right-Center"); custom: false; corner: 5 }
        ListElement { name: QT_TR_NOOP("Center-Top"); custom: false; corner: 1 }
        ListElement { name: QT_TR_NOOP("Center-Bottom"); custom: false; corner: 7 }
        ListElement { name: QT_TR_NOOP("Top-Left"); custom: false; corner: 0 }
        ListElement { name: QT_TR_NOOP("Top-Right"); custom: false; corner: 2 }
        ListElement { name: QT_TR_NOOP("Bottom-Left"); custom: false; corner: 6 }
        ListElement { name: QT_TR_NOOP("Bottom-Right"); custom: false; corner: 8 }
    }
    readonly property var centeringNames: {
        var names = []
        for (var i = 0; i < centeringEntries.count; ++i)
            names.push(qsTr(centeringEntries.get(i).name))
        return names
    }

    Column {
        id: left
        x: 10
        y: 10
        width: root.columnWidth
        spacing: 2

        PropertyRow_Combo {
            id: engraveRow
            objectName: "engraveTypeRow"
            visible: !root.machineIsGalvo
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Engrave Type")
            titleRectWidth: root.titleWidth
            model: [qsTr("Standard"), qsTr("Stamp"), "3D"]
            onItemSelected: currentIndex = index
        }
        PropertyRow_OnOff {
            id: vectorGridRow
            objectName: "vectorGridRow"
            visible: root.allowVectorGrid
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Vector Grid")
            titleRectWidth: root.titleWidth
            onCheckedChanged: root.writeToItem("Global_vectorGrid", checked ? "1" : "0")
        }
        PropertyRow_TextInput {
            id: copiesRow
            objectName: "copiesRow"
            width: parent.width
            height: 22
            title: qsTr("Copies")
            titleRectWidth: root.titleWidth
            validator: IntValidator { bottom: 1; top: 9999 }
        }
        PropertyRow_Combo {
            id: centeringRow
            objectName: "centeringRow"
            visible: !root.machineIsK5
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Centering Point")
            titleRectWidth: root.titleWidth
            model: root.centeringNames
            onItemSelected: currentIndex = index
        }
        PropertyRow_TextInput {
            id: xRow
            objectName: "centerXRow"
            visible: centeringRow.visible && !offsetXRow.visible
            enabled: root.centeringIsCustom
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("X Position")
            titleRectWidth: root.titleWidth
            units: typeof unitHandler !== "undefined" ? unitHandler.unitShortText : ""
        }
        PropertyRow_TextInput {
            id: yRow
            objectName: "centerYRow"
            visible: xRow.visible
            enabled: root.centeringIsCustom
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Y Position")
            titleRectWidth: root.titleWidth
            units: xRow.units
        }
        PropertyRow_TextInput {
            id: offsetXRow
            objectName: "offsetXRow"
            visible: root.centeringIsOn && !root.centeringIsCustom
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("%1 Offset").arg("X")
            titleRectWidth: root.titleWidth
            units: xRow.units
            HelpIndicator { anchors.left: parent.right; anchors.verticalCenter: parent.verticalCenter; toolTipText: qsTr("Offsets the centering point to the right with positive values") }
        }
        PropertyRow_TextInput {
            id: offsetYRow
            objectName: "offsetYRow"
            visible: offsetXRow.visible
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("%1 Offset").arg("Y")
            titleRectWidth: root.titleWidth
            units: xRow.units
            HelpIndicator { anchors.left: parent.right; anchors.verticalCenter: parent.verticalCenter; toolTipText: qsTr("Offsets the centering point downwards with positive values") }
        }
    }

    Column {
        id: right
        x: root.columnWidth + 20
        y: 10
        width: root.columnWidth
        spacing: 2

        PropertyRow_OnOff {
            id: speedCompRow
            objectName: "speedCompRow"
            visible: root.machineIsSorvek
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Speed Comp")
            titleRectWidth: root.titleWidth
        }
        PropertyRow_OnOff {
            id: powerCompRow
            objectName: "powerCompRow"
            visible: speedCompRow.visible
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Power Comp")
            titleRectWidth: root.titleWidth
        }
        PropertyRow_OnOff {
            id: rotaryRow
            objectName: "rotaryRow"
            visible: root.allowRotary
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Rotary")
            titleRectWidth: root.titleWidth
        }
        PropertyRow_Combo {
            id: rotaryTypeRow
            objectName: "rotaryTypeRow"
            visible: root.rotaryShown && rotaryTypes.count > 1
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Type")
            titleRectWidth: root.titleWidth
            model: rotaryTypes
            textRole: "name"
            onItemSelected: {
                currentIndex = index
                root.wantedRotaryType = rotaryTypes.get(index).value
            }
        }
        PropertyRow_TextInput {
            id: diameterRow
            objectName: "rotaryDiameterRow"
            visible: root.rotaryShown && root.rotaryTypeTakesDiameter
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Rotary Diameter")
            titleRectWidth: root.titleWidth
            units: xRow.units
        }
        PropertyRow_TextInput {
            id: pageWidthRow
            objectName: "pageWidthRow"
            visible: root.rotaryShown || root.centeringIsOn
            enabled: root.rotaryEnabled || root.centeringIsOn
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Page Width")
            titleRectWidth: root.titleWidth
            units: xRow.units
            onTextChanged: root.writePageLength("Global_width", text)
        }
        PropertyRow_TextInput {
            id: pageHeightRow
            objectName: "pageHeightRow"
            visible: pageWidthRow.visible
            enabled: pageWidthRow.enabled
            width: parent.width
            height: visible ? 22 : 0
            title: qsTr("Page Height")
            titleRectWidth: root.titleWidth
            units: xRow.units
            onTextChanged: root.writePageLength("Global_height", text)
        }
    }

    Item {
        id: stampSection
        objectName: "stampSection"
        visible: root.showStampSettings
        x: 10
        y: Math.max(left.y + left.height, right.y + right.height) + 10
        width: root.width - 20
        height: root.height - y
        readonly property real stampTitleWidth: Math.max(shoulderRow.titleRectWidth_Natural, wideningRow.titleRectWidth_Natural)

        TalvexText {
            id: stampHeading
            text: qsTr("Stamp Settings")
            pointSize: Global.fontSizeHeader
            color: colors.talvexBlue
            font.bold: true
        }
        StampControl {
            id: stampControl
            objectName: "stampControl"
            y: stampHeading.height + 5
            width: root.columnWidth
            height: Math.max(0, Math.min(150, stampSection.height - y - 10))
            clip: true
            onControlsUpdated: root.stampProfile = createDatabaseString()
        }
        Column {
            x: root.columnWidth + 10
            y: stampControl.y
            width: root.columnWidth
            spacing: 2
            PropertyRow_TextInput {
                id: shoulderRow
                objectName: "stampShoulderRow"
                width: parent.width
                height: 22
                title: qsTr("Shoulder")
                titleRectWidth: stampSection.stampTitleWidth
                units: xRow.units
            }
            PropertyRow_TextInput {
                id: wideningRow
                objectName: "stampWideningRow"
                width: parent.width
                height: 22
                title: qsTr("Widening")
                titleRectWidth: stampSection.stampTitleWidth
                units: xRow.units
            }
            PropertyRow_Combo {
                id: fenceRow
                objectName: "stampFenceRow"
                width: parent.width
                height: 22
                title: qsTr("Fence")
                titleRectWidth: stampSection.stampTitleWidth
                model: [qsTr("Outside Vector"), qsTr("Bounding Area")]
                onItemSelected: currentIndex = index
            }
            PropertyRow_TextInput {
                id: fenceMarginsRow
                objectName: "stampFenceMarginsRow"
                width: parent.width
                height: 22
                title: qsTr("Fence Margins")
                titleRectWidth: stampSection.stampTitleWidth
                units: xRow.units
            }
        }
    }
}
