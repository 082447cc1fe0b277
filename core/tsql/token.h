#pragma once

#include <QString>
#include <QStringView>

namespace tsql {

// A position in the statement text, 1-based, as error messages name it.
struct Pos {
    int line = 1;
    int column = 1;
};

enum class TokenKind {
    End,
    Word,       // keyword or plain name; #temp and ##global names included
    QuotedName, // [name] or "name"; text holds the name without the brackets
    String,     // '..' or N'..'; text holds the value with quotes undoubled
    Number,     // 12, 1.5, .5, 1e3
    Variable,   // @name
    Symbol,     // ( ) , . ; + - * / % = < > <= >= <> != !< !> & | ^ ~
};

struct Token {
    TokenKind kind = TokenKind::End;
    bool unicode = false; // N'..' (next to kind: a token is 64 bytes, not 72)
    QString text;
    // Word tokens with a character beyond ASCII: the text in upper case, for keyword tests.
    // An ASCII word is compared with its letters folded, without a copy.
    QString upper;
    Pos pos;

    // w: a keyword in upper case. Kind and length decide most tests before any character.
    bool isWord(QStringView w) const {
        if (kind != TokenKind::Word)
            return false;
        if (!upper.isNull())
            return upper == w;
        return text.size() == w.size() && equalsFoldedAscii(w);
    }
    template <qsizetype N> bool isWord(const char16_t (&w)[N]) const {
        return isWord(QStringView(w, N - 1));
    }
    bool isSymbol(QStringView s) const {
        if (kind != TokenKind::Symbol || text.size() != s.size())
            return false;
        if (s.isEmpty() || s.size() > 2)
            return text == s;
        return text.front() == s.front() && text.back() == s.back(); // symbols have 1 or 2
    }
    template <qsizetype N> bool isSymbol(const char16_t (&s)[N]) const {
        return isSymbol(QStringView(s, N - 1));
    }
    bool isName() const { return kind == TokenKind::Word || kind == TokenKind::QuotedName; }

private:
    // The text (ASCII, of w's length) with its letters in upper case equals w.
    bool equalsFoldedAscii(QStringView w) const {
        for (qsizetype i = 0; i < w.size(); ++i) {
            const char16_t c = text[i].unicode();
            if ((c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c) != w[i].unicode())
                return false;
        }
        return true;
    }
};

} // namespace tsql
