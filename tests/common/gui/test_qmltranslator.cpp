/*
 * Checks the language table, the switch of the running translation, and the unit table behind the
 * UnitHandler singleton. A language is looked up by its display name, and changeLanguage then
 * installs its translation for the whole application, so the tests read it back through both the
 * translator and QCoreApplication.
 */
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(QmlTranslator, LanguageTableLookups)
{
    QmlTranslator translator;
    LogCapture log;
    EXPECT_EQ(translator.enumFromDisplayName("Deutsch"), 3);
    EXPECT_EQ(translator.enumFromDisplayName("Nederlands"), 5);
    // An empty name falls back to 0 without a log entry, while an unknown one such as "Dutch"
    // gives the same 0 but is logged. The order matters, as the log must still be clean at the
    // first check.
    EXPECT_EQ(translator.enumFromDisplayName(""), 0);
    EXPECT_FALSE(log.contains("unrecognized display name"));
    EXPECT_EQ(translator.enumFromDisplayName("Dutch"), 0);
    EXPECT_TRUE(log.contains("fileNameFromEnum unrecognized display name:"));
    EXPECT_EQ(translator.displayNameFromEnum(QmlTranslator::LanguageChinese), QString::fromUtf8("Tiếng Việt"));
    EXPECT_EQ(translator.fileNameFromEnum(QmlTranslator::LanguageGerman), ":/languages/qm/German.qm");
    EXPECT_EQ(translator.languageUiExpansion(QmlTranslator::LanguageChinese), 4);
}

TEST(QmlTranslator, ChangingTheLanguageInstallsItsTranslation)
{
    QmlTranslator translator;
    EXPECT_EQ(translator.translate("Save"), "");
    QSignalSpy updated(&translator, &QmlTranslator::signal_languageUpdated);
    translator.changeLanguage("Deutsch");
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(translator.languageName(), "Deutsch");
    EXPECT_EQ(translator.expandUI(), 3);
    EXPECT_EQ(translator.translate("Save"), "Speichern");
    EXPECT_EQ(QCoreApplication::translate("DialogTemplate", "Cancel"), "Abbrechen");
    // A language change asked by the operator keeps the old expansion.
    QSignalSpy program(&translator, &QmlTranslator::signal_updateProgramLanguage);
    translator.updateLanguage(QString::fromUtf8("Tiếng Việt"));
    EXPECT_EQ(program.count(), 1);
    // The expansion stays at the 3 of Deutsch, although the table gives 4 for the language just
    // asked for.
    EXPECT_EQ(translator.expandUI(), 3);
    translator.changeLanguage("English");
    EXPECT_EQ(translator.translate("Save"), "");
}

TEST(UnitHandler, UnitTableAndToggle)
{
    UnitHandler &units = UnitHandler::inst();
    // A type outside the table is stored as given, but its index falls back to 0, and toggling
    // from it lands on type 0. The unit is set first because the singleton outlives the test.
    units.setUnit(7);
    EXPECT_EQ(units.unitType(), 7);
    EXPECT_EQ(units.unitIndex(), 0);
    units.toggleUnits();
    EXPECT_EQ(units.unitType(), 0);
    units.setUnit(2);
    EXPECT_EQ(units.unitMultiply(), 25.4);
    EXPECT_EQ(units.unitShortText(), "mm");
    EXPECT_EQ(units.unitDecimals(), 2);
    EXPECT_EQ(units.unitIncrement(), 0);
    units.toggleUnits();
    EXPECT_EQ(units.unitShortText(), "in.");
}
