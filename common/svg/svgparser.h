#pragma once

#include "common/svg/nodes/style.h"

#include <QBrush>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>
#include <QtNumeric>
#include <QTransform>
#include <QVector>
#include <QXmlStreamReader>

#include <QHash>
#include <QSet>

#include <chrono>
#include <memory>
#include <vector>

class ImageNode;
class SNode;
class SvgDoc;

// Reads SVG text into the node tree of a document, in one call or one end
// element at a time.
class SvgParser {
public:
    enum LengthUnit {
        UnitPercent, UnitPixel, UnitPica, UnitPoint, UnitMillimetre, UnitCentimetre, UnitInch, UnitNone
    };
    // Largest image file that a non-inline image link may name.
    static constexpr qint64 maxLinkedImageBytes = 64 * 1024 * 1024;
    // Largest image an inline "data:" link may hold once decoded (the same as a file).
    static constexpr qint64 maxInlineImageBytes = maxLinkedImageBytes;
    // Deepest element nesting that is read; deeper content is skipped.
    static constexpr int maxNestingDepth = 256;
    // Most elements a drawing may have: reading stops at the limit (the
    // drawing is refused), with one message.
    static constexpr int maxElements = 500000;

    explicit SvgParser(std::shared_ptr<SvgDoc> doc);

    void parse(const QByteArray &data);
    void prepare(const QByteArray &data);
    bool parseUntilEndElement(const QByteArray &data);
    void clearReader()
    {
        xml.clear();
        input.close();
        input.setData(QByteArray());
    }
    qint64 characterOffset() const { return xml.characterOffset(); }
    // True when the drawing has more elements than the limit: it was not
    // read to its end and must not be used.
    bool elementLimitExceeded() const { return elementLimitHit; }
    bool startElement(const QString &name, const QXmlStreamAttributes &attributes);
    void endElement();
    void characters(const QString &text);
    SNode *nodeFromId(const QString &id) const;
    const std::shared_ptr<SvgDoc> &document() const { return doc; }
    LengthUnit defaultUnit() const { return unit; }
    // The size of the viewport elements read now stand in (of the drawing,
    // or of a drawing nested in it), in its user units; empty before the
    // drawing's root.
    QSizeF viewportSize() const { return viewports.isEmpty() ? QSizeF() : viewports.back(); }
    const Style &ownStyle() const { return style; }

    static void applyToNode(SNode *node, Style style, SvgParser *parser);
    static QPen defaultPen();
    static QBrush defaultBrush();
    static SNode *createImageNode(SNode *parent, const QXmlStreamAttributes &attributes, SvgParser *parser);
    void cutPictureToBox(SNode *node);
    static SNode *createConstructionGroup(SNode *parent, const QXmlStreamAttributes &attributes, SvgParser *parser);
    static SNode *createGroup(SNode *parent, const QXmlStreamAttributes &attributes, SvgParser *parser);

    // Value parsers
    static double parseNumber(const QChar *&str);
    static QVector<double> parseNumberList(const QChar *&str);
    // How many numbers a list holds; the same reading as parseNumberList.
    static int countNumbers(const QChar *&str);
    static QVector<double> parseNumberListWithPercent(const QChar *&str);
    static double parseLength(const QString &text, LengthUnit &unit, const SvgParser *parser, bool *ok = nullptr);
    static double lengthToPixels(double value, LengthUnit unit);
    static bool parseColor(const QString &text, QColor &color, const SvgParser *parser);
    static bool parseColorAndOpacity(const QString &colorText, const QString &opacityText, QColor &color,
                                     const SvgParser *parser);
    static bool parseHexColor(const QByteArray &text, QRgb &rgb);
    static QTransform parseTransformList(const QString &text);
    static bool parsePathData(QStringView text, QPainterPath &path);
    static QString referencedId(const QString &value);

private:
    using Factory = SNode *(*)(SNode *, const QXmlStreamAttributes &, SvgParser *);
    void resolveStyle(SNode *node, const QString &name, const QXmlStreamAttributes &attributes, bool newId);
    // applyToNode without a copy of the style (which must not change meanwhile).
    static void applyStyle(SNode *node, const Style &style, SvgParser *parser);
    static void applyPaint(SNode *node, const Style &style, SvgParser *parser);
    void lendPaint(const SNode *original, SNode *copy);
    bool addStop(SNode *target, const QXmlStreamAttributes &attributes);
    void reportProgress(const QByteArray &data);
    bool notDisplayed(const QString &name, const QXmlStreamAttributes &attributes) const;
    void openElement(const QString &name, const QXmlStreamAttributes &attributes, bool inPlace);
    void noteMarkers(const QString &name, const QXmlStreamAttributes &attributes);
    void noteMarkersOf(const Style &style);
    void noteMarkerNamed(const QString &value);
    bool closeElement(QStringView name, bool inPlace);
    void findLaterDefinitions(const QByteArray &data);
    void readStyleSheets(const QByteArray &data);
    void readDefinitionsFor(const QString &name, const QXmlStreamAttributes &attributes);
    bool readSymbolContent(const QString &name, const QXmlStreamAttributes &attributes);
    void finishSymbol();
    SNode *openSymbolGroup(const QString &name, const QXmlStreamAttributes &attributes);
    void readSymbolAsGroup();
    SNode *createUse(SNode *parent, const QXmlStreamAttributes &attributes);
    SNode *createNestedDrawing(SNode *parent, const QXmlStreamAttributes &attributes);
    void applyMask(SNode *node, const QXmlStreamAttributes &attributes);
    void applyMask(SNode *node, const SNode *mask, const QRectF *box = nullptr);
    bool fadeable(const SNode *node) const;
    static void fade(SNode *root, double level);
    void awaitOpacity(SNode *node, const QString &name, const QXmlStreamAttributes &attributes);
    Style classRules(const QString &name, const QXmlStreamAttributes &attributes) const;
    double elementOpacity(const QString &name, const QXmlStreamAttributes &attributes) const;
    void applyOpacity(SNode *node, double level);
    static void fadeShape(SNode *node, double level);
    static void fadePicture(ImageNode *picture, double level);
    void fadeDrawing();
    void cutToRootViewport();
    void noteCopy(const SNode *original, const SNode *copy);
    void fillWithPattern(SNode *node);
    SNode *patternOf(const SNode *node, Style::Field paint) const;
    SNode *wrapInPlace(SNode *node);
    SNode *createUseCopy(SNode *parent, const QXmlStreamAttributes &attributes);
    bool usesLaterPart(const QXmlStreamAttributes &attributes) const;
    static QString linkedId(const QXmlStreamAttributes &attributes);
    SNode *deferUse(SNode *parent, const QXmlStreamAttributes &attributes);
    void placePendingUses();
    struct PendingUse;
    void placeUse(const PendingUse &use);
    void giveCopyIds(SNode *copy);
    void startTextSpan(const QXmlStreamAttributes &attributes, bool onPath = false);
    QPainterPath textPathOutline(const QString &id) const;
    void finishText();

    QXmlStreamReader xml;
    QBuffer input;
    Style style;
    LengthUnit unit = UnitPixel;
    std::shared_ptr<SvgDoc> doc;
    QVector<SNode *> nodeStack;
    QString lastElementName;
    int depth = 0;
    bool nestingReported = false;
    // The text read holds nothing but white space.
    bool blankText = false;
    // The markers lines name and those the drawing defines, by id.
    QSet<QString> markersUsed;
    QSet<QString> markersDefined;
    // A line names a marker whose id its style text did not keep.
    bool someMarkerNamed = false;
    int elementCount = 0;
    bool elementLimitHit = false;
    // The last few pens and brushes given to nodes: a node whose pen or brush
    // equals one of them shares it.
    template <typename T>
    struct Recent {
        T values[8];
        int next = 0;
        T shared(const T &value)
        {
            for (const T &v : values)
                if (v == value)
                    return v;
            values[next] = value;
            next = (next + 1) % 8;
            return value;
        }
    };
    Recent<QPen> recentPens;
    Recent<QBrush> recentBrushes;
    // The last transform text read and its transform.
    QString lastTransformText;
    QTransform lastTransform;
    bool lastTransformRead = false;
    // Earliest time of the next progress report (a steady clock: cheap to read).
    std::chrono::steady_clock::time_point progressClock;

    // Outlines defined once (a <symbol> holding one <path>, as a glyph of
    // text is written) by id: every <use> of one is a path node that shares
    // the outline, for each fill rule.
    struct Outline {
        std::shared_ptr<const QPainterPath> winding;
        std::shared_ptr<const QPainterPath> oddEven;
        Style own; // the path's own properties
        // The style of the last use read: the next use of the same style
        // shares its fields.
        Style lastUse;
    };
    QHash<QString, Outline> outlines;
    // The symbol being read: its open elements (0 outside one), its id, its path.
    int symbolDepth = 0;
    QString symbolId;
    bool symbolUsable = false;
    bool symbolHasPath = false;
    QPainterPath symbolPath;
    Style symbolStyle;
    // The symbol's own attributes and those of its path, for a symbol that
    // turns out to hold more than one outline and is read as a group.
    QXmlStreamAttributes symbolAttributes;
    QXmlStreamAttributes symbolPathAttributes;

    // Open "svg" elements: the drawing's own, then drawings nested in it.
    int svgOpen = 0;
    // The size of each open drawing's viewport in its user units, for
    // lengths in percent.
    QVector<QSizeF> viewports;

    // The text element being read: its node, its runs of characters with
    // the span each stands in, and its spans (the text's own first), each
    // with the positions it gives its characters one by one.
    struct TextRun {
        QString text;
        int span = 0;
    };
    struct TextSpan {
        Style style;
        QVector<double> x, y, dx, dy, rotate;
        // Characters of the span and of the spans in it laid out so far.
        int used = 0;
        int parent = -1;
        int depth = 0;
        // A span that lays its characters along a path: the path's id, and
        // where on it they start (a fraction of its length when relative).
        bool onPath = false;
        QString pathId;
        double startOffset = 0;
        bool startRelative = false;
    };
    // Patterns read, by the node that holds their content.
    struct Pattern {
        QRectF tile;
        bool boxUnits = true;
        bool contentBoxUnits = false;
        QTransform transform;
        QRectF viewBox;
        // The pattern whose content it draws when it holds none of its own.
        const SNode *contentFrom = nullptr;
    };
    QHash<const SNode *, Pattern> patterns;
    // Nodes copied into pattern fills and uses so far, and the most a
    // drawing may have.
    qint64 copiedNodes = 0;
    static constexpr qint64 maxCopiedNodes = 200000;
    // The nodes read by their ids, for uses of them.
    QHash<QString, SNode *> nodesById;
    // Parts drawn by a group that took their place (with the translucent
    // copies a mask lets through, or a pattern's tiles): a use copies the
    // group. A text drawn as several paths: the others beside the first.
    QHash<const SNode *, SNode *> drawnBy;
    QHash<const SNode *, std::vector<SNode *>> drawnBeside;
    // The groups that took a part's place, and the translucent copies of
    // parts with how faint each is.
    QSet<const SNode *> wrappers;
    // Symbols with a view box, read as hidden groups: their view box and
    // how it fits the box of a use.
    struct SymbolView {
        QRectF viewBox;
        QString aspect;
    };
    QHash<const SNode *, SymbolView> symbolViews;
    // Uses of parts the file gives only after them: each holds its place
    // among its siblings until the drawing is read, with the viewport and
    // the id registration it met.
    struct PendingUse {
        SNode *place;
        QXmlStreamAttributes attributes;
        QSizeF viewport;
        bool registering;
        // How translucent what holds it made it.
        double opacity;
    };
    std::vector<PendingUse> pendingUses;
    // The places of waiting uses and every part that holds one.
    QSet<const SNode *> pendingHolders;
    QHash<const SNode *, double> fadedLevels;
    // Masks read: their region and the units of it and of their content,
    // and whether a filter turns them into masks of opacity.
    struct MaskUnits {
        QRectF region;
        bool boxUnits = true;
        bool contentBoxUnits = false;
        bool byOpacity = false;
        bool needsBox() const { return boxUnits || contentBoxUnits; }
    };
    QHash<const SNode *, MaskUnits> masks;
    // Groups masked, until their content is read: the mask,
    // and how many elements are open where the group is.
    QHash<SNode *, std::pair<const SNode *, int>> pendingMasks;
    // Parts translucent as a whole, until their content is read: the
    // opacity, and how many elements are open where the part is.
    QHash<SNode *, std::pair<double, int>> pendingOpacities;
    // The opacity of the drawing as a whole, applied once it is read.
    double drawingOpacity = 1.0;
    // The part of the user space the root's viewport shows when its view
    // box is cut to fill the page; empty when nothing is cut.
    QRectF rootViewport;
    // The paint fields (bits by field) each node read takes from its parent.
    QHash<const SNode *, quint64> inheritedPaint;

    SNode *textNode = nullptr;
    // The mask over the text being read, and its clip path when that is in
    // units of the text's box.
    const SNode *textMask = nullptr;
    // The text's own opacity, for its letters.
    double textOpacity = 1.0;
    const SNode *textClip = nullptr;
    // Clip paths in units of the box of the part they clip, and groups
    // clipped by one until their content is read (as masks below).
    QSet<const SNode *> boxClips;
    QHash<SNode *, std::pair<const SNode *, int>> pendingClips;
    // The boxes pictures of another shape are fitted into, in their pixels'
    // units (a picture's box for clips and masks in units of its box).
    QHash<const SNode *, QRectF> pictureBoxes;
    // How pictures of other programs lie in the space their transform maps
    // from (their pixels placed in their box, at its x and y): their
    // transform then acts on the whole. Pictures of this program's own
    // drawings keep their place apart, after their transform, and are not
    // held here.
    QHash<const SNode *, QTransform> picturePlaces;
    // Definitions that parts refer to before the file gives them, by id,
    // as the file holds them: each element, its characters and its end (a
    // start knows where its end is).
    struct LaterToken {
        QXmlStreamReader::TokenType type;
        QString name;
        QXmlStreamAttributes attributes;
        QString text;
        int end;
    };
    struct LaterDefinition {
        std::vector<LaterToken> tokens;
        qint64 offset = -1; // where it stands in the text
        QStringList refers; // the definitions it refers to
    };
    void readDefinition(const LaterDefinition &definition);
    QHash<QString, LaterDefinition> laterDefinitions;
    QHash<qint64, QString> laterAt;
    // Where the definitions read ahead stand, passed over there.
    QSet<qint64> readAhead;
    int readAheadDepth = 0;
    static constexpr int maxReadAheadDepth = 32;
    // The depth of the element not displayed that is open (0 for none),
    // and of the definition open inside it.
    int hiddenFrom = 0;
    int definingFrom = 0;
    // The switches open (outermost first): where each stands, and whether it
    // has chosen the part it draws.
    struct OpenSwitch {
        int depth;
        bool chosen;
    };
    std::vector<OpenSwitch> switches;
    // A style element is being read (its rules were read before the parts).
    bool styleOpen = false;
    QVector<TextRun> textRuns;
    QVector<TextSpan> textSpans;
    QVector<int> openSpans;
};
