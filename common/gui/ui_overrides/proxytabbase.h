/*
 * Declares a Qt Quick item whose look is driven wholly by properties, so that QML can bind to
 * them. The flags and the item's size determine the outline, the colour fills it, and the
 * remaining values are only stored and announced for the QML side to use.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// The painted background shape of a tab: slanted, interlocking with the tab
// before it, or detached and rounded.
class ProxyTabBase : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool isFirstTab READ isFirstTab WRITE setIsFirstTab NOTIFY isFirstTabChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool detach READ detach WRITE setDetach NOTIFY detachChanged)
    Q_PROPERTY(bool flipHorizontally READ flipHorizontally WRITE setFlipHorizontally NOTIFY flipHorizontallyChanged)
    Q_PROPERTY(bool flipVertically READ flipVertically WRITE setFlipVertically NOTIFY flipVerticallyChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal hMargins READ hMargins WRITE setHMargins NOTIFY hMarginsChanged)
    Q_PROPERTY(qreal vMargins READ vMargins WRITE setVMargins NOTIFY vMarginsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    explicit ProxyTabBase(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
    // The tab's outline for its current size and flags.
    QPolygonF shape() const;

    bool isFirstTab() const { return firstTab; }
    bool isSelected() const { return selected; }
    bool detach() const { return detached; }
    bool flipHorizontally() const { return flipH; }
    bool flipVertically() const { return flipV; }
    int tabIndex() const { return index; }
    QString text() const { return label; }
    qreal hMargins() const { return hMargin; }
    qreal vMargins() const { return vMargin; }
    QColor backgroundColor() const { return color; }

signals:
    // Each signal is sent after the member has changed and not when a setter receives the value it
    // already holds.
    void isFirstTabChanged();
    void isSelectedChanged();
    void detachChanged();
    void flipHorizontallyChanged();
    void flipVerticallyChanged();
    void tabIndexChanged();
    void textChanged();
    void hMarginsChanged();
    void vMarginsChanged();
    void backgroundColorChanged();

public slots:
    // The setters serve both as the WRITE side of the properties and as slots that signals can be
    // connected to.
    void setIsFirstTab(bool value);
    void setIsSelected(bool value);
    void setDetach(bool value);
    void setFlipHorizontally(bool value);
    void setFlipVertically(bool value);
    void setTabIndex(int value);
    void setText(const QString &value);
    void setHMargins(qreal value);
    void setVMargins(qreal value);
    void setBackgroundColor(const QColor &value);

private:
    // Decides whether the lower left corner is cut off to meet a tab before it.
    bool firstTab = false;
    // Has no effect on the outline or the colour; a different look for the selected tab has to be
    // set through other properties.
    bool selected = false;
    bool detached = false;
    // Both flips may be set together, which turns the outline by half a turn. They make no
    // difference while the tab is detached.
    bool flipH = false;
    bool flipV = false;
    // Stays at -1 until a position is set.
    int index = -1;
    QString label;
    // The margins do not shrink the painted shape, which spans the item's full width and height.
    qreal hMargin = 20;
    qreal vMargin = 2;
    // Default constructed, so it is an invalid colour until setBackgroundColor() is called.
    QColor color;
};
