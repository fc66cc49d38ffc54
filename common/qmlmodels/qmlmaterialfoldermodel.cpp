/*
 * Hands the base folder list its table, its column names and its item model, then marks its
 * purpose as job settings.
 */
#include "common/qmlmodels/qmlmaterialfoldermodel.h"

QmlMaterialFolderModel::QmlMaterialFolderModel(const std::shared_ptr<Table> &folderTable,
                                               QmlJobMaterialModel *itemModel, QObject *parent)
    : QmlJobMaterialFolderModel(folderTable, QStringLiteral("Name"), QStringLiteral("Subfolders"),
                                QStringLiteral("ForJobSettings"), itemModel, parent)
{
    setPurpose(ModelTypes::Model_Types::ForJobSettings);
}
