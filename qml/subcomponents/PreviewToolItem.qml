import QtQuick 2.15
import GraphicsDisplay 1.0
import QmlPreviewTypes 1.0
import QmlOriginCorners 1.0
import JobEdit 1.0
import "qrc:/vision"
import "qrc:/main/_globals.js" as Global

// The vertical tool panel beside a job preview: edit or pan, selection or
// construction-line tool, revert, undo and redo, grouping and flipping, the
// numeric position, size and angle of the selection, the page boundary and
// the camera controls.
Rectangle {
    id: root
    property bool showJobControls: true
    readonly property var machine: typeof machs !== "undefined" && machs ? machs.activeMachine : null
    readonly property bool implicitShowCamControls: modeSection.visible && machine !== null
                                                    && ((!!machine.camEnabled && !!machine.isSorvekRpcMachine)
                                                        || (!!machine.isSorvek && typeof sorvek_vision !== "undefined"))
    property bool showCamControls: implicitShowCamControls
    property bool showAdvancedCamControls: true
    property list<Item> controls
    property var jobDisplayPointer: null
    readonly property var info: jobDisplayPointer ? jobDisplayPointer.info : null
    readonly property bool isInEditMode: editButton.checked
    readonly property bool isInPanMode: panButton.checked
    property bool allowShowVideoCheckBox: true
    property bool showVideoChecked: false
    property bool allowHighContrastCheckBox: true
    property bool highContrastChecked: false
    property bool allowHdPlusCheckBox: true
    property bool hdPlusChecked: false
    property bool isInCameraJob: false
    property bool jobPreviewIsShrunk: false
    property var itemModel: null
    property var processModel: null
    property real resolution: 1.0
    property bool isInDashboard: false
    property bool canStream: false
    property bool linked: true
    readonly property real unitMultiply: typeof unitHandler !== "undefined" ? unitHandler.unitMultiply : 1
    readonly property int unitDecimals: typeof unitHandler !== "undefined" ? unitHandler.unitDecimals : 2
    readonly property real unitIncrement: typeof unitHandler !== "undefined" ? unitHandler.unitIncrement : 1
    readonly property real accuracy: unitIncrement / unitMultiply
    readonly property bool selectionTool: info ? info.tool === QmlPreviewTypes.ToolSelection : false
    readonly property bool hasSelection: info ? info.hasSelectedItems : false
    readonly property bool showJobSection: editButton.checked && modeSection.visible && !isInCameraJob && showJobControls
    readonly property bool showCorner: showJobSection && selectionTool && hasSelection
    readonly property size tableSize: machine ? machine.currentTableSize : Qt.size(0, 0)
    readonly property bool canStreamHighRes: typeof vision_refactor !== "undefined" && vision_refactor
                                             ? !!vision_refactor.canStreamHighRes : false
    readonly property bool expectsCarriageCameras: typeof vision_target !== "undefined" && vision_target
                                                   ? !!vision_target.expectsCarriageCameras : false
    readonly property bool showHdPlusToggle: allowHdPlusCheckBox && showJobControls && showAdvancedCamControls
                                             && allowShowVideoCheckBox && showVideoChecked && canStreamHighRes
                                             && expectsCarriageCameras
    property string hdPlusCancelReason: ""
    readonly property real sceneScale: info ? info.sceneScale : 0

    signal brightnessChanged()
    signal contrastChanged()
    signal receivedHdPlusCancellationReason(string reasonString)

    // Field texts in the operator's units.
    // (The decimals are read from the unit itself: at a change of unit this
    // item's copy may not have followed yet.)
    function shown(inches) {
        return Global.realToLocale(inches * unitMultiply, typeof unitHandler !== "undefined" ? unitHandler.unitDecimals : unitDecimals)
    }
    function cornerPoint(rect, corner) {
        if (!jobDisplayPointer || !info)
            return Qt.point(0, 0)
        return jobDisplayPointer.cornerLocation(corner, rect, info.machineTableOriginOffset, info.selectionAngle)
    }
    function readNumber(text) { return Global.localeNumberOrNaN(text) }
    // The corner `corner` of a rectangle of the scene, in inches from the
    // table origin, unturned.
    function straightCorner(rect, corner) {
        return jobDisplayPointer.cornerLocation(corner, rect, info.machineTableOriginOffset, 0)
    }
    // Whether a typed value (in inches) lies between two limits, rounding
    // of the unit conversion aside.
    function within(value, low, high) {
        return value >= Math.min(low, high) - 1e-6 && value <= Math.max(low, high) + 1e-6
    }
    // Whether a field's text is other than the value it shows.
    function changed(field, inches) { return field.editableText !== shown(inches) }
    // A typed value that a field does not take is refused: nothing changes
    // and the fields show the selection and the boundary as they are.
    function refuse() {
        refreshFields(true)
    }
    function commitPosition() {
        if (!jobDisplayPointer || !info || !info.hasSelectedItems)
            return
        var x = readNumber(xField.editableText), y = readNumber(yField.editableText)
        // A corner is put anywhere within the item bounds, nowhere beyond
        // (a value left as shown is taken as it is).
        var low = straightCorner(info.itemBounds, QmlOriginCorners.TopLeft)
        var high = straightCorner(info.itemBounds, QmlOriginCorners.BottomRight)
        var now = cornerPoint(info.selectionRect, originGrid.corner)
        if (isNaN(x) || isNaN(y) || (changed(xField, now.x) && !within(x / unitMultiply, low.x, high.x))
                || (changed(yField, now.y) && !within(y / unitMultiply, low.y, high.y)))
            return refuse()
        jobDisplayPointer.setCornerLocation(originGrid.corner, Qt.point(x / unitMultiply, y / unitMultiply),
                                                  info.selectionRect, info.machineTableOriginOffset,
                                                  info.selectionAngle, accuracy)
    }
    function commitWidth() {
        if (!jobDisplayPointer || !info || !info.hasSelectedItems)
            return
        var w = readNumber(widthField.editableText)
        // A size of zero is none: the selection would be flattened into a
        // line that no later size can widen again, and print nothing.
        if (isNaN(w) || w === 0 || Math.abs(w / unitMultiply) > 1.5 * tableSize.width)
            return refuse()
        jobDisplayPointer.setSelectionWidthAt(originGrid.corner, w / unitMultiply, accuracy, linked)
        showTakenExtent(widthField)
    }
    function commitHeight() {
        if (!jobDisplayPointer || !info || !info.hasSelectedItems)
            return
        var h = readNumber(heightField.editableText)
        if (isNaN(h) || h === 0 || Math.abs(h / unitMultiply) > 1.5 * tableSize.height)
            return refuse()
        jobDisplayPointer.setSelectionHeightAt(originGrid.corner, h / unitMultiply, accuracy, linked)
        showTakenExtent(heightField)
    }
    // A size once taken is shown as the selection now has it, also in the
    // field still being typed in: Return commits a field, and leaving it
    // commits it again. A size below zero mirrors the selection and shows
    // as its size above zero; left in the field, it would be taken again at
    // each further commit, mirroring the selection back and forth across
    // its corner and carrying it away, off the table too.
    function showTakenExtent(field) {
        var r = info.selectionRectInInches
        field.editableText = shown(field === widthField ? r.width : r.height)
    }
    function commitAngle() {
        if (!jobDisplayPointer || !info || !info.hasSelectedItems)
            return
        var a = readNumber(angleField.editableText)
        if (isNaN(a) || a < -360 || a > 360)
            return refuse()
        jobDisplayPointer.setSelectionAngle(-a * Math.PI / 180, 0.01)
    }
    function commitBoundary() {
        if (!jobDisplayPointer || !info)
            return
        var t = readNumber(topField.editableText), b = readNumber(bottomField.editableText)
        var l = readNumber(leftField.editableText), r = readNumber(rightField.editableText)
        // An edge typed lies on the table, between its corners in that axis
        // (an edge left as shown is taken as it is).
        var low = straightCorner(info.machineTableRect, QmlOriginCorners.TopLeft)
        var high = straightCorner(info.machineTableRect, QmlOriginCorners.BottomRight)
        var clip = jobDisplayPointer.clippingRect
        var topLeft = straightCorner(clip, QmlOriginCorners.TopLeft)
        var bottomRight = straightCorner(clip, QmlOriginCorners.BottomRight)
        var edges = [[topField, t, topLeft.y, low.y, high.y], [bottomField, b, bottomRight.y, low.y, high.y],
                     [leftField, l, topLeft.x, low.x, high.x], [rightField, r, bottomRight.x, low.x, high.x]]
        for (var i = 0; i < edges.length; ++i) {
            var e = edges[i]
            if (isNaN(e[1]) || (changed(e[0], e[2]) && !within(e[1] / unitMultiply, e[3], e[4])))
                return refuse()
        }
        // The display takes the rectangle in inches from the table origin.
        jobDisplayPointer.clippingRect = Qt.rect(l / unitMultiply, t / unitMultiply,
                                                 (r - l) / unitMultiply, (b - t) / unitMultiply)
    }
    // The unit factor the fields' texts are written in. A unit chosen while
    // the tools show writes every field again in the new unit: a text being
    // typed keeps the length typed, the others show the selection and the
    // boundary again (a text left in the unit before would be read in the
    // new one when its field is committed, and move the part).
    property real fieldsMultiply: 0
    onUnitMultiplyChanged: rewriteFields()
    function rewriteFields() {
        var from = fieldsMultiply
        fieldsMultiply = unitMultiply
        if (from === 0 || from === unitMultiply)
            return
        var fields = [xField, yField, widthField, heightField, topField, leftField, bottomField, rightField]
        for (var i = 0; i < fields.length; ++i) {
            var number = readNumber(fields[i].editableText)
            if (!isNaN(number))
                fields[i].editableText = shown(number / from)
        }
        refreshFields()
    }
    // A field being typed in keeps its text, unless `all`.
    function refreshFields(all) {
        if (!info)
            return
        if (all || (!xField.input.activeFocus && !yField.input.activeFocus)) {
            var p = cornerPoint(info.selectionRect, originGrid.corner)
            xField.editableText = shown(p.x)
            yField.editableText = shown(p.y)
        }
        var r = info.selectionRectInInches
        if (all || !widthField.input.activeFocus) widthField.editableText = shown(r.width)
        if (all || !heightField.input.activeFocus) heightField.editableText = shown(r.height)
        if (all || !angleField.input.activeFocus) angleField.editableText = Global.realToLocale(info.negativeWrappedSelectionAngle * 180 / Math.PI, 3)
        refreshBoundary(!!all)
    }
    // A field being typed in keeps its text, unless `all`: another page is
    // shown, and a text typed for the page before would be committed, with
    // that page's other edges, as the boundary of this one when the field is
    // left.
    function refreshBoundary(all) {
        if (!jobDisplayPointer || !info)
            return
        // The clip is in document units; its corners are read in inches from
        // the table origin as the operator sees it.
        var clip = jobDisplayPointer.clippingRect
        var offset = info.machineTableOriginOffset
        var topLeft = jobDisplayPointer.cornerLocation(QmlOriginCorners.TopLeft, clip, offset, 0)
        var bottomRight = jobDisplayPointer.cornerLocation(QmlOriginCorners.BottomRight, clip, offset, 0)
        if (all || !topField.input.activeFocus) topField.editableText = shown(topLeft.y)
        if (all || !leftField.input.activeFocus) leftField.editableText = shown(topLeft.x)
        if (all || !bottomField.input.activeFocus) bottomField.editableText = shown(bottomRight.y)
        if (all || !rightField.input.activeFocus) rightField.editableText = shown(bottomRight.x)
    }
    // Set while a reverted drawing is read: the processes are put back once
    // it is shown, bound to its nodes (the display has no drawing meanwhile).
    property bool restoreProcessesWhenShown: false
    function restoreOriginalProcesses() {
        if (itemModel && processModel) {
            var backup = itemModel.backupProcessData()
            if (backup === "")
                docActions.resetProcessModel(itemModel, jobDisplayPointer, 0)
            else
                docActions.restoreProcesses(itemModel, jobDisplayPointer, backup)
        }
    }
    function revert() {
        if (!jobDisplayPointer || !jobDisplayPointer.askToRevertToOriginalSvg())
            return
        if (jobDisplayPointer.allowRevert) {
            restoreProcessesWhenShown = true
            jobDisplayPointer.revertToOriginalSvg()
        } else {
            restoreOriginalProcesses()
        }
        undo_redo.clearUndoStack(true)
    }

    component NumberField: TalvexFramedTextInput {
        id: numberField
        signal commit()
        width: parent ? parent.width : 80
        height: 20
        Connections {
            target: numberField.input
            function onEditingFinished() { commit() }
            function onAccepted() { commit() }
        }
    }

    JobEditActions { id: docActions }

    function setHdPlus(on) {
        hdPlusChecked = on
        if (!on)
            return
        if (typeof config !== "undefined" && config)
            config.hasShownHDPlusZoomNotification = true
        if (!jobDisplayPointer || !jobDisplayPointer.zoomPercentToScale)
            return
        if (sceneScale < jobDisplayPointer.zoomPercentToScale(50, info.svgResolution)) {
            var scale = jobDisplayPointer.zoomPercentToScale(75, info.svgResolution)
            jobDisplayPointer.animateToZoom(scale, jobDisplayPointer.sceneCenterEnsureSvgVisibleAtZoom(
                                                scale, jobDisplayPointer.fitZoomMargins), 300)
        }
    }

    onReceivedHdPlusCancellationReason: hdPlusCancelReason = reasonString
    onShowHdPlusToggleChanged: if (!showHdPlusToggle && hdPlusChecked) hdPlusChecked = false
    // Zooming in far without HD+ offers it once.
    onSceneScaleChanged: {
        if (hdPlusChecked || !jobDisplayPointer || !jobDisplayPointer.zoomPercentToScale
                || typeof config === "undefined" || !config || config.hasShownHDPlusZoomNotification)
            return
        if (sceneScale > jobDisplayPointer.zoomPercentToScale(150, info.svgResolution)) {
            zoomNotice.visible = true
            zoomNoticeTimer.restart()
            config.hasShownHDPlusZoomNotification = true
        }
    }

    Timer { id: zoomNoticeTimer; interval: 3000; onTriggered: zoomNotice.visible = false }

    radius: 10
    clip: true
    color: colors.talvexBlue
    width: content.width + 10
    enabled: opacity === Global.fullOpacity
    visible: opacity !== Global.zeroOpacity
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Connections {
        target: root.info
        ignoreUnknownSignals: true
        function onSelectionRectChanged() { root.refreshFields() }
        function onUserModeChanged() {
            if (root.info.userMode === GraphicsDisplayInfo.MODE_PAN_ONLY) panButton.checked = true
            else editButton.checked = true
        }
    }
    Connections {
        target: root.jobDisplayPointer
        ignoreUnknownSignals: true
        function onClippingRectChanged() { root.refreshBoundary(false) }
        function onCurrentPageChanged() { root.refreshBoundary(true) }
        function onSvgChanged() {
            if (root.restoreProcessesWhenShown && root.jobDisplayPointer.svgLoaded) {
                root.restoreProcessesWhenShown = false
                root.restoreOriginalProcesses()
            }
            root.refreshFields()
        }
    }
    Component.onCompleted: {
        if (info && info.userMode === GraphicsDisplayInfo.MODE_PAN_ONLY) panButton.checked = true
        else editButton.checked = true
        fieldsMultiply = unitMultiply
        refreshFields()
    }

    // Content taller than the panel scrolls, with a button above it to its
    // beginning and one below it to its end.
    readonly property bool contentScrolls: content.height > root.height - 10
    readonly property real jumpButtonHeight: 18
    Rectangle {
        objectName: "toolsToTop"
        visible: root.contentScrolls
        x: 5
        y: 5
        width: content.width
        height: root.jumpButtonHeight
        radius: 4
        color: colors.talvexLightLightBlue
        // (The arrowheads of the fonts here: "\u2B9D" has no glyph in them.)
        TalvexText { anchors.centerIn: parent; text: "\u25B2"; color: colors.talvexBlue }
        MouseArea { anchors.fill: parent; onClicked: flick.contentY = 0 }
    }
    Rectangle {
        objectName: "toolsToBottom"
        visible: root.contentScrolls
        x: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        width: content.width
        height: root.jumpButtonHeight
        radius: 4
        color: colors.talvexLightLightBlue
        TalvexText { anchors.centerIn: parent; text: "\u25BC"; color: colors.talvexBlue }
        MouseArea { anchors.fill: parent; onClicked: flick.contentY = Math.max(0, flick.contentHeight - flick.height) }
    }
    Flickable {
        id: flick
        objectName: "toolsFlick"
        x: 5
        y: root.contentScrolls ? 5 + root.jumpButtonHeight + 3 : 5
        width: content.width
        height: root.height - 10 - (root.contentScrolls ? 2 * (root.jumpButtonHeight + 3) : 0)
        contentHeight: content.height
        clip: true
        Column {
            id: content
            // As wide as its widest label needs (in a longer language too).
            width: Math.max(90, Math.ceil(editButton.implicitWidth), Math.ceil(panButton.implicitWidth),
                            Math.ceil(boundaryLabel.implicitWidth) + 2)
            spacing: 4

            Column {
                id: modeSection
                objectName: "modeSection"
                visible: !root.jobPreviewIsShrunk && root.showJobControls
                width: parent.width
                spacing: 2
                onVisibleChanged: if (visible) forceActiveFocus()
                TextButton {
                    id: editButton
                    objectName: "editButton"
                    property bool checked: false
                    width: parent.width
                    text: qsTr("Edit")
                    isAccentedColors: !checked
                    onClicked: {
                        if (root.info && root.info.isPanOnlyTemp)
                            return
                        checked = true
                        panButton.checked = false
                        if (root.info) root.info.userMode = GraphicsDisplayInfo.MODE_FULL_EDIT
                    }
                    onCheckedChanged: if (checked) panButton.checked = false
                }
                TextButton {
                    id: panButton
                    objectName: "panButton"
                    property bool checked: false
                    width: parent.width
                    text: qsTr("Pan")
                    isAccentedColors: !checked
                    onClicked: {
                        if (root.info && root.info.isPanOnlyTemp)
                            return
                        checked = true
                        editButton.checked = false
                        if (root.info) root.info.userMode = GraphicsDisplayInfo.MODE_PAN_ONLY
                    }
                    onCheckedChanged: if (checked) editButton.checked = false
                }
                Rectangle { width: parent.width; height: 1; color: "white" }
            }

            Row {
                objectName: "toolSection"
                visible: root.info ? root.info.userMode === GraphicsDisplayInfo.MODE_FULL_EDIT && modeSection.visible : false
                spacing: 5
                ImageButton {
                    objectName: "selectionToolButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Selection_Tool_Wht.svg"
                    toolTip.text: qsTr("Selection Tool")
                    checked: root.selectionTool
                    toggleCheckedOnClick: false
                    onClicked: if (root.info) root.info.tool = QmlPreviewTypes.ToolSelection
                }
                ImageButton {
                    objectName: "constructionToolButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Construction_Line_Tool_Wht.svg"
                    toolTip.text: qsTr("Construction Line")
                    checked: root.info ? root.info.tool === QmlPreviewTypes.ToolConstructionLines : false
                    toggleCheckedOnClick: false
                    onClicked: if (root.info) root.info.tool = QmlPreviewTypes.ToolConstructionLines
                }
            }

            Grid {
                objectName: "jobSection"
                visible: root.showJobSection
                columns: 3
                spacing: 5
                ImageButton {
                    objectName: "revertButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Refresh_Wht.svg"
                    toolTip.text: qsTr("Revert To Original Graphics")
                    enabled: (root.jobDisplayPointer && root.jobDisplayPointer.allowRevert)
                             || (root.processModel !== null && root.processModel.count !== 1)
                    toggleCheckedOnClick: false
                    onClicked: root.revert()
                }
                ImageButton {
                    objectName: "undoButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Undo_Wht.svg"
                    toolTip.text: qsTr("Undo") + " " + undo_redo.undoText
                    enabled: undo_redo.allowUndo
                    toggleCheckedOnClick: false
                    onClicked: undo_redo.doUndo()
                }
                ImageButton {
                    objectName: "redoButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Redo_Wht.svg"
                    toolTip.text: qsTr("Redo") + " " + undo_redo.redoText
                    enabled: undo_redo.allowRedo
                    toggleCheckedOnClick: false
                    onClicked: undo_redo.doRedo()
                }
            }

            Grid {
                objectName: "itemSection"
                visible: root.showCorner
                columns: 2
                spacing: 5
                ImageButton {
                    objectName: "groupButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Group_Wht.svg"
                    toolTip.text: qsTr("Group Items")
                    enabled: root.info ? root.info.canGroup : false
                    toggleCheckedOnClick: false
                    onClicked: root.jobDisplayPointer.groupSelectedItems()
                }
                ImageButton {
                    objectName: "ungroupButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Ungroup_Wht.svg"
                    toolTip.text: qsTr("Ungroup Items")
                    enabled: root.info ? root.info.canUngroup : false
                    toggleCheckedOnClick: false
                    onClicked: root.jobDisplayPointer.ungroupSelectedItems()
                }
                ImageButton {
                    objectName: "flipHorizontalButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Flip_Horizontal_White.svg"
                    toolTip.text: qsTr("Flip Horizontally")
                    toggleCheckedOnClick: false
                    onClicked: root.jobDisplayPointer.flipSelectionHorizontally()
                }
                ImageButton {
                    objectName: "flipVerticalButton"
                    width: Global.buttonSizeTiny; height: width
                    source: "qrc:/buttons/Flip_Vertical_White.svg"
                    toolTip.text: qsTr("Flip Vertically")
                    toggleCheckedOnClick: false
                    onClicked: root.jobDisplayPointer.flipSelectionVertically()
                }
            }

            OriginGrid {
                id: originGrid
                objectName: "originGrid"
                visible: root.showCorner
                width: parent.width
                // Turned as the selection is on the screen, so that each mark stands where
                // its corner of the selection is shown.
                rotation: root.info ? root.info.selectionAngle * 180 / Math.PI : 0
                onCornerChanged: root.refreshFields()
            }

            Column {
                objectName: "positionSection"
                visible: root.showCorner
                width: parent.width
                spacing: 3
                TalvexText { text: "X:"; color: "white" }
                NumberField { id: xField; objectName: "xField"; onCommit: root.commitPosition() }
                TalvexText { text: "Y:"; color: "white" }
                NumberField { id: yField; objectName: "yField"; onCommit: root.commitPosition() }
                Row {
                    spacing: 2
                    Image { source: "qrc:/images/Width_Input_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: widthField; objectName: "widthField"; width: 72; onCommit: root.commitWidth() }
                }
                Row {
                    spacing: 2
                    Image { source: "qrc:/images/Height_Input_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: heightField; objectName: "heightField"; width: 72; onCommit: root.commitHeight() }
                }
                ImageButton {
                    objectName: "linkButton"
                    width: Global.buttonSizeTiny; height: width
                    source: root.linked ? "qrc:/buttons/ParamsLinked_Wht.svg" : "qrc:/buttons/ParamsUnlinked_Wht.svg"
                    toolTip.text: root.linked ? qsTr("Scale width and height proportionally") : qsTr("Scale width and height independently")
                    toggleCheckedOnClick: false
                    onClicked: root.linked = !root.linked
                }
                Row {
                    spacing: 2
                    Image { source: "qrc:/images/Angle_Input_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: angleField; objectName: "angleField"; width: 72; onCommit: root.commitAngle() }
                }
            }

            Column {
                objectName: "boundarySection"
                visible: !root.showCorner && editButton.checked && !root.jobPreviewIsShrunk && root.showJobControls
                         && root.jobDisplayPointer !== null && root.jobDisplayPointer.svgLoaded
                width: parent.width
                spacing: 3
                TalvexText { id: boundaryLabel; text: qsTr("Boundary"); color: "white" }
                Row {
                    spacing: 2
                    Image { source: "qrc:/buttons/EdgeTop_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: topField; objectName: "topField"; width: 72; onCommit: root.commitBoundary() }
                }
                Row {
                    spacing: 2
                    Image { source: "qrc:/buttons/EdgeBottom_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: bottomField; objectName: "bottomField"; width: 72; onCommit: root.commitBoundary() }
                }
                Row {
                    spacing: 2
                    Image { source: "qrc:/buttons/EdgeLeft_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: leftField; objectName: "leftField"; width: 72; onCommit: root.commitBoundary() }
                }
                Row {
                    spacing: 2
                    Image { source: "qrc:/buttons/EdgeRight_Wht.svg"; width: 16; height: 16; sourceSize: Qt.size(16, 16); anchors.verticalCenter: parent.verticalCenter }
                    NumberField { id: rightField; objectName: "rightField"; width: 72; onCommit: root.commitBoundary() }
                }
            }

            Column {
                objectName: "cameraSection"
                visible: root.showCamControls
                width: parent.width
                spacing: 3
                Rectangle { width: parent.width; height: 1; color: "white" }
                TalvexText { text: qsTr("Camera"); color: "white" }
                Row {
                    spacing: 3
                    VisionStatusIcon {
                        id: statusIcon
                        objectName: "visionStatusIcon"
                        isInDashboard: root.isInDashboard
                        anchors.verticalCenter: parent.verticalCenter
                        onIsHdPlusModeChanged: if (!isHdPlusMode && root.hdPlusChecked) root.hdPlusChecked = false
                    }
                    ImageButton {
                        objectName: "playButton"
                        visible: root.allowShowVideoCheckBox && root.showAdvancedCamControls
                        enabled: !statusIcon.hasVisionError
                        opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                        width: Global.buttonSizeTiny; height: width
                        anchors.verticalCenter: parent.verticalCenter
                        source: root.showVideoChecked ? "qrc:/images/camera-pause-icon-white.svg" : "qrc:/images/camera-play-icon-white.svg"
                        toolTip.text: root.showVideoChecked ? qsTr("Pause overhead video stream.") : qsTr("Start overhead video stream.")
                        toggleCheckedOnClick: false
                        onClicked: root.showVideoChecked = !root.showVideoChecked
                    }
                    ImageButton {
                        id: reconnectButton
                        objectName: "reconnectButton"
                        visible: root.allowShowVideoCheckBox && statusIcon.visionState === VisionStatusIcon.CanReconnect
                        width: Global.buttonSizeTiny; height: width
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/buttons/Refresh_Wht.svg"
                        toolTip.text: qsTr("Reconnect to Vision System")
                        toggleCheckedOnClick: false
                        onClicked: if (typeof vision_refactor !== "undefined" && vision_refactor) vision_refactor.tryReconnect(true)
                    }
                    ImageButton {
                        objectName: "settingsButton"
                        visible: root.allowShowVideoCheckBox && !reconnectButton.visible
                        enabled: !statusIcon.hasVisionError
                        opacity: enabled ? Global.fullOpacity : Global.veryLowOpacity
                        width: Global.buttonSizeTiny; height: width
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/images/camera-settings-gear-icon-white.svg"
                        toolTip.text: qsTr("%1 Vision Controls").arg("Vuro")
                        toggleCheckedOnClick: false
                        onClicked: visionControls.visible = !visionControls.visible
                    }
                }
                Rectangle {
                    id: visionControls
                    objectName: "visionControls"
                    visible: false
                    width: parent.width
                    height: controlsColumn.height + 8
                    radius: 5
                    color: "white"
                    readonly property bool playShown: root.allowShowVideoCheckBox && root.showAdvancedCamControls
                    Column {
                        id: controlsColumn
                        x: 4
                        y: 4
                        width: parent.width - 8
                        spacing: 3
                        TalvexText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            font.bold: true
                            color: colors.talvexBlue
                            text: qsTr("%1 Vision Controls").arg("Vuro")
                        }
                        CheckBox {
                            objectName: "highContrastBox"
                            width: parent.width
                            visible: visionControls.playShown && root.showJobControls && root.showAdvancedCamControls
                            text: qsTr("Enable artwork contrast")
                            checked: root.highContrastChecked
                            enabled: root.showVideoChecked && root.machine !== null
                                     && ((!!root.machine.isSorvekRpcMachine && typeof vision_target !== "undefined"
                                          && vision_target !== null && vision_target.showControls)
                                         || !!root.machine.isSorvek)
                            // The box has turned itself: the switch takes its value, and the
                            // box follows the switch again (each job opened sets it).
                            onCheckClicked: {
                                root.highContrastChecked = checked
                                checked = Qt.binding(function () { return root.highContrastChecked })
                            }
                        }
                        TextButton {
                            objectName: "copyBackgroundButton"
                            width: parent.width
                            visible: visionControls.playShown || root.jobPreviewIsShrunk
                            text: qsTr("Copy Background Image")
                            enabled: root.showVideoChecked || root.jobPreviewIsShrunk
                            onClicked: {
                                console.log("Copying background image feed")
                                if (root.jobDisplayPointer) root.jobDisplayPointer.copyBackgroundImage()
                            }
                        }
                    }
                }
                Rectangle {
                    id: hdPlusToggle
                    objectName: "hdPlusToggle"
                    visible: root.showHdPlusToggle
                    width: 50
                    height: 20
                    radius: 10
                    color: root.hdPlusChecked ? "white" : "transparent"
                    border.color: "white"
                    TalvexText {
                        anchors.centerIn: parent
                        text: "HD+"
                        color: root.hdPlusChecked ? colors.talvexBlue : "white"
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.setHdPlus(!root.hdPlusChecked) }
                }
                Column {
                    objectName: "hdPlusCancelNotice"
                    visible: root.hdPlusCancelReason !== ""
                    width: parent.width
                    TalvexText { width: parent.width; wrapMode: Text.WordWrap; text: root.hdPlusCancelReason; color: "white" }
                    TalvexText {
                        text: qsTr("Close")
                        color: "white"
                        font.underline: true
                        MouseArea { anchors.fill: parent; onClicked: root.hdPlusCancelReason = "" }
                    }
                }
                Column { data: root.controls }
            }
        }
    }

    Rectangle {
        id: zoomNotice
        objectName: "zoomNotice"
        visible: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        x: 5
        width: root.width - 10
        height: noticeColumn.height + 10
        radius: 5
        color: "white"
        Column {
            id: noticeColumn
            x: 5
            y: 5
            width: parent.width - 10
            TalvexText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("See more detail with %1").arg("Vuro HD+")
                color: colors.talvexBlue
            }
            TalvexText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Don't Show Again")
                color: colors.talvexBlue
                font.underline: true
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        zoomNotice.visible = false
                        console.log("Never show HD+ zoom notification again")
                        config.setNeverShowHDPlusZoomNotificationAgain()
                    }
                }
            }
        }
    }
}
