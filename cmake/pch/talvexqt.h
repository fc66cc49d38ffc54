// Precompiled for the Qt-based libraries and the tests: the Qt headers that
// nearly every source of them includes. Each group only where the target can
// see it, so one header serves every library.
#pragma once

#ifdef __cplusplus

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#if __has_include(<QtCore/QObject>)
#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSharedPointer>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#endif

#if __has_include(<QtGui/QColor>) && defined(QT_GUI_LIB)
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>
#endif

#if __has_include(<QtQuick/QQuickItem>) && defined(QT_QUICK_LIB)
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#endif

#endif
