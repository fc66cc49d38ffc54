#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class JobSaveTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class SaveType {
        Save = 0,
        SaveAs = 1,
        SaveAndPrint = 2,
        SaveAsync = 3,
        SaveAsAsync = 4,
        SaveAndPrintAsync = 5,
    };
    Q_ENUM(SaveType)
};
