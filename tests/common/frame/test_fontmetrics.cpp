/*
 * Checks text sizes measured by the shared FontMetrics object, called from C++ and from QML. Most
 * checks compare one measurement with another instead of a fixed number of pixels, since the sizes
 * depend on the fonts installed.
 */
#include "common/fontmetrics.h"

#include <QFontMetricsF>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

TEST(FontMetrics, WidthsOfLinesAndEmptyText)
{
    FontMetrics *metrics = FontMetrics::inst();
    const QFont font = metrics->defaultFont();
    EXPECT_EQ(metrics->defaultFontFamily(), QStringLiteral("Arial Unicode MS"));
    // The width of several lines is that of the widest one, here "cdef".
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(font, QStringLiteral("ab\ncdef")),
                     metrics->paintedWidth(font, QStringLiteral("cdef")));
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(QStringLiteral("cdef\n")), metrics->paintedWidth(QStringLiteral("cdef")));
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(QString()), 0.0);
    EXPECT_GT(metrics->paintedWidth(QStringLiteral("cdef")), metrics->paintedWidth(QStringLiteral("ab")));
}

TEST(FontMetrics, HeightsOfLinesAndWrappedText)
{
    FontMetrics *metrics = FontMetrics::inst();
    const double line = metrics->paintedHeight();
    // The line height is the unit for the checks below, which would mean nothing if it were zero.
    ASSERT_GT(line, 0.0);
    // Qt lays lines out at the line spacing, which may differ from the height by a pixel.
    EXPECT_NEAR(metrics->paintedHeightMultiline(QStringLiteral("a\nb\nc")), 3 * line, 3.0);
    EXPECT_GT(metrics->paintedHeightMultiline(QStringLiteral("a\nb\nc")), 2.5 * line);
    // A single word wider than the width is not broken.
    EXPECT_NEAR(metrics->paintedHeightWrapped(QStringLiteral("Supercalifragilistic"), 5), line, 0.5);
    // Unlike the single long word, this text has spaces to break at, so a width of 40 must give
    // more than two lines.
    EXPECT_GT(metrics->paintedHeightWrapped(QStringLiteral("one two three four five six"), 40), 2 * line);
}

TEST(FontMetrics, PropertyWidthAndQmlContext)
{
    FontMetrics *metrics = FontMetrics::inst();
    const QFont font = metrics->defaultFont();
    QObject object;
    object.setObjectName(QStringLiteral("cdef"));
    // The text measured is the value of the object's named property, here "cdef", not the
    // property's name.
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(font, &object, QStringLiteral("objectName")),
                     metrics->paintedWidth(font, QStringLiteral("cdef")));
    // A missing property or a null object measures as zero width.
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(font, &object, QStringLiteral("noSuchProperty")), 0.0);
    EXPECT_DOUBLE_EQ(metrics->paintedWidth(font, nullptr, QStringLiteral("objectName")), 0.0);

    QQmlEngine engine;
    // The name font_metrics must be in the context before the component is created, as the
    // bindings look it up then.
    metrics->registerToQml(engine.rootContext());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nQtObject { property real w: font_metrics.paintedWidth(\"cdef\"); "
                      "property string family: font_metrics.defaultFontFamily }",
                      QUrl());
    // The caller owns what create returns. Declared after the engine, the item is destroyed before
    // it.
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_DOUBLE_EQ(item->property("w").toDouble(), metrics->paintedWidth(QStringLiteral("cdef")));
    EXPECT_EQ(item->property("family").toString(), QStringLiteral("Arial Unicode MS"));
}
