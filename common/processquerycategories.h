/*
 * Wraps one scoped enumeration in a QObject class, which gives it a place in Qt's meta-object
 * system.
 */
#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class ProcessQueryCategories : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Process_Query_Categories {
        QueryNone = 0,
        QueryEverything = 1,
        QuerySelectionOrPasted = 2,
        QueryColorOnly = 3,
        QueryImagesOnly = 4,
        QueryHairlinesOnly = 5,
        QueryFillsOnly = 6,
        QueryColorAndHairlines = 7,
        QueryColorAndFills = 8,
        QueryComplex = 9,
    };
    // Registers the key names, so that a value can be turned into its name and back.
    Q_ENUM(Process_Query_Categories)
};
