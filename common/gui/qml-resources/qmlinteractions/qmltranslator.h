#pragma once

#include <QObject>

// The language selection object of the QML scene ("Translation" 1.0).
class QmlTranslator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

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
        LanguageCount = 17,
    };
    Q_ENUM(Language)
};
