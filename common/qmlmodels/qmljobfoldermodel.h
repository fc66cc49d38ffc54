#pragma once

#include "common/qmlmodels/qmljobmaterialfoldermodel.h"

// The folders of the job list (table "JobFolders").
class QmlJobFolderModel : public QmlJobMaterialFolderModel
{
    Q_OBJECT
public:
    QmlJobFolderModel(const std::shared_ptr<Table> &folderTable, QmlJobMaterialModel *itemModel,
                      QObject *parent = nullptr);
};
