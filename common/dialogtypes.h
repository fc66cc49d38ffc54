#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class DialogTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Dialog_Types {
        DialogNone = 0,
        DialogProgSettings = 1,
        DialogUpgradeFirmware = 2,
        DialogUploadPrintFile = 3,
        DialogAddFromUncat = 4,
        DialogEditJob = 5,
        DialogJobSaveAs = 6,
        DialogEditMaterialEngrave = 7,
        DialogEditMaterialHatching = 8,
        DialogEditMaterialVector = 9,
        DialogMaterialSaveAs = 10,
        DialogImportMaterialEngrave = 11,
        DialogImportMaterialHatching = 12,
        DialogImportMaterialVector = 13,
        DialogExportMaterialFromProcess = 14,
        DialogEditJobSettings = 15,
        DialogJobSettingsSaveAs = 16,
        DialogImportJobSettings = 17,
        DialogExportJobSettings = 18,
        DialogCalibration = 19,
        DialogHunting = 20,
        DialogDoorCamCalib = 21,
        DialogLensCamCalib = 22,
        DialogOverheadVideo = 23,
        DialogLensVideo = 24,
        DialogOffsetCamCalib = 25,
        DialogEditNewJob = 26,
        DialogEmptyJobList = 27,
        DialogIncomingJob = 28,
        DialogGalvoControl = 29,
        DialogGenerateSettings = 30,
        DialogEditProcessQuery = 31,
        DialogAddProcessQuery = 32,
        DialogMachineAdvancedOptions = 33,
        DialogAddNewLaserSystem = 34,
        DialogNewHatchAngleArray = 35,
        DialogRecentChangesInfo = 36,
    };
    Q_ENUM(Dialog_Types)
};
