/*
 * Decides whether a T-SQL LIKE pattern matches a string, ignoring case, and turns a pattern's
 * literal head into a key range. A pattern is first split into tokens. A dynamic-programming pass
 * over the subject then checks whether those tokens consume it exactly. likePosition strips a
 * leading % and retries that pass from each start position.
 */
#include "core/tsql/likepattern.h"

#include <vector>

namespace tsql {
namespace {

struct Token {
    enum Kind { Any, One, Set, Char } kind = Char;
    QString chars;                               // Char: the character; Set: its single members
    std::vector<std::pair<QChar, QChar>> ranges; // Set: a-z ranges
    bool negated = false;
};

std::vector<Token> tokenize(const QString& p) {
    std::vector<Token> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        Token t;
        const QChar c = p[i];
        // A '[' with no later ']', or one written as "[]", becomes an ordinary character token.
        const qsizetype close = c == u'[' ? p.indexOf(QLatin1Char(']'), i + 1) : -1;
        if (c == u'%') {
            t.kind = Token::Any;
        } else if (c == u'_') {
            t.kind = Token::One;
        } else if (close > i + 1) {
            t.kind = Token::Set;
            qsizetype k = i + 1;
            // A '^' directly before ']' is a member, not a negation: "[^]" matches only '^'.
            if (p[k] == u'^' && close > k + 1) {
                t.negated = true;
                ++k;
            }
            for (; k < close; ++k) {
                // A '-' that is first or last stays a member: "[a-]" holds 'a' and '-'.
                if (k + 2 < close && p[k + 1] == u'-') {
                    t.ranges.emplace_back(p[k], p[k + 2]);
                    k += 2;
                } else {
                    t.chars += p[k];
                }
            }
            i = close;
        } else {
            t.chars = c;
        }
        out.push_back(std::move(t));
    }
    return out;
}

bool sameChar(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

bool inSet(const Token& t, QChar c) {
    const QChar f = c.toCaseFolded();
    bool found = false;
    for (QChar m : t.chars)
        found = found || sameChar(m, c);
    for (const auto& [lo, hi] : t.ranges)
        found = found || (lo <= c && c <= hi) || (lo.toCaseFolded() <= f && f <= hi.toCaseFolded());
    // A negated set matches exactly the characters the members and ranges do not.
    return found != t.negated;
}

bool matchesOne(const Token& t, QChar c) {
    switch (t.kind) {
    case Token::One:
        return true;
    case Token::Set:
        return inSet(t, c);
    case Token::Char:
        return sameChar(t.chars[0], c);
    case Token::Any:
        break;
    }
    return false;
}

// Whether the tokens match all of s from start on.
bool matchesFrom(const std::vector<Token>& tokens, const QString& s, qsizetype start) {
    // row[j] is set when the tokens so far consume exactly the first j characters. For example,
    // "a%" on "ab" gives [1,0,0], then [0,1,0], then [0,1,1], so row[2] is true.
    const size_t n = size_t(s.size() - start);
    std::vector<char> row(n + 1, 0), next(n + 1, 0);
    row[0] = 1;
    for (const Token& t : tokens) {
        std::fill(next.begin(), next.end(), 0);
        if (t.kind == Token::Any) {
            // A % reaches every length at or beyond any reachable one, hence the running OR.
            char reach = 0;
            for (size_t j = 0; j <= n; ++j) {
                reach = reach || row[j];
                next[j] = reach;
            }
        } else {
            for (size_t j = 0; j < n; ++j)
                next[j + 1] = row[j] && matchesOne(t, s[start + qsizetype(j)]);
        }
        row.swap(next);
    }
    return row[n] != 0;
}

} // namespace

qsizetype likePosition(const QString& pattern, const QString& s) {
    std::vector<Token> tokens = tokenize(pattern);
    // Without a leading %, only a match from the first character counts, giving 1 or 0. An empty
    // pattern matches only an empty s.
    if (tokens.empty() || tokens.front().kind != Token::Any)
        return matchesFrom(tokens, s, 0) ? 1 : 0;
    tokens.erase(tokens.begin());
    if (tokens.empty())
        return 1;
    // The first start from which the remaining tokens match to the end of s wins: "%b%" on "abc"
    // gives 2.
    for (qsizetype i = 0; i < s.size(); ++i)
        if (matchesFrom(tokens, s, i))
            return i + 1;
    return 0;
}

std::optional<std::pair<QString, QString>> likeHeadRange(const QString& pattern) {
    QString head;
    for (const QChar c : pattern) {
        if (c == u'%' || c == u'_')
            break;
        // Control characters, non-ASCII characters and '[' make the head unusable, so no range is
        // returned.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == u'[')
            return std::nullopt;
        head += c.toLower();
    }
    if (head.isEmpty())
        return std::nullopt;
    QString high = head;
    // For example, "Abc%" gives "abc" to "abd".
    high.back() = QChar(high.back().unicode() + 1);
    return std::pair{head, high};
}

} // namespace tsql
