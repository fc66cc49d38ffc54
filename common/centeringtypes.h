#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class CenteringTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Centering {
        None = 0,
        Custom = 1,
        CenterCenter = 2,
        LeftCenter = 3,
        RightCenter = 4,
        CenterTop = 5,
        CenterBottom = 6,
        TopLeft = 7,
        TopRight = 8,
        BottomLeft = 9,
        BottomRight = 10,
    };
    Q_ENUM(Centering)
};
