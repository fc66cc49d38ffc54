#pragma once

#include <QString>
#include <QStringList>

// File names and places of the databases, and the names under which the
// list models are published.
namespace DatabaseNames {

// "<XDG data location>/Talvex Laser/" and its "data/" subfolder.
QString appDataFolder();
QString appDataDataFolder();
QString jobDatabasePath();
QString configDatabasePath();
QString materialLibraryPath();
extern const char *const baseMaterialLibraryName;

// Names of the list models, indices 0 to 17 (2 and 3 are both "jobs").
QString listModelName(int index);
int listModelCount();

// Columns and roles that the folder lists add to their rows.
extern const char *const FolderItem;
extern const char *const FolderName;
extern const char *const ForJobSettings;
extern const char *const IsUncat;
extern const char *const ItemCount;
extern const char *const MachineID;
extern const char *const Selected;
extern const char *const SubfolderName;
extern const char *const Thumbnail;

}
