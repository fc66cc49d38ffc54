/*
 * Keeps three address texts behind Qt properties that share one change signal, so setting one
 * makes bindings to all three read again.
 */
#pragma once

#include <QObject>
#include <QString>

// The network settings a Sorvek machine reports, in dotted IPv4 form.
class NetworkInfoType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ ip WRITE setIp NOTIFY networkChanged)
    Q_PROPERTY(QString subnet READ subnet WRITE setSubnet NOTIFY networkChanged)
    Q_PROPERTY(QString gateway READ gateway WRITE setGateway NOTIFY networkChanged)

public:
    explicit NetworkInfoType(QObject *parent = nullptr) : QObject(parent) {}

    QString ip() const { return m_ip; }
    QString subnet() const { return m_subnet; }
    QString gateway() const { return m_gateway; }
    void setIp(const QString &ip);
    void setSubnet(const QString &subnet);
    void setGateway(const QString &gateway);

signals:
    void networkChanged();

private:
    // The texts are empty until set; the setters do not check that they are IPv4 addresses.
    QString m_ip;
    QString m_subnet;
    QString m_gateway;
};
