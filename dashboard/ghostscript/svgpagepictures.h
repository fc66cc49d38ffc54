#pragma once

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>

// Puts a picture of a page in the place of what the page draws, for the
// pages whose drawing the suite could not read as drawn: the <page> of the
// page set keeps its attributes (its clip) and holds the picture alone,
// from the page's top left corner at the page's size (in the view box's
// units). The document is read once and copied; false (and nothing out)
// when it is unreadable, holds no page set or lacks a page asked for.
class SvgPagePictures
{
public:
    struct Picture {
        QByteArray png;
        QSizeF size; // the page's, in the view box's units
    };

    // Pages counted from 0 in the order of the page set.
    static bool apply(const QByteArray &svg, const QMap<int, Picture> &pictures, QByteArray &out, QString &error);
};
