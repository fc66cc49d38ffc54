/*
 * Gives QML read-only properties over two stored numbers, the table position and the room for
 * texts, with signal_languageUpdated as their common change signal. changeLanguage() is plain C++,
 * while updateLanguage() and the lookups can also be called from QML. Until a language is loaded,
 * both numbers are 0.
 */
#pragma once

#include <QObject>
#include <QString>

class QTranslator;

// The language selection object of the QML scene ("translator"; module
// "Translation" 1.0): owns and installs the translation of the chosen
// language and tells the scene how much room its texts need.
class QmlTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY signal_languageUpdated)
    Q_PROPERTY(QString languageName READ languageName NOTIFY signal_languageUpdated)
    Q_PROPERTY(QString autoUpdate READ autoUpdate NOTIFY signal_languageUpdated)
    Q_PROPERTY(int expandUI READ expandUI NOTIFY signal_languageUpdated)

public:
    explicit QmlTranslator(QObject *parent = nullptr);
    ~QmlTranslator() override;

    enum Language {
        LanguageEnglish = 0,
        LanguageSpanish = 1,
        LanguageFrench = 2,
        LanguageGerman = 3,
        LanguageDutch = 4,
        LanguagePortuguese = 5,
        LanguageGreek = 6,
        LanguageRussian = 7,
        LanguageSlovak = 8,
        LanguageTurkish = 9,
        LanguageSwedish = 10,
        LanguageItalian = 11,
        LanguageIndonesian = 12,
        LanguageVietnamese = 13,
        LanguageChinese = 14,
        LanguageJapanese = 15,
        LanguageKorean = 16,
        // The number of languages, not a language: as a position it lies just past the table and
        // reads as English.
        LanguageCount = 17,
    };
    Q_ENUM(Language)

    int languageIndex() const { return index; }
    QString languageName() const { return displayNameFromEnum(Language(index)); }
    // Empty text with a change signal. A QML binding that appends it to a translate() call is
    // evaluated again when the language changes, which the call alone would not bring about.
    QString autoUpdate() const { return QString(); }
    int expandUI() const { return expansion; }

    Q_INVOKABLE QString displayNameFromEnum(Language language) const;
    Q_INVOKABLE QString fileNameFromEnum(Language language) const;
    Q_INVOKABLE int enumFromDisplayName(const QString &displayName) const;
    Q_INVOKABLE int languageUiExpansion(Language language) const;
    Q_INVOKABLE void updateLanguage(const QString &newLanguage);
    Q_INVOKABLE QString translate(const QString &phrase) const;
    Q_INVOKABLE QString translate(const QString &context, const QString &phrase) const;

    void changeLanguage(const QString &name);

signals:
    void signal_languageUpdated();
    void signal_updateProgramLanguage();

private:
    void load(const QString &displayName);

    QTranslator *translator = nullptr;
    int index = 0;
    int expansion = 0;
};
