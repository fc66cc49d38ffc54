#pragma once

#include <QByteArray>

class DatabaseManager;

// Plugs the job database and the program settings into the drawing model:
// job-data rows are read from the main job database, the hairline threshold
// from the configuration.
namespace SvgServiceHooks {

void install();

// Reads "JobData" and "OriginalJobData" of the job-data row with the given
// id over the calling thread's own connection to the database; false when
// there is no such row or the database cannot be read.
bool readJobDataRow(DatabaseManager &database, int rowId, QByteArray &jobData, QByteArray &originalJobData);

}
