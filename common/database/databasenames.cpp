/*
 * Builds the paths of the database files and holds names shared by rows and list models. The paths
 * derive from appDataFolder(), and nothing here creates a folder or checks that a file exists. The
 * constants get external linkage from the extern declarations in the header, so this include must
 * stay.
 */
#include "common/database/databasenames.h"

#include <QStandardPaths>

namespace DatabaseNames {

QString appDataFolder()
{
    // The trailing slash matters: the other path functions append a name directly.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Talvex Laser/");
}

QString appDataDataFolder()
{
    return appDataFolder() + QStringLiteral("data/");
}

QString jobDatabasePath()
{
    return appDataFolder() + QStringLiteral("TalvexJobManagement.db3");
}

QString configDatabasePath()
{
    return appDataFolder() + QStringLiteral("TalvexJobManagementConfig.db3");
}

QString materialLibraryPath()
{
    return appDataDataFolder() + QStringLiteral("MaterialLibrary.db3");
}

const char *const baseMaterialLibraryName = "MaterialLibrary_Base.db3";

namespace {
// The position is the index callers pass, so inserting a name shifts those after it.
const char *const kListModelNames[] = {
    "machs", "printHistory", "jobs", "jobs", "jobFolders", "historyModel",
    "uncat", "materials", "library", "jobSettings", "jobSettingsLibrary", "jobSettingsFolders",
    "jobSettingsLibraryFolders", "hatchLibrary", "foldersDropdown", "subfoldersDropdown", "foldersSaveAsDropdown",
    "subfoldersSaveAsDropdown",
};
}

int listModelCount()
{
    return int(sizeof(kListModelNames) / sizeof(kListModelNames[0]));
}

QString listModelName(int index)
{
    // -1 and 18 both give a null string.
    if (index < 0 || index >= listModelCount())
        return QString();
    return QString::fromLatin1(kListModelNames[index]);
}

const char *const FolderItem = "FolderItem";
const char *const FolderName = "FolderName";
const char *const ForJobSettings = "ForJobSettings";
const char *const IsUncat = "IsUncat";
const char *const ItemCount = "ItemCount";
const char *const MachineID = "MachineID";
const char *const Selected = "Selected";
const char *const SubfolderName = "SubfolderName";
const char *const Thumbnail = "Thumbnail";

}
