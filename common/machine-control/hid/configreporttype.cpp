/*
 * Each setter stores its adjustment and emits configChanged, even for an unchanged value.
 */
#include "common/machine-control/hid/configreporttype.h"

void ConfigReportType::setXAdj(int value)
{
    m_xAdj = value;
    emit configChanged();
}

void ConfigReportType::setYAdj(int value)
{
    m_yAdj = value;
    emit configChanged();
}
