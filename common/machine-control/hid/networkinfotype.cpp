/*
 * Stores each address text as given and emits the shared change signal, even when the text is the
 * same.
 */
#include "common/machine-control/hid/networkinfotype.h"

void NetworkInfoType::setIp(const QString &ip)
{
    m_ip = ip;
    emit networkChanged();
}

void NetworkInfoType::setSubnet(const QString &subnet)
{
    m_subnet = subnet;
    emit networkChanged();
}

void NetworkInfoType::setGateway(const QString &gateway)
{
    m_gateway = gateway;
    emit networkChanged();
}
