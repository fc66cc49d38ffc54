import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/main/_globals.js" as Global

// The drop-down selector, with optional multi-selection (Control-click,
// Shift for ranges).
ComboBox {
    id: root
    property color color: enabled ? "black" : colors.gray
    property real pointSize: Global.fontSizeField
    readonly property bool popupVisible: popup.visible
    property real hPadding: 6
    property bool readOnly: false
    property bool allowDropdownHighlight: true
    property bool rightJustifyPopup: false
    property bool showIndicator: !readOnly
    property bool allowMultiSelect: false
    property var multiSelectIndices: []
    readonly property int modelCount: getModelCount(model)
    readonly property bool isValid: indexIsValid(currentIndex, modelCount)
    property bool multiSelecting: false
    property bool rangeMode: false
    // What an entry shows for its text, when the text is a key (a folder's
    // stored name) rather than what a person reads.
    property var shownText: null
    signal itemSelected(int index)
    signal itemsSelected(var indices)
    signal multiSelectIndicesUpdated()

    function getModelCountAdvanced(m, count, length) {
        if (m === null || m === undefined)
            return 0
        if (length !== undefined)
            return length
        return count !== undefined ? count : 0
    }
    function getModelCount(m) {
        return m === null || m === undefined ? 0 : getModelCountAdvanced(m, m.count, m.length)
    }
    function indexIsValid(index, count) {
        return index >= 0 && index < count
    }
    function setIndex(index) {
        currentIndex = index
        currentIndexChanged()
    }
    function entryText(index) {
        if (!model || !indexIsValid(index, modelCount))
            return ""
        // Arrays are indexed; the program's list models answer dataAtIndex,
        // QML list models get.
        var text
        if (!Array.isArray(model) && typeof model.dataAtIndex === "function" && textRole !== "") {
            text = String(model.dataAtIndex(index, textRole))
        } else {
            var entry = Array.isArray(model) || typeof model.get !== "function" ? model[index] : model.get(index)
            text = textRole !== "" && entry !== undefined && entry !== null ? String(entry[textRole]) : String(entry)
        }
        return typeof shownText === "function" ? shownText(text) : text
    }
    function getMaxWidth(m, font, loaded, allItemsLoaded) {
        if (!loaded || !allItemsLoaded)
            return 0
        var widest = 0
        for (var i = 0; i < getModelCount(m); ++i)
            widest = Math.max(widest, font_metrics.paintedWidth(font, entryText(i)))
        return widest
    }
    function clickEntry(index) {
        var previous = currentIndex
        currentIndex = index
        if (allowMultiSelect && multiSelecting) {
            var indices = multiSelectIndices.slice()
            if (rangeMode) {
                for (var i = Math.min(previous, index); i <= Math.max(previous, index); ++i)
                    if (indices.indexOf(i) < 0)
                        indices.push(i)
            } else {
                var at = indices.indexOf(index)
                if (at < 0)
                    indices.push(index)
                else
                    indices.splice(at, 1)
            }
            multiSelectIndices = indices
            multiSelectIndicesUpdated()
            return
        }
        itemSelected(index)
        popup.close()
    }

    // A list of entries given anew with as many entries (its texts
    // translated again when the language changes) keeps the entry chosen:
    // the combo box itself goes back to the first entry whenever its model
    // is set, and the choice (a centering, an engrave type) was lost. (A
    // list built anew for each opening, as the merge list is, starts again.)
    property int heldIndex: -1
    property int indexBeforeLast: -1
    property bool indexJustChanged: false
    property int entriesLength: -1
    onCurrentIndexChanged: {
        indexBeforeLast = heldIndex
        heldIndex = currentIndex
        indexJustChanged = true
        Qt.callLater(function() { root.indexJustChanged = false })
    }
    onModelChanged: {
        var length = Array.isArray(model) ? model.length : -1
        if (!allowMultiSelect && indexJustChanged && length >= 0 && length === entriesLength && currentIndex === 0
                && indexBeforeLast > 0 && indexBeforeLast < length)
            currentIndex = indexBeforeLast
        entriesLength = length
    }

    currentIndex: 0
    model: ListModel {}
    activeFocusOnTab: false
    leftPadding: hPadding
    rightPadding: hPadding
    implicitWidth: contentItem.implicitWidth + 20
    font.family: font_metrics.defaultFontFamily
    font.pointSize: pointSize * ((typeof manager !== "undefined" && manager) ? manager.logicalDPI : 1)

    Keys.onPressed: {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Control && allowMultiSelect)
            multiSelecting = true
        else if (event.key === Qt.Key_Shift && multiSelecting)
            rangeMode = true
        else if (event.key === Qt.Key_Escape) {
            multiSelectIndices = []
            multiSelectIndicesUpdated()
        }
    }
    Keys.onReleased: {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Control && multiSelecting) {
            multiSelecting = false
            rangeMode = false
            if (multiSelectIndices.length > 0) {
                itemsSelected(multiSelectIndices)
                popup.close()
            }
        } else if (event.key === Qt.Key_Shift) {
            rangeMode = false
        }
    }

    background: Item {}
    indicator: TalvexText {
        visible: root.showIndicator
        x: root.width - width - root.hPadding
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: "\u25BC"
        pointSize: Global.fontSizeTiny
        color: root.color
    }
    contentItem: TalvexText {
        text: root.entryText(root.currentIndex)
        color: root.color
        pointSize: root.pointSize
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    delegate: ItemDelegate {
        width: Math.max(root.width, root.getMaxWidth(root.model, root.font, true, true) + 20)
        height: entry.implicitHeight + 20
        padding: 10
        contentItem: TalvexText {
            id: entry
            text: root.entryText(index)
            pointSize: root.pointSize
            color: root.allowDropdownHighlight && index === root.currentIndex ? colors.talvexBlue : "black"
        }
        background: Rectangle {
            color: colors.talvexBlue
            opacity: root.multiSelectIndices.indexOf(index) >= 0 ? 0.4 : (parent.hovered ? 0.2 : 0)
        }
        onClicked: root.clickEntry(index)
    }
    popup.onOpened: {
        multiSelectIndices = []
        multiSelectIndicesUpdated()
    }
    // The list is as wide as the wider of the combo and its widest entry.
    popup.width: Math.max(width, getMaxWidth(model, font, true, popup.visible) + 20)
    popup.x: rightJustifyPopup ? width - popup.width : 0
    popup.y: height - 1
    MouseArea {
        anchors.fill: parent
        enabled: root.readOnly
    }
}
