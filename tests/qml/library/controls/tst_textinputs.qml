import QtQuick 2.15
import QtTest 1.2
import QmlSortTypes 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

Item {
    id: scene
    width: 600
    height: 400

    QtObject {
        id: listModel
        property string searchText: "stale"
        property int sortType: -1
    }

    property int escapesReachingParent: 0

    Column {
        Keys.onEscapePressed: ++scene.escapesReachingParent
        TalvexFramedTextInput {
            id: field
            width: 200
            validator: DoubleValidator { bottom: 0; top: 10; decimals: 1; notation: DoubleValidator.StandardNotation }
            errorToolTopMessage: "Speed of the head"
        }
        TalvexFramedTextInput {
            id: fixedField
            width: 200
            isEditable: false
            validator: IntValidator { bottom: 0; top: 10 }
        }
        TalvexFramedTextInput {
            id: addressField
            width: 200
            validator: address.inputValidation
            finalInputValidation: address
            IpAddressValidation { id: address; text: addressField.editableText }
        }
        TalvexTextInput {
            id: plain
            width: 200
            height: 20
            placeholderText: "Name"
        }
        TalvexTextInput {
            id: sticky
            width: 200
            height: 20
            placeholderText: "Name"
            showPlaceholderWhenFocused: true
        }
        Item {
            id: editHolder
            width: 200
            height: 40
            TalvexTextEdit {
                id: multi
                anchors.fill: parent
                placeholderText: "Notes"
            }
        }
        SearchBarSimple {
            id: search
            width: 200
            model: listModel
        }
        SearchSortBar {
            id: sortBar
            model: listModel
        }
        TextValidation {
            id: plainValidation
            validator: IntValidator { bottom: 1; top: 5 }
        }
    }

    SignalSpy { id: searchSpy; target: listModel; signalName: "searchTextChanged" }
    SignalSpy { id: acceptedSpy; target: field; signalName: "accepted" }
    SignalSpy { id: editedSpy; target: field; signalName: "textEdited" }
    SignalSpy { id: finishedSpy; target: field; signalName: "editingFinished" }

    TestCase {
        name: "TextInputs"
        when: windowShown

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_framedFieldToleratesHalfTypedNumbers_data() {
            return [
                { tag: "empty", text: "", acceptable: true },
                { tag: "minus", text: "-", acceptable: true },
                { tag: "minus zero", text: "-0", acceptable: true },
                { tag: "trailing decimal point", text: "1" + Global.decimalChar, acceptable: true },
                { tag: "in range", text: "9", acceptable: true },
                { tag: "above the maximum", text: "11", acceptable: false },
            ]
        }
        function test_framedFieldToleratesHalfTypedNumbers(data) {
            field.editableText = data.text
            compare(field.validatorIsDouble, true)
            compare(field.validatorIsInt, false)
            compare(field.acceptableInput, data.acceptable)
            compare(field.errorIndicator.visible, !data.acceptable)
            compare(Qt.colorEqual(field.frame.border.color, colors.talvexRed), !data.acceptable)
            compare(Qt.colorEqual(field.input.color, colors.talvexRed), !data.acceptable)
            if (data.acceptable)
                verify(Qt.colorEqual(field.input.color, "black"))
        }

        function test_framedFieldEmitsOnlyForAcceptedValues() {
            field.editableText = ""
            field.forceActiveFocus()
            acceptedSpy.clear()
            editedSpy.clear()
            finishedSpy.clear()
            typeText("7")
            compare(editedSpy.count, 1)
            keyClick(Qt.Key_Return)
            compare(field.editableText, "7")
            compare(acceptedSpy.count, 1)
            compare(finishedSpy.count, 1)
            // Above the maximum: Return takes nothing.
            field.editableText = "11"
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            compare(editedSpy.count, 1)         // set, not typed
            field.editableText = ""
        }

        function test_errorTipListsTheLimitsAndTheMessage() {
            field.editableText = "11"
            var tip = field.errorIndicator.toolTipText
            compare(tip, qsTr("Minimum Value") + ": 0\n" + qsTr("Maximum Value") + ": 10\n\nSpeed of the head")
            field.editableText = ""
        }

        function test_disabledFieldIsGrayNotRed() {
            field.editableText = "5"
            field.enabled = false
            verify(Qt.colorEqual(field.input.color, colors.gray))
            verify(Qt.colorEqual(field.frame.border.color, colors.gray))
            field.enabled = true
            field.editableText = ""
        }

        function test_nonEditableFieldHasNoFrameAndBlackText() {
            fixedField.editableText = "99"
            compare(fixedField.acceptableInput, false)
            compare(fixedField.frame.border.color, Qt.rgba(0, 0, 0, 0))
            compare(fixedField.frame.color, Qt.rgba(0, 0, 0, 0))
            verify(Qt.colorEqual(fixedField.input.color, "black"))
            compare(fixedField.errorIndicator.visible, false)
            compare(fixedField.input.readOnly, true)
        }

        function test_finalValidationReplacesTheInputsOwn_data() {
            return [
                { tag: "four groups", text: "192.168.0.10", ok: true },
                { tag: "shape only", text: "999.999.999.999", ok: true },
                { tag: "three groups", text: "10.0.0", ok: false },
                { tag: "IPv6 while switched off", text: "fe80::1", ok: false },
            ]
        }
        function test_finalValidationReplacesTheInputsOwn(data) {
            addressField.editableText = data.text
            compare(address.isValidText, data.ok)
            compare(addressField.acceptableInput, data.ok)
            // The lenient typing validator accepts every half-typed address.
            compare(addressField.input.acceptableInput || data.text.indexOf(":") >= 0, true)
        }

        function test_textValidation() {
            plainValidation.text = "3"
            compare(plainValidation.isValidText, true)
            plainValidation.text = "7"
            compare(plainValidation.isValidText, false)
        }

        function test_placeholderHidesOnFocusUnlessAsked() {
            plain.editableText = ""
            compare(plain.placeholder.visible, true)
            compare(plain.input.text, "")
            plain.forceActiveFocus()
            compare(plain.placeholder.visible, false)
            sticky.editableText = ""
            sticky.forceActiveFocus()
            compare(sticky.placeholder.visible, true)
            keyClick("a")
            compare(sticky.editableText, "a")
            compare(sticky.placeholder.visible, false)
            sticky.editableText = ""
        }

        function test_editsReachEditableTextAndEscapeKeepsFocus() {
            plain.editableText = ""
            plain.forceActiveFocus()
            typeText("abc")
            compare(plain.editableText, "abc")
            plain.text = "xyz"
            compare(plain.editableText, "xyz")
            plain.editableText = "new"
            compare(plain.text, "new")
            scene.escapesReachingParent = 0
            keyClick(Qt.Key_Escape)
            compare(plain.activeFocus, true)
            compare(scene.escapesReachingParent, 0)
            plain.editableText = ""
        }

        function test_multiLineEditorPlaceholderAndEscape() {
            multi.editableText = ""
            compare(multi.showingEditableText, false)
            compare(multi.text, "Notes")
            verify(Qt.colorEqual(multi.color, colors.gray))
            multi.forceActiveFocus()
            compare(multi.showingEditableText, true)
            compare(multi.text, "")
            keyClick("n")
            compare(multi.editableText, "n")
            verify(Qt.colorEqual(multi.color, "black"))
            keyClick(Qt.Key_Escape)
            compare(multi.activeFocus, false)
            compare(editHolder.activeFocus, true)
            multi.editableText = ""
        }

        function test_searchWaitsForTheLastKeystroke() {
            compare(listModel.searchText, "")     // cleared on completion
            searchSpy.clear()
            search.field.forceActiveFocus()
            typeText("lens")
            compare(searchSpy.count, 0)
            tryCompare(listModel, "searchText", "lens", 3000)
            compare(searchSpy.count, 1)
            keyClick("x")
            keyClick(Qt.Key_Return)
            compare(listModel.searchText, "lensx")   // Enter at once
            search.cancelSearch()
            compare(listModel.searchText, "")
            compare(search.field.editableText, "")
            compare(search.activeFocus, true)
        }

        function test_sortSelector() {
            compare(sortBar.sortSelector.model, [qsTr("Standard"), qsTr("Alphabetical")])
            sortBar.allowSortingByDates = true
            compare(sortBar.sortSelector.model,
                    [qsTr("Standard"), qsTr("Created"), qsTr("Last Printed"), qsTr("Alphabetical")])
            var expected = [QmlSortTypes.SortDefault, QmlSortTypes.SortCreation, QmlSortTypes.SortPrint,
                            QmlSortTypes.SortAlphabetical]
            for (var i = expected.length - 1; i >= 0; --i) {
                sortBar.sortSelector.currentIndex = i
                compare(listModel.sortType, expected[i], sortBar.sortSelector.currentText)
            }
        }
    }
}
