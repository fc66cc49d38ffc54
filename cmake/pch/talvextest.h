// Precompiled for the Qt tests: the test framework and the Qt headers that
// nearly every test includes. Nothing here may depend on which Qt modules a
// test links, so that every Qt test can share one compiled header.
#pragma once

#ifdef __cplusplus
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QTransform>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
