/*
 * Picks one row of a fixed language table and makes its translation the one the application uses.
 * A chosen display name becomes a table position in load(), the row's resource is read into the
 * single QTranslator, and that translator is installed again. updateLanguage() and
 * changeLanguage() both go through load() and differ in what they do and emit after it.
 * translate() asks the same translator object directly, not the application's list of installed
 * ones.
 */
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace {
struct LanguageRow {
    const char *resource;
    // Both the text shown and the key that enumFromDisplayName() compares with, letter for letter:
    // after a change of spelling, a name handed in with the old one is no longer found.
    const char *displayName;
    int expansion;
};

// Positions are those of the settings page's language list.
const std::array<LanguageRow, 17> &languageTable()
{
    static const std::array<LanguageRow, 17> table{{
        {":/languages/qm/English.qm", "English", 0},
        {":/languages/qm/Spanish.qm", "Español", 3},
        {":/languages/qm/French.qm", "Français", 3},
        {":/languages/qm/German.qm", "Deutsch", 3},
        {":/languages/qm/Chinese.qm", "繁體中文", 0},
        {":/languages/qm/Dutch.qm", "Nederlands", 2},
        {":/languages/qm/Portuguese.qm", "Português", 3},
        {":/languages/qm/Greek.qm", "Greek", 3},
        {":/languages/qm/Russian.qm", "Русский", 3},
        {":/languages/qm/Slovak.qm", "Slovak", 0},
        {":/languages/qm/Turkish.qm", "Turkish", 2},
        {":/languages/qm/Swedish.qm", "Swedish", 2},
        {":/languages/qm/Italian.qm", "Italiano", 2},
        {":/languages/qm/Indonesian.qm", "Indonesian", 3},
        {":/languages/qm/Vietnamese.qm", "Tiếng Việt", 4},
        {":/languages/qm/Japanese.qm", "日本語", 3},
        {":/languages/qm/Korean.qm", "대한민국", 0},
    }};
    return table;
}

// Phrases the scene looks up through translate(phrase), which asks the
// "MainWindow" context: listed here so that the extraction puts them into
// every translation source.
[[maybe_unused]] const char *const kMainWindowPhrases[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Save"),
    QT_TRANSLATE_NOOP("MainWindow", "Cancel"),
    QT_TRANSLATE_NOOP("MainWindow", "Print"),
    QT_TRANSLATE_NOOP("MainWindow", "Delete"),
};

// The row of a position; positions outside the table read as English.
const LanguageRow &row(int position)
{
    const auto &table = languageTable();
    // Both bounds are tested before the cast to size_t, which would turn -1 into a huge index.
    // Positions -1 and 17 both give row 0.
    return (position >= 0 && position < int(table.size())) ? table[size_t(position)] : table[0];
}
} // namespace

QmlTranslator::QmlTranslator(QObject *parent)
    : QObject(parent), translator(new QTranslator(this))
{
    translator->load(QString::fromUtf8(row(0).resource));
    QLocale locale = QLocale::system();
    // Numbers are written without group separators, 1234 and not 1,234, and typed ones that
    // contain them are refused. As the default, this holds for QLocale objects made without a
    // locale of their own.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(locale);
}

QmlTranslator::~QmlTranslator()
{
    // Taken off the application's list before it is deleted. The explicit delete also removes it
    // from this object's children, so it is not deleted twice.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

QString QmlTranslator::displayNameFromEnum(Language language) const
{
    return QString::fromUtf8(row(int(language)).displayName);
}

QString QmlTranslator::fileNameFromEnum(Language language) const
{
    return QString::fromUtf8(row(int(language)).resource);
}

int QmlTranslator::enumFromDisplayName(const QString &displayName) const
{
    // An empty name gives position 0 quietly; an unknown one gives 0 too, but is logged.
    if (displayName.isEmpty())
        return 0;
    const auto &table = languageTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (displayName == QString::fromUtf8(table[i].displayName))
            return int(i);
    qCritical() << "fileNameFromEnum unrecognized display name:" << displayName;
    return 0;
}

int QmlTranslator::languageUiExpansion(Language language) const
{
    return row(int(language)).expansion;
}

void QmlTranslator::load(const QString &displayName)
{
    index = enumFromDisplayName(displayName);
    QCoreApplication::removeTranslator(translator);
    translator->load(QString::fromUtf8(row(index).resource));
    QCoreApplication::installTranslator(translator);
}

void QmlTranslator::updateLanguage(const QString &newLanguage)
{
    load(newLanguage);
    emit signal_updateProgramLanguage();
}

void QmlTranslator::changeLanguage(const QString &name)
{
    load(name);
    expansion = languageUiExpansion(Language(index));
    emit signal_languageUpdated();
}

QString QmlTranslator::translate(const QString &phrase) const
{
    return translate(QStringLiteral("MainWindow"), phrase);
}

QString QmlTranslator::translate(const QString &context, const QString &phrase) const
{
    // The byte arrays last until the call returns, so the pointers into them stay valid. A phrase
    // without an entry comes back empty, not as the phrase itself.
    return translator->translate(context.toUtf8().constData(), phrase.toUtf8().constData());
}
