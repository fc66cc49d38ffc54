/*
 * Declares four independent enumerations and registers each with Q_ENUM, so that its names can be
 * looked up at run time. They are unscoped inside one class, so an enumerator name must be unique
 * across all four.
 */
#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class PreviewTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Preview_Types {
        ViewNone = 0,
        ViewEngraveOnly = 1,
        ViewVectorOnly = 2,
        ViewCombined = 3,
    };
    Q_ENUM(Preview_Types)

    enum Video_Types {
        VideoNone = 0,
        VideoOverhead = 1,
        VideoHighRes = 2,
        VideoLens = 3,
        SnapshotsLens = 4,
    };
    Q_ENUM(Video_Types)

    enum Preview_Modes {
        ModePanning = 0,
        ModeEditing = 1,
    };
    Q_ENUM(Preview_Modes)

    enum Preview_Tools {
        ToolSelection = 0,
        ToolConstructionLines = 1,
    };
    Q_ENUM(Preview_Tools)
};
