#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QXmlStreamAttributes>

#include <memory>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

// Rewrites an SVG document so that it holds no <use> of its own elements
// other than uses of glyph outlines: each other <use> becomes a group (the use's transform, its x and y as a
// translation, its other attributes) around a copy of the element it
// references (a <symbol> as a group), nested uses included; inside a clip
// path, where no group may stand, a use of a shape becomes the shape. Elements of
// <defs> that only uses referenced are left out then; whatever else refers
// to an element (url(#...), a link of another element) keeps it. A use of
// something that is not there, or of itself, draws nothing and goes.
//
// A glyph outline (a <symbol> that holds one bare <path>, as a PDF renderer
// writes each glyph of a font once) stays defined once: a use of it that
// only places it (x, y) and stands outside clip paths is kept as it is, so
// that a page of text holds each outline once and a short use per letter.
//
// The document is read three times (the references, the referenced
// elements, the copy) and never built as a whole tree; only the referenced
// elements are held. The copy stops at a size limit. A document nested
// deeper than kMaximumDepth elements, or whose copies would be, is
// unreadable (far deeper than the suite's SVG reader reads).
class SvgUseResolver
{
public:
    enum class Result { Unchanged, Resolved, TooLarge, Unreadable };
    static constexpr int kMaximumDepth = 1024;

    // Limit: the largest output in bytes. Unchanged leaves out empty.
    static Result resolve(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error);

private:
    struct Element {
        QString name;
        QXmlStreamAttributes attributes;
        // An element, or text where the pointer is empty.
        std::vector<std::pair<std::shared_ptr<Element>, QString>> children;
    };

    SvgUseResolver(qint64 limit, QXmlStreamWriter &writer) : m_limit(limit), m_writer(writer) {}
    bool collectReferences(const QByteArray &svg, QString &error);
    bool collectTargets(const QByteArray &svg, QString &error);
    void findGlyphOutlines();
    bool keepsUse(const QXmlStreamAttributes &use) const;
    bool copy(const QByteArray &svg, QString &error);
    void writeUse(const QXmlStreamAttributes &use, int depth);
    void writeElement(const Element &element, bool copyRoot, int depth);
    bool overLimit() const;

    static QString linkTarget(const QXmlStreamAttributes &attributes);
    static bool isGlyphOutline(const Element &element);

    qint64 m_limit;
    QXmlStreamWriter &m_writer;
    QSet<QString> m_usedIds;       // referenced by some <use>
    QSet<QString> m_otherwiseUsed; // referenced in any other way
    QHash<QString, std::shared_ptr<Element>> m_targets;
    QSet<QString> m_glyphOutlines; // targets whose placing uses are kept
    QSet<QString> m_resolving; // the uses being written, against cycles
    int m_clipDepth = 0; // inside a clip path when above 0
    bool m_tooLarge = false;
    int m_copyDepth = 0; // elements of copies open
    bool m_tooDeep = false;
};
