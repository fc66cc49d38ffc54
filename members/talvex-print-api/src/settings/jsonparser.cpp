#include "members/talvex-print-api/src/settings/jsonparser.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace settings {
namespace {

struct ParseError
{
    std::string text;
};

class Parser
{
public:
    explicit Parser(std::string_view text) : s_(text) {}

    Json document()
    {
        Json value = parseValue();
        skipBlanks();
        if (i_ < s_.size())
            throw peekError("trailing characters");
        return value;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    int depth_ = 0;

    // Position of the byte range [0, index): line counted from 1, column the
    // number of bytes since the last line feed.
    std::string positionText(std::size_t index) const
    {
        std::size_t line = 1, column = 0;
        for (std::size_t k = 0; k < index && k < s_.size(); ++k) {
            if (s_[k] == '\n') {
                ++line;
                column = 0;
            } else {
                ++column;
            }
        }
        return " at line " + talvex::format::integer(line) + " column " + talvex::format::integer(column);
    }
    // Error at the position after the bytes consumed so far.
    ParseError error(const char *message) const { return {message + positionText(i_)}; }
    // Error at the position of the byte looked at but not consumed.
    ParseError peekError(const char *message) const { return {message + positionText(std::min(s_.size(), i_ + 1))}; }

    bool atEnd() const { return i_ >= s_.size(); }
    char peek() const { return s_[i_]; }

    // Skips blanks; returns false at the end of the text.
    bool skipBlanks()
    {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                ++i_;
            else
                return true;
        }
        return false;
    }

    Json parseValue()
    {
        if (!skipBlanks())
            throw peekError("EOF while parsing a value");
        const char c = peek();
        switch (c) {
        case 'n':
            ++i_;
            ident("ull");
            return Json(nullptr);
        case 't':
            ++i_;
            ident("rue");
            return Json(true);
        case 'f':
            ++i_;
            ident("alse");
            return Json(false);
        case '-':
            ++i_;
            return number(false);
        case '"':
            ++i_;
            return Json(string());
        case '[':
            return array();
        case '{':
            return object();
        default:
            if (c >= '0' && c <= '9')
                return number(true);
            throw peekError("expected value");
        }
    }

    void ident(const char *rest)
    {
        for (const char *p = rest; *p; ++p) {
            if (atEnd())
                throw error("EOF while parsing a value");
            const char c = s_[i_++];
            if (c != *p)
                throw error("expected ident");
        }
    }

    void enter()
    {
        if (++depth_ > kMaxJsonDepth)
            throw peekError("recursion limit exceeded");
    }

    Json array()
    {
        enter();
        ++i_; // '['
        Json out = Json::array();
        bool first = true;
        for (;;) {
            if (!skipBlanks())
                throw peekError("EOF while parsing a list");
            char c = peek();
            if (c == ']') {
                ++i_;
                break;
            }
            if (!first) {
                if (c != ',')
                    throw peekError("expected `,` or `]`");
                ++i_;
                if (!skipBlanks())
                    throw peekError("EOF while parsing a value");
                if (peek() == ']')
                    throw peekError("trailing comma");
            }
            first = false;
            out.push_back(parseValue());
        }
        --depth_;
        return out;
    }

    Json object()
    {
        enter();
        ++i_; // '{'
        Json out = Json::object();
        bool first = true;
        for (;;) {
            if (!skipBlanks())
                throw peekError("EOF while parsing an object");
            char c = peek();
            if (c == '}') {
                ++i_;
                break;
            }
            if (!first) {
                if (c != ',')
                    throw peekError("expected `,` or `}`");
                ++i_;
                if (!skipBlanks())
                    throw peekError("EOF while parsing a value");
                c = peek();
                if (c == '}')
                    throw peekError("trailing comma");
            }
            first = false;
            if (c != '"')
                throw peekError("key must be a string");
            ++i_;
            std::string key = string();
            if (!skipBlanks())
                throw peekError("EOF while parsing an object");
            if (peek() != ':')
                throw peekError("expected `:`");
            ++i_;
            out[std::move(key)] = parseValue();
        }
        --depth_;
        return out;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    unsigned hexEscape()
    {
        if (i_ + 4 > s_.size()) {
            i_ = s_.size();
            throw error("EOF while parsing a string");
        }
        unsigned n = 0;
        for (int k = 0; k < 4; ++k) {
            const int v = hexValue(s_[i_++]);
            if (v < 0)
                throw error("invalid escape");
            n = (n << 4) | static_cast<unsigned>(v);
        }
        return n;
    }

    static void appendUtf8(std::string &out, std::uint32_t cp)
    {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    std::string string()
    {
        std::string out;
        for (;;) {
            if (atEnd())
                throw error("EOF while parsing a string");
            const char c = s_[i_];
            if (c == '"') {
                ++i_;
                if (!validUtf8(out))
                    throw error("invalid unicode code point");
                return out;
            }
            if (c == '\\') {
                ++i_;
                escape(out);
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                ++i_;
                throw error("control character (\\u0000-\\u001F) found while parsing a string");
            }
            out.push_back(c);
            ++i_;
        }
    }

    void escape(std::string &out)
    {
        if (atEnd())
            throw error("EOF while parsing a string");
        const char c = s_[i_++];
        switch (c) {
        case '"': out.push_back('"'); return;
        case '\\': out.push_back('\\'); return;
        case '/': out.push_back('/'); return;
        case 'b': out.push_back('\b'); return;
        case 'f': out.push_back('\f'); return;
        case 'n': out.push_back('\n'); return;
        case 'r': out.push_back('\r'); return;
        case 't': out.push_back('\t'); return;
        case 'u': break;
        default: throw error("invalid escape");
        }
        const unsigned n = hexEscape();
        if (n >= 0xDC00 && n <= 0xDFFF)
            throw error("lone leading surrogate in hex escape");
        if (n >= 0xD800 && n <= 0xDBFF) {
            if (atEnd())
                throw error("EOF while parsing a string");
            if (s_[i_] != '\\') {
                ++i_;
                throw error("unexpected end of hex escape");
            }
            ++i_;
            if (atEnd())
                throw error("EOF while parsing a string");
            if (s_[i_] != 'u') {
                ++i_;
                throw error("unexpected end of hex escape");
            }
            ++i_;
            const unsigned n2 = hexEscape();
            if (n2 < 0xDC00 || n2 > 0xDFFF)
                throw error("lone leading surrogate in hex escape");
            appendUtf8(out, (((n - 0xD800) << 10) | (n2 - 0xDC00)) + 0x10000);
            return;
        }
        appendUtf8(out, n);
    }

    // Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool validUtf8(const std::string &s)
    {
        std::size_t i = 0;
        while (i < s.size()) {
            const auto c = static_cast<unsigned char>(s[i]);
            int extra = 0;
            std::uint32_t cp = 0;
            if (c < 0x80) {
                ++i;
                continue;
            } else if (c >= 0xC2 && c <= 0xDF) {
                extra = 1;
                cp = c & 0x1F;
            } else if (c >= 0xE0 && c <= 0xEF) {
                extra = 2;
                cp = c & 0x0F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                extra = 3;
                cp = c & 0x07;
            } else {
                return false;
            }
            if (i + extra >= s.size())
                return false;
            for (int k = 1; k <= extra; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                if ((b & 0xC0) != 0x80)
                    return false;
                cp = (cp << 6) | (b & 0x3F);
            }
            if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
                return false;
            i += extra + 1;
        }
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    Json number(bool positive)
    {
        const std::size_t start = positive ? i_ : i_ - 1;
        if (atEnd())
            throw error("EOF while parsing a value");
        const char first = s_[i_++];
        if (first == '0') {
            if (!atEnd() && isDigit(peek()))
                throw peekError("invalid number");
        } else if (isDigit(first)) {
            while (!atEnd() && isDigit(peek()))
                ++i_;
        } else {
            throw error("invalid number");
        }
        bool isFloat = false;
        if (!atEnd() && peek() == '.') {
            isFloat = true;
            ++i_;
            if (atEnd())
                throw peekError("EOF while parsing a value");
            if (!isDigit(peek()))
                throw peekError("invalid number");
            while (!atEnd() && isDigit(peek()))
                ++i_;
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            isFloat = true;
            ++i_;
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                ++i_;
            if (atEnd())
                throw error("EOF while parsing a value");
            if (!isDigit(s_[i_++]))
                throw error("invalid number");
            while (!atEnd() && isDigit(peek()))
                ++i_;
        }
        const std::string text(s_.substr(start, i_ - start));
        if (!isFloat) {
            errno = 0;
            if (positive) {
                char *end = nullptr;
                const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
                if (errno == 0)
                    return Json(static_cast<std::uint64_t>(v));
            } else {
                char *end = nullptr;
                const long long v = std::strtoll(text.c_str(), &end, 10);
                // "-0" is not an integer of its own: it reads as the double -0.0.
                if (errno == 0 && v != 0)
                    return Json(static_cast<std::int64_t>(v));
            }
        }
        // A decimal point whatever the locale of the program that calls us.
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        const double d = c ? strtod_l(text.c_str(), nullptr, c) : std::strtod(text.c_str(), nullptr);
        if (!std::isfinite(d))
            throw error("number out of range");
        return Json(d);
    }
};

} // namespace

talvex::ErrorOr<Json> parse_json(std::string_view text)
{
    try {
        return Parser(text).document();
    } catch (const ParseError &e) {
        return talvex::ErrorOr<Json>::failure(e.text);
    }
}

} // namespace settings
