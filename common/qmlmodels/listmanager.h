#pragma once

#include <QObject>

// Fills and refreshes the QML list models. The job manager calls these when
// it starts a pass of its run loop and when the selected machine changes.
class ListManager : public QObject
{
    Q_OBJECT

public:
    static ListManager *inst();

    QObject *jobFolderModel() { return &m_jobFolderModel; }
    QObject *jobSettingsFolderModel() { return &m_jobSettingsFolderModel; }
    QObject *jobSettingsFolderModel2() { return &m_jobSettingsFolderModel2; }

    void populateMachineList();
    void populateJobFolderList(QObject *model, int selectedFolderId, bool addAllAndTemporary);
    void populateJobSettingsFolderList(QObject *model, int selectedFolderId);
    void populateMachineHistoryList();
    void refreshMaterials();
    void refreshLibrary();
    void refreshJobSettings();
    void refreshJobSettingsLibrary();

signals:
    // Emitted with the name of each operation above when it runs.
    void called(const QString &operation);

private:
    ListManager() = default;
    QObject m_jobFolderModel;
    QObject m_jobSettingsFolderModel;
    QObject m_jobSettingsFolderModel2;
};
