#include "common/utilities/vision/opencvstoragetext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <limits>

namespace {

// The number forms of the writer: integers, reals with a point or an
// exponent, and the words for not-a-number and infinity.
const QRegularExpression &integerForm()
{
    static const QRegularExpression re(QStringLiteral("^([+-]?)0*(\\d+)$"));
    return re;
}

const QRegularExpression &realForm()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return re;
}

const QRegularExpression &keyForm()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
    return re;
}

// One number in the writer's form; empty when the token is no number.
QString canonicalNumber(const QString &token)
{
    if (token.size() > OpenCvStorageText::maxNumberLength)
        return QString();
    const QString lower = token.toLower();
    if (lower == QLatin1String(".nan") || lower == QLatin1String("+.nan") || lower == QLatin1String("-.nan"))
        return QStringLiteral(".Nan");
    if (lower == QLatin1String(".inf") || lower == QLatin1String("+.inf"))
        return QStringLiteral(".Inf");
    if (lower == QLatin1String("-.inf"))
        return QStringLiteral("-.Inf");
    const auto integer = integerForm().match(token);
    if (integer.hasMatch()) {
        // Without leading zeros (which a reader could take for octal), and
        // within the range of the integers the fields are read into.
        bool ok = false;
        const qlonglong value = (integer.captured(1) + integer.captured(2)).toLongLong(&ok);
        if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return QString();
        return QString::number(value);
    }
    return realForm().match(token).hasMatch() ? token : QString();
}

// The numbers of an element's text in the writer's form; false (with the
// reason) when a token is no number or there are too many.
bool numbersOf(const QString &text, QStringList &numbers, int &total, QString &problem)
{
    const QVector<QStringRef> tokens = text.splitRef(QRegularExpression(QStringLiteral("\\s+")),
                                                     Qt::SkipEmptyParts);
    total += tokens.size();
    if (total > OpenCvStorageText::maxNumbers) {
        problem = QStringLiteral("more than %1 numbers").arg(OpenCvStorageText::maxNumbers);
        return false;
    }
    for (const QStringRef &t : tokens) {
        const QString number = canonicalNumber(t.toString());
        if (number.isEmpty()) {
            problem = QStringLiteral("\"%1\" is not a number").arg(t.left(40).toString());
            return false;
        }
        numbers.append(number);
    }
    return true;
}

// Numbers as the writer lays them out: on lines of their own, indented.
void appendNumbers(std::string &out, const QStringList &numbers, const char *indent)
{
    if (numbers.isEmpty())
        return;
    int lineLength = 0;
    for (int i = 0; i < numbers.size(); ++i) {
        if (i == 0 || lineLength > 70) {
            out += '\n';
            out += indent;
            lineLength = 0;
        } else {
            out += ' ';
        }
        const QByteArray n = numbers[i].toLatin1();
        out.append(n.constData(), size_t(n.size()));
        lineLength += n.size() + 1;
    }
}

// A whole number of a matrix header; -1 when it is none or out of bounds.
int dimension(const QString &text)
{
    const QString t = text.trimmed();
    const auto m = integerForm().match(t);
    if (!m.hasMatch() || !m.captured(1).isEmpty() || m.captured(2).size() > 6)
        return -1;
    const int value = m.captured(2).toInt();
    return value <= OpenCvStorageText::maxMatrixDimension ? value : -1;
}

// The matrix element type ("d", "f", "3f" ...) and its channel count; 0 when
// it is no type the writer makes.
int channelsOf(QString type, QString &plain)
{
    type = type.trimmed();
    if (type.size() >= 2 && type.startsWith(QLatin1Char('"')) && type.endsWith(QLatin1Char('"')))
        type = type.mid(1, type.size() - 2);
    static const QRegularExpression re(QStringLiteral("^([1-4]?)([ucwsifd])$"));
    const auto m = re.match(type);
    if (!m.hasMatch())
        return 0;
    plain = type;
    return m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
}

class Checker
{
public:
    explicit Checker(const QString &text) : xml(text) {}

    QString run(std::string &canonical)
    {
        bool rootSeen = false;
        out = "<?xml version=\"1.0\"?>\n<opencv_storage>\n";
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                return QStringLiteral("a document type declaration is not accepted");
            case QXmlStreamReader::EntityReference:
                return QStringLiteral("an entity reference is not accepted");
            case QXmlStreamReader::Characters:
                if (!xml.isWhitespace())
                    return QStringLiteral("text outside the keys (line %1)").arg(xml.lineNumber());
                break;
            case QXmlStreamReader::StartElement:
                if (!rootSeen) {
                    if (xml.name() != QLatin1String("opencv_storage"))
                        return QStringLiteral("the root element is not \"opencv_storage\"");
                    rootSeen = true;
                    break;
                }
                if (QString problem = key(); !problem.isEmpty())
                    return problem;
                break;
            default:
                break;
            }
        }
        if (xml.hasError())
            return QStringLiteral("malformed XML (line %1, column %2): %3")
                .arg(xml.lineNumber())
                .arg(xml.columnNumber())
                .arg(xml.errorString());
        if (!rootSeen)
            return QStringLiteral("no \"opencv_storage\" element");
        out += "</opencv_storage>\n";
        canonical = std::move(out);
        return QString();
    }

private:
    // One key, the reader on its start element.
    QString key()
    {
        const QString name = xml.name().toString();
        if (name.size() > OpenCvStorageText::maxKeyLength || !keyForm().match(name).hasMatch())
            return QStringLiteral("\"%1\" is no key name (line %2)").arg(name.left(40)).arg(xml.lineNumber());
        bool matrix = false;
        for (const QXmlStreamAttribute &a : xml.attributes()) {
            if (a.name() == QLatin1String("type_id") && a.value() == QLatin1String("opencv-matrix"))
                matrix = true;
            else
                return QStringLiteral("key \"%1\": attribute \"%2\" is not accepted").arg(name, a.name().toString());
        }
        const QByteArray latin = name.toLatin1();
        if (matrix)
            return matrixKey(name, latin);
        const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml.hasError())
            return QStringLiteral("key \"%1\" holds more than numbers (line %2)").arg(name).arg(xml.lineNumber());
        QStringList numbers;
        QString problem;
        if (!numbersOf(text, numbers, total, problem))
            return QStringLiteral("key \"%1\": %2").arg(name, problem);
        out += '<' + latin.toStdString() + '>';
        appendNumbers(out, numbers, "  ");
        out += "</" + latin.toStdString() + ">\n";
        return QString();
    }

    QString matrixKey(const QString &name, const QByteArray &latin)
    {
        static const char *const kParts[] = {"rows", "cols", "dt", "data"};
        QString parts[4];
        bool seen[4] = {false, false, false, false};
        for (;;) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                break;
            if (token == QXmlStreamReader::Invalid)
                return QStringLiteral("malformed XML in key \"%1\": %2").arg(name, xml.errorString());
            if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
                return QStringLiteral("matrix \"%1\" holds text outside its parts").arg(name);
            if (token != QXmlStreamReader::StartElement)
                continue;
            int which = -1;
            for (int i = 0; i < 4; ++i)
                if (xml.name() == QLatin1String(kParts[i]))
                    which = i;
            if (which < 0 || seen[which] || !xml.attributes().isEmpty())
                return QStringLiteral("matrix \"%1\": unexpected part \"%2\"").arg(name, xml.name().toString());
            seen[which] = true;
            parts[which] = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (xml.hasError())
                return QStringLiteral("matrix \"%1\": part \"%2\" holds more than text").arg(name, kParts[which]);
        }
        for (int i = 0; i < 4; ++i)
            if (!seen[i])
                return QStringLiteral("matrix \"%1\" has no \"%2\"").arg(name, kParts[i]);
        const int rows = dimension(parts[0]), cols = dimension(parts[1]);
        if (rows < 0 || cols < 0)
            return QStringLiteral("matrix \"%1\": rows \"%2\" and columns \"%3\" must be whole numbers up to %4")
                .arg(name, parts[0].trimmed().left(20), parts[1].trimmed().left(20))
                .arg(OpenCvStorageText::maxMatrixDimension);
        QString type;
        const int channels = channelsOf(parts[2], type);
        if (channels == 0)
            return QStringLiteral("matrix \"%1\": unknown element type \"%2\"").arg(name, parts[2].trimmed().left(20));
        const qint64 elements = qint64(rows) * cols * channels;
        if (elements > OpenCvStorageText::maxMatrixElements)
            return QStringLiteral("matrix \"%1\" of %2 x %3 is larger than %4 elements")
                .arg(name)
                .arg(rows)
                .arg(cols)
                .arg(OpenCvStorageText::maxMatrixElements);
        QStringList numbers;
        QString problem;
        if (!numbersOf(parts[3], numbers, total, problem))
            return QStringLiteral("matrix \"%1\": %2").arg(name, problem);
        if (numbers.size() != elements)
            return QStringLiteral("matrix \"%1\" of %2 x %3 holds %4 numbers, not %5")
                .arg(name)
                .arg(rows)
                .arg(cols)
                .arg(numbers.size())
                .arg(elements);
        const std::string k = latin.toStdString();
        const std::string dt = channels > 1 ? '"' + type.toStdString() + '"' : type.toStdString();
        out += '<' + k + " type_id=\"opencv-matrix\">\n  <rows>" + std::to_string(rows) + "</rows>\n  <cols>"
               + std::to_string(cols) + "</cols>\n  <dt>" + dt + "</dt>\n  <data>";
        appendNumbers(out, numbers, "    ");
        out += "</data></" + k + ">\n";
        return QString();
    }

    QXmlStreamReader xml;
    std::string out;
    int total = 0;
};

} // namespace

QString OpenCvStorageText::check(const QString &text, std::string &canonical)
{
    canonical.clear();
    if (qint64(text.size()) > maxTextBytes)
        return QStringLiteral("the text is longer than %1 characters").arg(maxTextBytes);
    return Checker(text).run(canonical);
}
