/*
 * Turns T-SQL text into tokens in one pass, ending with a default-constructed token placed at the
 * end of the text. The Scanner keeps an index, a line number and the offset of the line's start.
 * Before each token it skips spaces and comments, and then scanToken picks a scanner by the first
 * character. Strings and quoted names keep their unquoted value; known words and all symbols reuse
 * static text. An unterminated string, quoted name or block comment, or an unknown character,
 * throws a syntax error at its start.
 */
#include "core/tsql/lexer.h"

#include "core/tsql/translateerror.h"

#include "core/tsql/wordtable.h"

#include <iterator>
#include <vector>

namespace tsql {
namespace {

bool isWordStart(QChar c) {
    // # starts a word, so a temporary table name like #t is one word; so does any non-ASCII
    // character.
    return c.isLetter() || c == u'_' || c == u'#' || c.unicode() >= 0x80;
}

bool isWordChar(QChar c) {
    // Inside a word, $ and @ are also allowed, as is any non-ASCII character that is not a space.
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@' ||
           (c.unicode() >= 0x80 && !c.isSpace());
}

// The keywords, function and type names that statements write, in upper, lower and capitalised
// case: a word spelt so gets its text as raw data over the table's copy, without an allocation
// or a reference count. The table is never freed, so such texts stay valid to the end.
QString sharedSpelling(QStringView word) {
    static const char* const words[] = {
        "ABS",       "ADD",       "ALL",       "ALTER",        "AND",        "ANY",
        "APPLY",     "AS",        "ASC",       "AVG",          "BEGIN",      "BETWEEN",
        "BIGINT",    "BIT",       "BY",        "CASE",         "CAST",       "CEILING",
        "CHAR",      "CHARINDEX", "CLUSTERED", "COALESCE",     "CONSTRAINT", "CONVERT",
        "COUNT",     "CREATE",    "CROSS",     "DATE",         "DATEADD",    "DATEDIFF",
        "DATENAME",  "DATEPART",  "DATETIME",  "DAY",          "DECIMAL",    "DEFAULT",
        "DELETE",    "DESC",      "DISTINCT",  "DROP",         "ELSE",       "END",
        "EOMONTH",   "ESCAPE",    "EXISTS",    "FLOAT",        "FLOOR",      "FOR",
        "FROM",      "FULL",      "GETDATE",   "GO",           "GROUP",      "HAVING",
        "HOLDLOCK",  "IDENTITY",  "IF",        "IIF",          "IN",         "INDEX",
        "INNER",     "INSERT",    "INT",       "INTEGER",      "INTO",       "IS",
        "ISNULL",    "ISNUMERIC", "JOIN",      "KEY",          "LEFT",       "LEN",
        "LIKE",      "LOWER",     "LTRIM",     "MAX",          "MIN",        "MONEY",
        "MONTH",     "NCHAR",     "NOLOCK",    "NONCLUSTERED", "NOT",        "NULL",
        "NULLIF",    "NUMERIC",   "NVARCHAR",  "OBJECT_ID",    "ON",         "OR",
        "ORDER",     "OUTER",     "PATINDEX",  "PIVOT",        "PRIMARY",    "REPLACE",
        "REPLICATE", "RIGHT",     "ROUND",     "ROWLOCK",      "RTRIM",      "SELECT",
        "SET",       "SMALLINT",  "SPACE",     "STR",          "STUFF",      "SUBSTRING",
        "SUM",       "TABLE",     "TEXT",      "THEN",         "TOP",        "TRUNCATE",
        "UNION",     "UNIQUE",    "UPDATE",    "UPDLOCK",      "UPPER",      "VALUES",
        "VARCHAR",   "WHEN",      "WHERE",     "WITH",         "YEAR"};
    // Built once on first use and never deleted, so the raw data handed out stays valid; the table
    // is sized for three spellings per word.
    static const WordTable<QString>& table = *[] {
        auto* t = new WordTable<QString>(int(std::size(words)) * 3);
        for (const char* w : words) {
            const QString upper = QString::fromLatin1(w);
            const QString lower = upper.toLower();
            // "DATEADD" gives DATEADD, dateadd and Dateadd; a mixed spelling such as DateAdd finds
            // nothing and gets its own text.
            const QString capitalised = upper.left(1) + QStringView(lower).mid(1);
            for (const QString& spelling : {upper, lower, capitalised})
                t->insert(spelling, spelling);
        }
        return t;
    }();
    // No word in the table is longer than 17 characters, so a longer word skips the lookup. A miss
    // returns a null QString, which scanWord checks.
    const QString* text = word.size() > 17 ? nullptr : table.find(word);
    return text ? QString::fromRawData(text->constData(), text->size()) : QString();
}

class Scanner {
public:
    explicit Scanner(const QString& text) : m_s(text), m_n(int(text.size())) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        // Reserves room for one token per four characters as a first guess.
        out.reserve(size_t(m_n / 4 + 2));
        for (;;) {
            skipSpaceAndComments();
            Token& t = out.emplace_back(); // filled in place; the last one stays the End
            t.pos = pos();
            // At the end of the text, the token just added keeps only its position and is returned
            // as the last one.
            if (m_i >= m_n)
                return out;
            scanToken(t);
        }
    }

private:
    // The column is 1-based.
    Pos pos() const { return {m_line, m_i - m_lineStart + 1}; }
    QChar at(int i) const { return i < m_n ? m_s.at(i) : QChar(); }

    // Only this step counts newlines, so any path that moves m_i directly must never pass over a
    // '\n', or later positions would be wrong.
    void advance() {
        if (m_s.at(m_i) == u'\n') {
            ++m_line;
            m_lineStart = m_i + 1;
        }
        ++m_i;
    }

    void skipSpaceAndComments() {
        while (m_i < m_n) {
            const QChar c = m_s.at(m_i);
            if (c.isSpace()) {
                advance();
            } else if (c == u'-' && at(m_i + 1) == u'-') {
                // Stops at the newline, which the next loop consumes through advance.
                while (m_i < m_n && m_s.at(m_i) != u'\n')
                    ++m_i;
            } else if (c == u'/' && at(m_i + 1) == u'*') {
                skipBlockComment();
            } else {
                return;
            }
        }
    }

    void skipBlockComment() {
        const Pos start = pos();
        int depth = 0;
        while (m_i < m_n) {
            if (m_s.at(m_i) == u'/' && at(m_i + 1) == u'*') {
                ++depth;
                m_i += 2;
            } else if (m_s.at(m_i) == u'*' && at(m_i + 1) == u'/') {
                m_i += 2;
                if (--depth == 0)
                    return;
            } else {
                advance();
            }
        }
        throw TranslateError::syntax(QStringLiteral("/*"), start);
    }

    void scanToken(Token& t) {
        const QChar c = m_s.at(m_i);
        // N'..' sets unicode and is then scanned from its quote like a plain string.
        if ((c == u'N' || c == u'n') && at(m_i + 1) == u'\'') {
            ++m_i;
            t.unicode = true;
            scanQuoted(t, u'\'', TokenKind::String);
        } else if (c == u'\'') {
            scanQuoted(t, u'\'', TokenKind::String);
        } else if (c == u'"') {
            scanQuoted(t, u'"', TokenKind::QuotedName);
        } else if (c == u'[') {
            scanQuoted(t, u']', TokenKind::QuotedName);
        } else if (c.isDigit() || (c == u'.' && at(m_i + 1).isDigit())) {
            scanNumber(t);
        } else if (c == u'@') {
            // The token text keeps the leading @; since @ is also a word character, @@x is read as
            // one variable.
            const int start = m_i++;
            while (m_i < m_n && isWordChar(m_s.at(m_i)))
                ++m_i;
            t.kind = TokenKind::Variable;
            t.text = m_s.mid(start, m_i - start);
        } else if (isWordStart(c)) {
            scanWord(t);
        } else {
            scanSymbol(t);
        }
    }

    void scanWord(Token& t) {
        const int start = m_i++;
        // Only all-ASCII words are looked up in the shared spellings; a word with non-ASCII
        // characters gets its upper-case text computed here.
        bool ascii = m_s.at(start).unicode() < 0x80;
        while (m_i < m_n && isWordChar(m_s.at(m_i))) {
            ascii = ascii && m_s.at(m_i).unicode() < 0x80;
            ++m_i;
        }
        t.kind = TokenKind::Word;
        if (ascii)
            t.text = sharedSpelling(QStringView(m_s).mid(start, m_i - start));
        if (t.text.isNull())
            t.text = m_s.mid(start, m_i - start);
        if (!ascii)
            t.upper = t.text.toUpper();
    }

    // '..' with '' for a quote, "..", [..]: the closing character doubled stands for itself.
    // The value is copied in runs between doubled closing characters.
    void scanQuoted(Token& t, QChar close, TokenKind kind) {
        const Pos start = pos();
        const QChar open = m_s.at(m_i);
        ++m_i;
        QString value;
        int from = m_i; // start of the run not yet copied
        for (;;) {
            if (m_i >= m_n) {
                value += QStringView(m_s).mid(from, m_i - from);
                throw TranslateError::syntax(QString(open) + value.left(10), start);
            }
            if (m_s.at(m_i) != close) {
                advance();
                continue;
            }
            if (at(m_i + 1) != close)
                break;
            // Copies up to and including the first of the two closing characters, then skips both.
            // Trace: 'it''s' adds "it'", then "s" after the loop, giving it's.
            value += QStringView(m_s).mid(from, m_i + 1 - from);
            m_i += 2;
            from = m_i;
        }
        // With no doubled closing character, the value is a single substring.
        if (value.isEmpty())
            value = m_s.mid(from, m_i - from);
        else
            value += QStringView(m_s).mid(from, m_i - from);
        // Steps past the closing character.
        ++m_i;
        t.kind = kind;
        t.text = std::move(value);
    }

    void scanNumber(Token& t) {
        const int start = m_i;
        while (m_i < m_n && m_s.at(m_i).isDigit())
            ++m_i;
        if (at(m_i) == u'.') {
            ++m_i;
            while (m_i < m_n && m_s.at(m_i).isDigit())
                ++m_i;
        }
        // An exponent is taken only when a digit, or a sign and a digit, follows. So 1e2 is one
        // number, while 1ex becomes the number 1 followed by the word ex.
        if ((at(m_i) == u'e' || at(m_i) == u'E') &&
            (at(m_i + 1).isDigit() ||
             ((at(m_i + 1) == u'+' || at(m_i + 1) == u'-') && at(m_i + 2).isDigit()))) {
            m_i += 2;
            while (m_i < m_n && m_s.at(m_i).isDigit())
                ++m_i;
        }
        t.kind = TokenKind::Number;
        t.text = m_s.mid(start, m_i - start);
    }

    // A symbol's text is raw data over a static array: no allocation, and copies of it (the
    // parser's) count no references.
    void scanSymbol(Token& t) {
        // The two-character symbols are stored back to back and tried before the single
        // characters, so <= is never split. Both loops stop before the arrays' terminating null.
        static constexpr char16_t pairs[] = u"<=>=<>!=!<!>";
        static constexpr char16_t singles[] = u"(),.;+-*/%=<>&|^~";
        const QChar c = m_s.at(m_i);
        const QChar d = at(m_i + 1);
        for (size_t i = 0; i + 1 < std::size(pairs); i += 2) {
            if (pairs[i] == c && pairs[i + 1] == d) {
                t.kind = TokenKind::Symbol;
                t.text = QString::fromRawData(reinterpret_cast<const QChar*>(pairs + i), 2);
                m_i += 2;
                return;
            }
        }
        for (size_t i = 0; i + 1 < std::size(singles); ++i) {
            if (singles[i] == c) {
                t.kind = TokenKind::Symbol;
                t.text = QString::fromRawData(reinterpret_cast<const QChar*>(singles + i), 1);
                ++m_i;
                return;
            }
        }
        throw TranslateError::syntax(QString(c), pos());
    }

    // A reference, so the text must outlive the Scanner; tokenize uses it only as a temporary.
    const QString& m_s;
    int m_n;
    int m_i = 0;
    int m_line = 1;
    int m_lineStart = 0;
};

} // namespace

std::vector<Token> Lexer::tokenize(const QString& text) {
    return Scanner(text).run();
}

} // namespace tsql
