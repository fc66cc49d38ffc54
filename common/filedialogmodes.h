#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class FileDialogModes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class File_Dialog_Mode {
        BackupConfig = 0,
        RestoreConfig = 1,
        BackupJobs = 2,
        RestoreJobs = 3,
        SaveMachineUIScreenshot = 4,
    };
    Q_ENUM(File_Dialog_Mode)
};
