#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class ModelTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Model_Types {
        ForJobs = 0,
        ForMaterials = 1,
        ForJobSettings = 2,
    };
    Q_ENUM(Model_Types)
};
