#include "members/talvex-print-api/src/settings/jsonwriter.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <cmath>

namespace settings {

void JsonWriter::append_escaped(std::string &out, std::string_view s)
{
    static const char *hex = "0123456789abcdef";
    out.push_back('"');
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
            } else {
                out.push_back(ch);
            }
        }
    }
    out.push_back('"');
}

void JsonWriter::beforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            out_.push_back(',');
        first_.back() = false;
    }
}

void JsonWriter::begin_object()
{
    beforeValue();
    out_.push_back('{');
    first_.push_back(true);
}

void JsonWriter::end_object()
{
    out_.push_back('}');
    first_.pop_back();
}

void JsonWriter::begin_array()
{
    beforeValue();
    out_.push_back('[');
    first_.push_back(true);
}

void JsonWriter::end_array()
{
    out_.push_back(']');
    first_.pop_back();
}

void JsonWriter::key(std::string_view k)
{
    beforeValue();
    append_escaped(out_, k);
    out_.push_back(':');
    afterKey_ = true;
}

void JsonWriter::string(std::string_view s)
{
    beforeValue();
    append_escaped(out_, s);
}

void JsonWriter::boolean(bool b)
{
    beforeValue();
    out_ += b ? "true" : "false";
}

void JsonWriter::null()
{
    beforeValue();
    out_ += "null";
}

void JsonWriter::integer(std::uint64_t n)
{
    beforeValue();
    out_ += talvex::format::integer(n);
}

void JsonWriter::number(float f)
{
    beforeValue();
    if (!std::isfinite(f))
        out_ += "null";
    else
        out_ += talvex::format::json_number(f);
}

void JsonWriter::raw(std::string_view json)
{
    beforeValue();
    out_ += json;
}

} // namespace settings
