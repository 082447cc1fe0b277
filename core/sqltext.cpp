/*
 * Accumulates statement text in text_, with each line led by "\n" or, for crlfEnded() objects,
 * ended by "\r\n". lines, quoted and values all go through line(), and append() extends the last
 * line in either form.
 */
#include "core/sqltext.h"

#include "core/modfn.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

SqlText SqlText::crlfEnded() {
    SqlText s;
    s.crlfEnded_ = true;
    return s;
}

SqlText& SqlText::line(const char* text) {
    return line(QString::fromUtf8(text));
}

SqlText& SqlText::line(const QString& text) {
    if (crlfEnded_)
        text_ += text + kCrLf;
    else
        text_ += QLatin1Char('\n') + text;
    return *this;
}

SqlText& SqlText::lines(std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        line(text);
    return *this;
}

SqlText& SqlText::quoted(const char* prefix, const QVariant& value, const char* suffix) {
    return line(quote(prefix, value, suffix));
}

SqlText& SqlText::values(std::initializer_list<QString> values, bool closes) {
    // left counts down so only the last value takes the closing suffix: {"A","B"} with closes
    // gives "    'A'," and then "    'B')".
    qsizetype left = qsizetype(values.size());
    for (const QString& v : values)
        quoted("    '", v, --left == 0 && closes ? "')" : "',");
    return *this;
}

SqlText& SqlText::append(const QString& text) {
    // In the CRLF form the line's ending is already written, so the text goes in just before it.
    if (crlfEnded_ && text_.endsWith(kCrLf))
        text_.insert(text_.size() - kCrLf.size(), text);
    else
        text_ += text;
    return *this;
}

SqlText& SqlText::append(const char* text) {
    return append(QString::fromUtf8(text));
}

QString SqlText::quote(const char* prefix, const QVariant& value, const char* suffix) {
    return QString::fromUtf8(prefix) + gfSQL_STR(value) + QString::fromUtf8(suffix);
}

QString SqlText::joined() const {
    return text_.startsWith(QLatin1Char('\n')) ? text_.mid(1) : text_;
}
