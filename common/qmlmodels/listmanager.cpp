#include "common/qmlmodels/listmanager.h"

ListManager *ListManager::inst()
{
    static ListManager *instance = new ListManager();
    return instance;
}

void ListManager::populateMachineList() { emit called(QStringLiteral("populateMachineList")); }
void ListManager::populateJobFolderList(QObject *, int, bool) { emit called(QStringLiteral("populateJobFolderList")); }
void ListManager::populateJobSettingsFolderList(QObject *, int) { emit called(QStringLiteral("populateJobSettingsFolderList")); }
void ListManager::populateMachineHistoryList() { emit called(QStringLiteral("populateMachineHistoryList")); }
void ListManager::refreshMaterials() { emit called(QStringLiteral("refreshMaterials")); }
void ListManager::refreshLibrary() { emit called(QStringLiteral("refreshLibrary")); }
void ListManager::refreshJobSettings() { emit called(QStringLiteral("refreshJobSettings")); }
void ListManager::refreshJobSettingsLibrary() { emit called(QStringLiteral("refreshJobSettingsLibrary")); }
