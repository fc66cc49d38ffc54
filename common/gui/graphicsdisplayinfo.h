#pragma once

#include <QObject>

// Shared view state of a graphics display.
class GraphicsDisplayInfo : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};
