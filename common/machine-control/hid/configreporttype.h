/*
 * Keeps one set of configuration values, all zero or false until written. Both properties share
 * one notify signal, so setting either makes bindings on both read again.
 */
#pragma once

#include <QObject>

#include <cstdint>

// The configuration a Sorvek machine reports. The two alignment adjustments
// are properties; the other members are read as they are.
class ConfigReportType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int xAdj READ xAdj WRITE setXAdj NOTIFY configChanged)
    Q_PROPERTY(int yAdj READ yAdj WRITE setYAdj NOTIFY configChanged)

public:
    explicit ConfigReportType(QObject *parent = nullptr) : QObject(parent) {}

    int xAdj() const { return m_xAdj; }
    int yAdj() const { return m_yAdj; }
    void setXAdj(int value);
    void setYAdj(int value);

    // Public, so it can be written past its setter; such a write emits nothing and bindings keep
    // showing the old value.
    int m_xAdj = 0;
    int m_yAdj = 0;
    // From here on the members have no setter: whoever writes them must emit configChanged if
    // listeners are to know.
    int adjust3 = 0;
    int adjust4 = 0;
    bool flag1 = false;
    int number1 = 0;
    int number2 = 0;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    int number3 = 0;
    bool flag5 = false;
    int number4 = 0;
    int number5 = 0;
    bool flag6 = false;
    bool flag7 = false;
    bool flag8 = false;
    int number6 = 0;
    bool flag9 = false;
    int number7 = 0;
    int number8 = 0;
    bool flag10 = false;
    bool flag11 = false;
    int number9 = 0;
    int number10 = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint8_t byte3 = 0;
    uint16_t number11 = 0;
    uint8_t byte4 = 0;
    uint16_t number12 = 0;

signals:
    void configChanged();
};
