// Calibration text as a camera server sends it: reading must survive any
// input, and what a reading stored must be written and read back.
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        qputenv("QT_LOGGING_RULES", "*=false");
        return true;
    }();
    (void)quiet;
    XmlCalibrationData record;
    record.updateData(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    XmlCalibrationData again;
    again.updateData(record.data());
    return 0;
}
