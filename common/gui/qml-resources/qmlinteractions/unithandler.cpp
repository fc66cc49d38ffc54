/*
 * Sets factor, short text, decimals and step together for inches, centimetres or millimetres and
 * then sends one signal, so that bindings never read a mixture of two units.
 */
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"

#include <QQmlContext>

UnitHandler::UnitHandler()
{
    setUnit(0);
}

UnitHandler &UnitHandler::inst()
{
    // Made at the first call and kept until the program ends; QML is given a pointer to this same
    // object.
    static UnitHandler handler;
    return handler;
}

void UnitHandler::registerToQml(QQmlContext *context)
{
    if (context)
        context->setContextProperty("unitHandler", &inst());
}

void UnitHandler::setUnit(int newUnits)
{
    type = newUnits;
    switch (newUnits) {
    case 1:
        index = 1;
        factor = 2.54;
        shortText = QStringLiteral("cm");
        decimals = 3;
        increment = 0.001;
        break;
    case 2:
        index = 2;
        factor = 25.4;
        shortText = QStringLiteral("mm");
        decimals = 2;
        increment = 0.01;
        break;
    default:
        index = 0;
        factor = 1.0;
        shortText = QStringLiteral("in.");
        decimals = 3;
        increment = 0.001;
        break;
    }
    emit signal_changeUnits();
}

void UnitHandler::toggleUnits()
{
    int next = type + 1;
    if (next > 2)
        next = 0;
    setUnit(next);
}
