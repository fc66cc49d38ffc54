/*
 * Checks a splash screen's texts without calling show(): the notice, the message state across two
 * calls, and a static rectangle calculation that needs no instance.
 */
#include "job-manager/talvexsplash.h"

#include "common/project-version/version.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(TalvexSplash, NoticeMessageAndTextRectangle)
{
    QPixmap pixmap(600, 340);
    pixmap.fill(Qt::white);
    TalvexSplash splash(pixmap);
    EXPECT_TRUE(splash.notice().contains(QStringLiteral("Talvex Laser")));
    EXPECT_TRUE(splash.notice().contains(QString::number(ProjectVersion::buildDateTime().date().year())));
    EXPECT_TRUE(splash.notice().endsWith(QStringLiteral("Version ") + ProjectVersion::programVersionString()));

    splash.showMessage(QStringLiteral("Starting Program"), Qt::black);
    EXPECT_EQ(splash.message(), QStringLiteral("Starting Program"));
    // No alignment was passed to showMessage(), so this pins the default.
    EXPECT_EQ(splash.messageAlignment(), int(Qt::AlignLeft | Qt::AlignBottom));
    splash.updateMessage(QStringLiteral("Finalizing"));
    EXPECT_EQ(splash.message(), QStringLiteral("Finalizing"));
    // updateMessage() was given only a text, so the earlier colour must survive it.
    EXPECT_EQ(splash.messageColor(), QColor(Qt::black));

    // 600 x 340: shrunk to (40, 40)-(559, 269), then the 200 x 90 part at its bottom right.
    const QRect rect = TalvexSplash::textRect(QRect(0, 0, 600, 340));
    EXPECT_EQ(rect.bottomRight(), QPoint(559, 269));
    // 559 - 200 = 359 and 269 - 90 = 179; QRect counts both corners as inside, so width() and
    // height() would give 201 and 91.
    EXPECT_EQ(rect.topLeft(), QPoint(359, 179));
}
