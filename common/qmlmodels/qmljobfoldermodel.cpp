/*
 * Sets up the shared folder model for jobs by passing its constructor the fixed names and then
 * setting the purpose.
 */
#include "common/qmlmodels/qmljobfoldermodel.h"

QmlJobFolderModel::QmlJobFolderModel(const std::shared_ptr<Table> &folderTable, QmlJobMaterialModel *itemModel,
                                     QObject *parent)
    : QmlJobMaterialFolderModel(folderTable, QStringLiteral("Name"), QStringLiteral("Subfolders"), QString(),
                                itemModel, parent)
{
    setPurpose(ModelTypes::Model_Types::ForJobs);
}
