#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class OriginCorners : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Origin_Corners {
        Undefined = -1,
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        CenterLeft = 3,
        CenterCenter = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
        CornerCount = 9,
    };
    Q_ENUM(Origin_Corners)
};
