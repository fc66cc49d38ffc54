#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class K5FieldSizes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class K5_Field_Sizes {
        FieldSmall = 0,
        FieldMid = 1,
        FieldLarge = 2,
    };
    Q_ENUM(K5_Field_Sizes)
};
