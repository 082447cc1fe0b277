#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

// Statement text built a line at a time, the one way every statement of the program is
// written. Each line goes behind a line feed, so text() starts with one (the form the
// plant's server has always received); joined() leaves that first feed off, for the
// statements that have always been sent without it. Values between quotes always pass
// through gfSQL_STR.
class SqlText {
public:
    SqlText() = default;
    // Text whose lines each end with a carriage return and line feed instead of beginning
    // with a line feed, the form a few statements have always been sent in.
    static SqlText crlfEnded();

    SqlText& line(const char* text);
    SqlText& line(const QString& text);
    SqlText& lines(std::initializer_list<const char*> texts);
    // prefix + gfSQL_STR(value) + suffix as one line.
    SqlText& quoted(const char* prefix, const QVariant& value, const char* suffix = "'");
    // The value lines of an INSERT: "    'value'," each; with closes the last ends "')".
    SqlText& values(std::initializer_list<QString> values, bool closes = true);
    // Continues the last line.
    SqlText& append(const QString& text);
    SqlText& append(const char* text);

    // prefix + gfSQL_STR(value) + suffix, for a line that carries more than one value.
    static QString quote(const char* prefix, const QVariant& value, const char* suffix = "'");

    QString text() const { return text_; }
    QString joined() const;
    bool isEmpty() const { return text_.isEmpty(); }

private:
    QString text_;
    bool crlfEnded_ = false;
};
