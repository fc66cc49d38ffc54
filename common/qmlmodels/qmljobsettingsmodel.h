#pragma once

#include "common/qmlmodels/qmljobmodel.h"

// Saved job settings: plain rows of the settings table in job-settings
// folders and subfolders, written through the base's table signals.
class QmlJobSettingsModel : public QmlJobModel
{
    Q_OBJECT
public:
    QmlJobSettingsModel(const std::shared_ptr<Table> &itemTable, const std::shared_ptr<Table> &folderTable,
                        const std::shared_ptr<Table> &subfolderTable, QObject *parent = nullptr);

    Q_INVOKABLE bool requestDatabaseSaveItem(bool bringToTop = false, bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestDatabaseAddItem(bool updateFromColorModel = true) override;
    Q_INVOKABLE bool requestRemoveItem() override;
    Q_INVOKABLE void requestMoveItemUp() override;
    Q_INVOKABLE void requestMoveItemDown() override;
    Q_INVOKABLE void saveJobSettingsFromJob(const QString &settingsName, int folderId, int subfolderId,
                                            bool exportEmptyProcesses, QmlProcessModel *processModel);

    // The save of a library row (job settings and materials alike).
    static bool saveLibraryItem(QmlJobMaterialModel *model, bool bringToTop, bool updateFromColorModel,
                                const char *noProcessModelWarning, const std::function<void()> &saved);
    // Removing a library row: the heading above it counts one item less.
    static bool removeLibraryItem(QmlJobMaterialModel *model);
    // Whether the folder or the subfolder (those above 0) an export goes to
    // is gone from the library, removed while the export dialog was open by
    // the other program; the operator is then told that nothing was stored.
    static bool exportFolderGone(int folderId, int subfolderId);

signals:
    void signal_jobSettingsSavedToDatabase(JobSaveTypes::SaveType saveType);
};
