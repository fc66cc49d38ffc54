import QtQuick 2.15
import Translation 1.0
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// The program settings: six pages. Switches and the new-job combo write to
// "config" the moment they change; the language and the unit are applied by
// Save and take effect after a restart.
DialogTemplate {
    id: root
    property int currentSettingsTab: 0
    // The width of the titles of the setting rows (the switches use the same).
    readonly property real titleColumnWidth: 250
    readonly property real tabRowWidth: tabRow.width + aboutButton.width + advancedButton.width + 30
    readonly property real contentsHeight: Math.max(displayPage.implicitHeight, dashboardPage.implicitHeight,
                                                    jobManagerPage.implicitHeight, alertsPage.implicitHeight,
                                                    databasePage.implicitHeight, aboutPage.implicitHeight,
                                                    advancedPage.implicitHeight) + tabRow.height + 20
    readonly property var languageNames: {
        var names = []
        for (var i = 0; i < Translation.LanguageCount; ++i)
            names.push(translator.displayNameFromEnum(i))
        return names
    }
    readonly property var unitNames: [qsTr("Inches"), qsTr("Centimeters"), qsTr("Millimeters")]
    readonly property bool languageOrUnitChanged: languageCombo.currentText !== translator.languageName
                                                  || unitCombo.currentIndex !== unitHandler.unitType
    signal restartRequested()

    function currentLanguageIndex() {
        var index = languageNames.indexOf(translator.languageName)
        return index < 0 ? 0 : index
    }
    function resetChoices() {
        languageCombo.currentIndex = currentLanguageIndex()
        unitCombo.currentIndex = unitHandler.unitType
    }
    function quoted(text) { return "\"" + text + "\"" }

    // Applies the unit and the language; true when either changed, in which
    // case the program is asked to restart.
    function save() {
        var previousUnit = unitHandler.unitType
        unitHandler.unitType = unitCombo.currentIndex
        var previousLanguage = translator.languageName
        translator.updateLanguage(languageCombo.currentText)
        var changed = unitHandler.unitType !== previousUnit || translator.languageName !== previousLanguage
        if (changed)
            restartRequested()
        return changed
    }
    function cancel() {
        currentSettingsTab = 0
        resetChoices()
    }
    function loaded(data) {}

    title: qsTr("Talvex Settings")
    description: qsTr("Customize the Program")
    saveText: currentSettingsTab === 0 ? qsTr("Save") : ""
    cancelText: saveText !== "" ? qsTr("Cancel") : qsTr("Close")
    printText: ""
    saveAsText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    dialogWidth: Math.max(tabRowWidth, 500)
    dialogHeight: contentsHeight + 10

    Component.onCompleted: resetChoices()

    // One page; the instance binds the visible page's index and its place.
    component SettingsPage: Column {
        property int pageIndex: 0
        property int currentTab: 0
        readonly property bool shown: currentTab === pageIndex
        x: 15
        spacing: 6
        visible: opacity > 0
        enabled: shown
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    // (Script imports are not seen inside inline components: 8 is the small
    // font size.)
    component Explanation: TalvexText {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        pointSize: 8
        color: colors.gray
    }
    // A switch bound to one setting of "config" (shown inverted where the
    // setting is a "no confirmation" flag): writes only a real change and
    // binds to the setting again, so a change from elsewhere shows at once.
    component ConfigSwitch: PropertyRow_OnOff {
        property string configKey: ""
        property bool inverted: false
        readonly property bool storedShown: inverted ? !config[configKey] : !!config[configKey]
        width: parent ? parent.width : 0
        height: 24
        titleRectWidth: 250
        checked: storedShown
        onCheckedChanged: {
            var value = inverted ? !checked : checked
            if (value !== !!config[configKey])
                config[configKey] = value
            checked = Qt.binding(function() { return storedShown })
        }
    }

    // Calls its QML manager request; the dialog closes afterwards.
    component DatabaseButton: TextButton {
        property string action: ""
        signal done()
        width: parent ? parent.width : 0
        onClicked: {
            manager[action]()
            done()
        }
    }
    component VersionField: TalvexFramedTextInput {
        width: parent ? parent.width : 0
        isEditable: false
    }

    Row {
        id: tabRow
        x: 15
        y: 10
        spacing: 0
        Repeater {
            model: [qsTr("Display"), "Dashboard", "Job Manager", qsTr("Alerts"), qsTr("Database")]
            ProxyTab {
                objectName: "settingsTab" + index
                tabIndex: index
                text: modelData
                isSelected: root.currentSettingsTab === index
                hMargins: 14
                vMargins: 6
                onClicked: root.currentSettingsTab = index
            }
        }
    }
    ImageButton {
        id: advancedButton
        objectName: "advancedOptionsButton"
        anchors.right: aboutButton.left
        anchors.verticalCenter: tabRow.verticalCenter
        width: Global.buttonSizeTiny; height: Global.buttonSizeTiny
        checkable: true
        checked: root.currentSettingsTab === -2
        source: "qrc:/buttons/Settings_Gear1_Wht.svg"
        background: Rectangle { radius: 4; color: colors.talvexBlue; opacity: advancedButton.checked ? 1 : 0.6 }
        onClicked: root.currentSettingsTab = -2
        ToolTipBasicTextSummoner { mouseArea: advancedButton.mouseArea; text: qsTr("Advanced Options") }
    }
    ImageButton {
        id: aboutButton
        objectName: "aboutButton"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: tabRow.verticalCenter
        width: Global.buttonSizeTiny; height: Global.buttonSizeTiny
        checkable: true
        checked: root.currentSettingsTab === -1
        background: Rectangle {
            radius: width / 2
            color: colors.talvexBlue
            opacity: aboutButton.checked ? 1 : 0.6
            TalvexText { anchors.centerIn: parent; text: "i"; color: "white"; font.bold: true }
        }
        onClicked: root.currentSettingsTab = -1
        ToolTipBasicTextSummoner { mouseArea: aboutButton.mouseArea; text: qsTr("About") }
    }

    SettingsPage {
        id: displayPage
        objectName: "displayPage"
        pageIndex: 0
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        PropertyRow_Combo {
            id: languageCombo
            objectName: "languageCombo"
            width: parent.width
            height: 24
            titleRectWidth: root.titleColumnWidth
            title: qsTr("Language")
            model: root.languageNames
        }
        PropertyRow_Combo {
            id: unitCombo
            objectName: "unitCombo"
            width: parent.width
            height: 24
            titleRectWidth: root.titleColumnWidth
            title: qsTr("Default Length Units")
            model: root.unitNames
        }
        TalvexText {
            objectName: "restartNote"
            width: parent.width
            visible: root.languageOrUnitChanged
            wrapMode: Text.WordWrap
            color: colors.talvexRed
            text: qsTr("Clicking %1 will save the changes and restart the program.").arg(root.quoted(qsTr("Save")))
        }
    }

    SettingsPage {
        id: dashboardPage
        objectName: "dashboardPage"
        pageIndex: 1
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        PropertyRow_Combo {
            id: newJobSettingsCombo
            objectName: "newJobSettingsCombo"
            readonly property var descriptions: [
                qsTr("Uses the settings from the last job that was either sent to the %1 or printed from the %2.").arg(qsTr("Job Manager")).arg(qsTr("Dashboard")),
                qsTr("Automatically splits by color whenever a new job is received."),
                qsTr("Automatically splits by hairlines whenever a new job is received."),
                qsTr("Automatically splits by color and hairlines whenever a new job is received.")
            ]
            width: parent.width
            height: 24
            titleRectWidth: root.titleColumnWidth
            title: qsTr("New Job Settings")
            model: [qsTr("Previous Settings"), qsTr("Split by Color"), qsTr("Split by Hairlines"),
                    qsTr("Split by Color and Hairlines")]
            currentIndex: config.defaultSettingsType - 1
            onItemSelected: {
                if (index + 1 !== config.defaultSettingsType)
                    config.defaultSettingsType = index + 1
                currentIndex = Qt.binding(function() { return config.defaultSettingsType - 1 })
            }
        }
        Explanation {
            text: newJobSettingsCombo.currentIndex >= 0 && newJobSettingsCombo.currentIndex < 4
                  ? newJobSettingsCombo.descriptions[newJobSettingsCombo.currentIndex] : ""
        }
        Explanation {
            visible: machs.oneOrMoreMachinesHaveDefaultJobSettings
            color: colors.orange
            text: qsTr("One or more laser systems have a default job settings item set. These job settings will automatically be imported instead of using the method described above.")
        }
        ConfigSwitch {
            objectName: "autoOpenJMSwitch"
            configKey: "autoOpenJM"
            title: qsTr("Open %1 Automatically").arg(qsTr("Job Manager"))
        }
        Explanation {
            text: qsTr("When %1 is clicked, and this option is on, the %2 will automatically be opened.").arg(root.quoted(qsTr("Send to JM"))).arg(root.quoted(qsTr("Job Manager")))
        }
        ConfigSwitch {
            objectName: "autoDiscardSwitch"
            configKey: "autoDiscardAfterPrint"
            title: qsTr("Discard After Printing")
        }
        Explanation {
            text: qsTr("When %1 is clicked, and this option is on, the job will be discarded.").arg(root.quoted(qsTr("Print")))
        }
        ConfigSwitch {
            objectName: "autoExtendMarginsSwitch"
            configKey: "autoExtendMarginsForNewJobs"
            title: qsTr("Auto Extend Margins")
        }
        Explanation {
            text: qsTr("Automatically expands printable area to the full extents of the table for new jobs.")
        }
    }

    SettingsPage {
        id: jobManagerPage
        objectName: "jobManagerPage"
        pageIndex: 2
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        ConfigSwitch {
            objectName: "closeAfterSaveSwitch"
            configKey: "autoCloseAfterSaveJM"
            title: qsTr("Close After Saving")
        }
        Explanation {
            text: qsTr("When %1 is clicked, and this option is on, the job edit dialog will be closed.").arg(root.quoted(qsTr("Save")))
        }
        ConfigSwitch {
            objectName: "closeAfterPrintSwitch"
            configKey: "autoCloseAfterPrintJM"
            title: qsTr("Close After Printing")
        }
        Explanation {
            text: qsTr("When %1 is clicked, and this option is on, the job edit dialog will be closed.").arg(root.quoted(qsTr("Print")))
        }
    }

    SettingsPage {
        id: alertsPage
        objectName: "alertsPage"
        pageIndex: 3
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        Header { width: parent.width; title: qsTr("Show Confirmation When...") }
        ConfigSwitch { objectName: "confirmMachinesSwitch"; configKey: "noDelConfirmMachines"; inverted: true; title: qsTr("Deleting Machines") }
        ConfigSwitch { objectName: "confirmFoldersSwitch"; configKey: "noDelConfirmFolders"; inverted: true; title: qsTr("Deleting Folders") }
        ConfigSwitch { objectName: "confirmSubfoldersSwitch"; configKey: "noDelConfirmSubfolders"; inverted: true; title: qsTr("Deleting Subfolders") }
        ConfigSwitch { objectName: "confirmItemsSwitch"; configKey: "noDelConfirmItems"; inverted: true; title: qsTr("Deleting Jobs/Materials") }
    }

    SettingsPage {
        id: databasePage
        objectName: "databasePage"
        pageIndex: 4
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        Header { width: parent.width; title: qsTr("Manage Database Contents") }
        DatabaseButton { objectName: "backupDatabaseButton"; text: qsTr("Backup Database"); action: "backupDatabase"; onDone: root.requestClose() }
        DatabaseButton { objectName: "restoreDatabaseButton"; text: qsTr("Restore Database"); action: "restoreDatabase"; onDone: root.requestClose() }
        DatabaseButton { objectName: "compressDatabaseButton"; text: qsTr("Compress Database"); action: "compressDatabase"; onDone: root.requestClose() }
        Item { width: 10; height: 10 }
        DatabaseButton { objectName: "clearDatabaseButton"; text: qsTr("Clear Entire Database"); action: "clearDatabase"; onDone: root.requestClose() }
        DatabaseButton { objectName: "clearAllJobsButton"; text: qsTr("Clear All Jobs"); action: "clearAllJobs"; onDone: root.requestClose() }
        DatabaseButton { objectName: "clearUncategorizedButton"; text: qsTr("Clear Uncategorized"); action: "clearUncategorizedJobs"; onDone: root.requestClose() }
        DatabaseButton { objectName: "clearDashboardJobsButton"; text: qsTr("Clear Dashboard Jobs"); action: "clearQueuedJobs"; onDone: root.requestClose() }
    }

    SettingsPage {
        id: aboutPage
        objectName: "aboutPage"
        pageIndex: -1
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        TalvexText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: colors.talvexBlue
            text: qsTr("Copyright %1 %2 All rights reserved.").arg(manager.copyrightYear).arg("Talvex Laser, Inc.")
        }
        TalvexText { text: qsTr("Build Date") + ": " + manager.buildDateTime }
        TalvexText { text: qsTr("Talvex Dashboard") + ":"; color: colors.talvexBlue }
        VersionField { objectName: "dashboardVersionField"; editableText: manager.fullVersionDashboard }
        TalvexText { text: qsTr("Talvex Job Manager") + ":"; color: colors.talvexBlue }
        VersionField { objectName: "jobManagerVersionField"; editableText: manager.fullVersionJobManager }
        TalvexText {
            objectName: "ghostscriptVersionLabel"
            visible: manager.fullVersionGhostscript !== ""
            text: qsTr("APGL Ghostscript") + ":"
            color: colors.talvexBlue
        }
        VersionField {
            objectName: "ghostscriptVersionField"
            visible: manager.fullVersionGhostscript !== ""
            editableText: manager.fullVersionGhostscript
        }
    }

    SettingsPage {
        id: advancedPage
        objectName: "advancedPage"
        pageIndex: -2
        currentTab: root.currentSettingsTab
        y: tabRow.y + tabRow.height + 10
        width: root.width - 30
        Header { width: parent.width; title: qsTr("Advanced Options") }
        ConfigSwitch {
            objectName: "lineStitchingSwitch"
            configKey: "lineStitchDisabled"
            inverted: true
            visible: manager.advancedMode
            title: qsTr("Line Stitching")
        }
        ConfigSwitch {
            objectName: "separateWhitespaceSwitch"
            configKey: "separateWhitespaceFromNewJobs"
            visible: manager.advancedMode
            title: qsTr("Separate Whitespace")
        }
        ConfigSwitch {
            objectName: "proxySolutionSwitch"
            configKey: "proxySolutionEnabled"
            title: qsTr("Proxy Solution")
        }
        Explanation { text: qsTr("This option fixes issues caused by using a proxy network.") }
        ConfigSwitch {
            id: camerasSwitch
            objectName: "camerasDisabledSwitch"
            configKey: "camerasDisabled"
            title: qsTr("Disable Cameras")
        }
        Explanation { text: qsTr("This option disables all camera features.") }
        ConfigSwitch {
            objectName: "videoOnSwitch"
            configKey: "videoOnByDefault"
            visible: !camerasSwitch.checked
            title: qsTr("Video Feed On")
        }
        Explanation {
            visible: !camerasSwitch.checked
            text: qsTr("This option determines whether or not video feed is shown in the job edit dialogs. The video feed can be toggled using the %1 option in the job edit dialogs.").arg(root.quoted(qsTr("Video")))
        }
        PropertyRow_TextInput {
            id: hairlineRow
            objectName: "hairlineThresholdRow"
            readonly property string storedText: Global.realToLocale(config.hairlineThreshold * unitHandler.unitMultiply, 4)
            width: parent.width
            height: 24
            titleRectWidth: root.titleColumnWidth
            title: qsTr("Hairline Threshold")
            units: unitHandler.unitShortText
            text: storedText
            validator: DoubleValidator {
                decimals: 4
                bottom: config.hairlineThresholdMin * unitHandler.unitMultiply
                top: config.hairlineThresholdMax * unitHandler.unitMultiply
                notation: DoubleValidator.StandardNotation
            }
            function rebind() { text = Qt.binding(function() { return hairlineRow.storedText }) }
            onTextChanged: {
                // The shown value is rounded: reading it back would move the
                // stored threshold.
                if (text === storedText)
                    return
                // Without focus the field goes back to the stored value.
                if (!textFocus)
                    Qt.callLater(rebind)
                var value = NaN
                try {
                    value = Global.localeToNumber(text)
                } catch (e) {
                    return
                }
                if (isNaN(value))
                    return
                var inches = value / unitHandler.unitMultiply
                if (inches < config.hairlineThresholdMin || inches > config.hairlineThresholdMax)
                    return
                if (Math.abs(inches - config.hairlineThreshold) > 1e-12)
                    config.hairlineThreshold = inches
            }
            onTextFocusChanged: if (!textFocus) rebind()
        }
        Explanation {
            text: qsTr("Any paths with thickness less than or equal to this value are considered hairlines when processes are split by hairline.")
        }
    }
}
