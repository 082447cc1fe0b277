/*
 * Parses T-SQL text or lexer tokens by recursive descent into a Batch of Statement trees. A token
 * it cannot place is reported as a syntax error; a construct it recognizes but does not translate
 * is reported as unsupported. ParserImpl walks a borrowed token array with one cursor, and
 * lookahead is clamped to the final End token. While it walks, it counts the string literals it
 * has consumed, so that each String expression records its ordinal for literal templates. A shared
 * depth counter, raised by the statement, query, table and expression levels, bounds recursion.
 */
#include "core/tsql/parser.h"

#include "core/tsql/lexer.h"
#include "core/tsql/translateerror.h"

#include <array>
#include <utility>
#include <vector>

namespace tsql {
namespace {

// Words that end an expression or a table source, so they are never taken as a bare alias.
// Grouped by first letter, so that a name is compared with a handful of words at most.
bool isReserved(const Token& t) {
    // Built once, on the first call. Each word is filed under its first letter minus 'A'; every
    // listed word starts with an upper-case ASCII letter, so the index stays within 0..25.
    static const std::array<std::vector<const char16_t*>, 26> byLetter = [] {
        static const char16_t* const words[] = {
            u"ADD",      u"ALL",      u"ALTER",   u"AND",       u"AS",     u"ASC",     u"BEGIN",
            u"BETWEEN",  u"BY",       u"CASE",    u"CREATE",    u"CROSS",  u"DECLARE", u"DELETE",
            u"DESC",     u"DISTINCT", u"DROP",    u"ELSE",      u"END",    u"EXCEPT",  u"EXEC",
            u"EXECUTE",  u"EXISTS",   u"FROM",    u"FULL",      u"GROUP",  u"HAVING",  u"IF",
            u"IN",       u"INNER",    u"INSERT",  u"INTERSECT", u"INTO",   u"IS",      u"JOIN",
            u"LEFT",     u"LIKE",     u"NOT",     u"NULL",      u"ON",     u"OR",      u"ORDER",
            u"OUTER",    u"PIVOT",    u"RIGHT",   u"SELECT",    u"SET",    u"THEN",    u"TOP",
            u"TRUNCATE", u"UNION",    u"UNPIVOT", u"UPDATE",    u"VALUES", u"WHEN",    u"WHERE",
            u"WHILE",    u"WITH"};
        std::array<std::vector<const char16_t*>, 26> out;
        for (const char16_t* w : words)
            out[size_t(w[0] - u'A')].push_back(w);
        return out;
    }();
    // Only bare words can be reserved; a quoted name such as [SELECT] stays a name.
    if (t.kind != TokenKind::Word || t.text.isEmpty())
        return false;
    const QChar first = t.upper.isNull() ? t.text.at(0) : t.upper.at(0);
    // Clearing bit 0x20 maps 'a'..'z' onto 'A'..'Z', e.g. 's' (0x73) becomes 'S' (0x53). Other
    // characters land outside A..Z and are rejected next.
    const char16_t letter = first.unicode() & ~char16_t(0x20); // ASCII upper case
    if (letter < u'A' || letter > u'Z')
        return false;
    // The final comparison is left to isWord, so case handling follows the token's own rules.
    for (const char16_t* w : byLetter[size_t(letter - u'A')])
        if (t.isWord(w))
            return true;
    return false;
}

// A word's text in upper case; without a copy where it already is.
QString upperText(const Token& t) {
    // The token's upper field is reused when set. Otherwise toUpper runs only if a lower-case
    // ASCII or non-ASCII character is present: "GETDATE" is returned as is, while "getdate"
    // becomes "GETDATE".
    if (!t.upper.isNull())
        return t.upper;
    for (QChar c : t.text)
        if (c.unicode() >= 0x80 || (c >= u'a' && c <= u'z'))
            return t.text.toUpper();
    return t.text;
}

class ParserImpl {
public:
    // Only a pointer into the vector is kept, so the vector must outlive the parser. The last
    // token is taken to be the End token.
    explicit ParserImpl(const std::vector<Token>& tokens)
        : m_tokens(tokens.data()), m_last(tokens.size() - 1) {}

    // Semicolons and GO between statements are skipped; parsing stops at End.
    Batch batch() {
        Batch b;
        for (;;) {
            while (peek().isSymbol(u";") || peek().isWord(u"GO"))
                next();
            if (peek().kind == TokenKind::End)
                return b;
            b.statements.push_back(statement());
        }
    }

private:
    // ---- token access -------------------------------------------------------------------
    // The current token; next() never moves past the End token that closes the list.
    const Token& peek() const { return m_tokens[m_i]; }
    // Lookahead is clamped, so reading past the list yields the End token rather than running off
    // the array.
    const Token& peek(int ahead) const { return m_tokens[std::min(m_i + size_t(ahead), m_last)]; }
    const Token& next() {
        const Token& t = m_tokens[m_i];
        if (m_i < m_last) {
            ++m_i;
            // A String token bumps the count only when consumed. Because primary reads the count
            // before calling next(), the literals in "SELECT 'a', 'b'" get ordinals 0 and 1.
            m_stringsPassed += t.kind == TokenKind::String;
        }
        return t;
    }
    bool acceptWord(QStringView w) {
        if (!peek().isWord(w))
            return false;
        next();
        return true;
    }
    bool acceptSymbol(QStringView s) {
        if (!peek().isSymbol(s))
            return false;
        next();
        return true;
    }
    // The keyword and symbol literals' lengths are known when compiled.
    template <qsizetype N> bool acceptWord(const char16_t (&w)[N]) {
        // N - 1 drops the literal's terminating null; u"AS" has N = 3 and becomes a view of two
        // characters.
        return acceptWord(QStringView(w, N - 1));
    }
    template <qsizetype N> bool acceptSymbol(const char16_t (&s)[N]) {
        return acceptSymbol(QStringView(s, N - 1));
    }
    [[noreturn]] void fail(const Token& t) const {
        if (t.kind == TokenKind::End)
            throw TranslateError::syntax(QStringLiteral("end of text"), t.pos);
        // A string literal is reported with a leading quote, so the message shows it was a literal
        // and not a name.
        QString near = t.text;
        if (t.kind == TokenKind::String)
            near = QLatin1Char('\'') + t.text;
        throw TranslateError::syntax(near, t.pos);
    }
    [[noreturn]] void unsupported(const QString& what, Pos pos) const {
        throw TranslateError::unsupported(what, pos);
    }
    void expectWord(QStringView w) {
        if (!acceptWord(w))
            fail(peek());
    }
    void expectSymbol(QStringView s) {
        if (!acceptSymbol(s))
            fail(peek());
    }
    template <qsizetype N> void expectWord(const char16_t (&w)[N]) {
        expectWord(QStringView(w, N - 1));
    }
    template <qsizetype N> void expectSymbol(const char16_t (&s)[N]) {
        expectSymbol(QStringView(s, N - 1));
    }
    QString name() {
        const Token& t = peek();
        // The text is returned in its written case; reserved words and other token kinds are
        // syntax errors.
        if (t.kind == TokenKind::QuotedName || (t.kind == TokenKind::Word && !isReserved(t)))
            return next().text;
        fail(t);
    }
    // Guards the recursion depth against deeply nested text (fuzzed input).
    struct Depth {
        explicit Depth(ParserImpl& p) : p(p) {
            // The limit counts guarded calls, not visible nesting. Each parenthesised expression
            // passes expr, notExpr, unary and primary, so about 50 levels of "((..))" reach it.
            // The destructor undoes the count even while an exception unwinds.
            if (++p.m_depth > 200)
                throw TranslateError::unsupported(QStringLiteral("nesting deeper than 200"),
                                                  p.peek().pos);
        }
        ~Depth() { --p.m_depth; }
        ParserImpl& p;
    };

    // ---- statements ---------------------------------------------------------------------
    StatementPtr statement() {
        Depth d(*this);
        const Token& t = peek();
        // A leading '(' is routed to query, which reports a parenthesised query as unsupported.
        if (t.isWord(u"SELECT") || t.isSymbol(u"(")) {
            auto s = std::make_unique<Statement>(StatementKind::Select, t.pos);
            s->query = query();
            return s;
        }
        if (t.isWord(u"INSERT"))
            return insert();
        if (t.isWord(u"UPDATE"))
            return update();
        if (t.isWord(u"DELETE"))
            return deleteStatement();
        if (t.isWord(u"TRUNCATE"))
            return truncate();
        if (t.isWord(u"IF"))
            return ifStatement();
        if (t.isWord(u"BEGIN"))
            return block();
        if (t.isWord(u"CREATE"))
            return create();
        if (t.isWord(u"DROP"))
            return drop();
        if (t.isWord(u"SET"))
            return setOption();
        static const char16_t* const statements[] = {
            u"ALTER",     u"BACKUP",     u"BREAK",   u"CLOSE",    u"COMMIT", u"CONTINUE",
            u"DBCC",      u"DEALLOCATE", u"DECLARE", u"DENY",     u"EXEC",   u"EXECUTE",
            u"FETCH",     u"GOTO",       u"GRANT",   u"MERGE",    u"OPEN",   u"PRINT",
            u"RAISERROR", u"RETURN",     u"REVOKE",  u"ROLLBACK", u"SAVE",   u"SET",
            u"THROW",     u"USE",        u"WAITFOR", u"WHILE",    u"WITH"};
        // Known statement words that are not translated are reported as unsupported; any other
        // word is a syntax error.
        for (const char16_t* w : statements)
            if (t.isWord(w))
                unsupported(t.text.toUpper(), t.pos);
        fail(t);
    }

    StatementPtr block() {
        const Token& b = next();
        // BEGIN TRAN, BEGIN TRANSACTION and BEGIN TRY are rejected before the block node is
        // created.
        if (peek().isWord(u"TRAN") || peek().isWord(u"TRANSACTION") || peek().isWord(u"TRY"))
            unsupported(QStringLiteral("BEGIN ") + peek().text.toUpper(), b.pos);
        auto s = std::make_unique<Statement>(StatementKind::Block, b.pos);
        for (;;) {
            while (acceptSymbol(u";")) {
            }
            if (acceptWord(u"END"))
                return s;
            // Running out of tokens before END reports "end of text".
            if (peek().kind == TokenKind::End)
                fail(peek());
            s->body.push_back(statement());
        }
    }

    // Of the session options only NOEXEC, which a compile-only check of statements uses.
    StatementPtr setOption() {
        const Token& set = next();
        // Any option other than NOEXEC is reported with its word, e.g. "SET ANSI_NULLS".
        if (!acceptWord(u"NOEXEC"))
            unsupported(QStringLiteral("SET ") + peek().text.toUpper(), set.pos);
        auto s = std::make_unique<Statement>(StatementKind::SetNoexec, set.pos);
        if (acceptWord(u"ON"))
            s->optionOn = true;
        else
            expectWord(u"OFF");
        return s;
    }

    StatementPtr ifStatement() {
        auto s = std::make_unique<Statement>(StatementKind::If, next().pos);
        s->condition = expr();
        s->thenBranch = statement();
        // Semicolons after the then-branch are skipped, so "IF x SELECT 1; ELSE SELECT 2" keeps
        // its ELSE.
        while (acceptSymbol(u";")) {
        }
        if (acceptWord(u"ELSE"))
            s->elseBranch = statement();
        return s;
    }

    ObjectName objectName() {
        ObjectName n;
        n.pos = peek().pos;
        QStringList parts;
        parts << name();
        while (peek().isSymbol(u".")) {
            next();
            if (peek().isSymbol(u".")) {
                parts << QString(); // TEMPDB..##X: the schema left out
                continue;
            }
            parts << name();
        }
        if (parts.size() > 3)
            unsupported(QStringLiteral("four-part name"), n.pos);
        // Parts are taken from the right: "db.dbo.t" gives name t, schema dbo and database db;
        // "tempdb..#x" gives an empty schema.
        n.name = parts.takeLast();
        if (!parts.isEmpty())
            n.schema = parts.takeLast();
        if (!parts.isEmpty())
            n.database = parts.takeLast();
        return n;
    }

    StatementPtr insert() {
        auto s = std::make_unique<Statement>(StatementKind::Insert, next().pos);
        // INTO is optional, as in "INSERT t VALUES (1)".
        acceptWord(u"INTO");
        s->target = objectName();
        if (peek().isSymbol(u"(")) {
            next();
            do
                s->columns << name();
            while (acceptSymbol(u","));
            expectSymbol(u")");
        }
        // Several rows may follow one VALUES, each a parenthesised list of expressions; each row
        // is kept as its own vector.
        if (acceptWord(u"VALUES")) {
            do {
                expectSymbol(u"(");
                std::vector<ExprPtr> row;
                do
                    row.push_back(expr());
                while (acceptSymbol(u","));
                expectSymbol(u")");
                s->rows.push_back(std::move(row));
            } while (acceptSymbol(u","));
        } else if (peek().isWord(u"SELECT") || peek().isSymbol(u"(")) {
            s->query = query();
        } else if (peek().isWord(u"DEFAULT") || peek().isWord(u"EXEC") ||
                   peek().isWord(u"OUTPUT")) {
            unsupported(QStringLiteral("INSERT ") + peek().text.toUpper(), peek().pos);
        } else {
            fail(peek());
        }
        return s;
    }

    StatementPtr update() {
        auto s = std::make_unique<Statement>(StatementKind::Update, next().pos);
        if (peek().isWord(u"TOP"))
            unsupported(QStringLiteral("UPDATE TOP"), peek().pos);
        s->target = objectName();
        expectWord(u"SET");
        do {
            Assignment a;
            a.pos = peek().pos;
            if (peek().kind == TokenKind::Variable)
                unsupported(QStringLiteral("variable ") + peek().text, peek().pos);
            a.column = name();
            // "SET t.col = .." keeps t as the qualifier and col as the column.
            if (acceptSymbol(u".")) {
                a.qualifier = a.column;
                a.column = name();
            }
            // A two-character symbol ending in '=' other than <= and >=, such as "+=", is a
            // compound assignment.
            if (peek().kind == TokenKind::Symbol && peek().text.size() == 2 &&
                peek().text.at(1) == u'=' && peek().text != QStringLiteral("<=") &&
                peek().text != QStringLiteral(">="))
                unsupported(QStringLiteral("compound assignment"), peek().pos);
            expectSymbol(u"=");
            a.value = expr();
            s->assignments.push_back(std::move(a));
        } while (acceptSymbol(u","));
        if (acceptWord(u"FROM"))
            s->from = fromList();
        if (acceptWord(u"WHERE"))
            s->where = expr();
        return s;
    }

    StatementPtr deleteStatement() {
        auto s = std::make_unique<Statement>(StatementKind::Delete, next().pos);
        if (peek().isWord(u"TOP"))
            unsupported(QStringLiteral("DELETE TOP"), peek().pos);
        acceptWord(u"FROM");
        s->target = objectName();
        // A second FROM, as in "DELETE t FROM t JOIN ..", is reported as unsupported.
        if (peek().isWord(u"FROM"))
            unsupported(QStringLiteral("DELETE .. FROM"), peek().pos);
        if (acceptWord(u"WHERE"))
            s->where = expr();
        return s;
    }

    StatementPtr truncate() {
        // TRUNCATE TABLE t produces a Delete statement with no WHERE, so it is handled like DELETE
        // FROM t.
        auto s = std::make_unique<Statement>(StatementKind::Delete, next().pos);
        expectWord(u"TABLE");
        s->target = objectName();
        return s;
    }

    StatementPtr create() {
        const Pos pos = next().pos;
        // UNIQUE and the clustering word are consumed before it is known whether an index or a
        // table follows. A UNIQUE that is not followed by INDEX is therefore a syntax error.
        bool unique = acceptWord(u"UNIQUE");
        if (!acceptWord(u"CLUSTERED"))
            acceptWord(u"NONCLUSTERED");
        if (acceptWord(u"INDEX")) {
            auto s = std::make_unique<Statement>(StatementKind::CreateIndex, pos);
            s->unique = unique;
            s->indexName = name();
            expectWord(u"ON");
            s->target = objectName();
            expectSymbol(u"(");
            do {
                s->columns << name();
                bool desc = false;
                if (acceptWord(u"DESC"))
                    desc = true;
                else
                    acceptWord(u"ASC");
                // descending runs parallel to columns, one flag per indexed column.
                s->descending.push_back(desc);
            } while (acceptSymbol(u","));
            expectSymbol(u")");
            if (peek().isWord(u"INCLUDE") || peek().isWord(u"WITH") || peek().isWord(u"WHERE"))
                unsupported(QStringLiteral("CREATE INDEX .. ") + peek().text.toUpper(), peek().pos);
            return s;
        }
        if (unique)
            fail(peek());
        if (!peek().isWord(u"TABLE"))
            unsupported(QStringLiteral("CREATE ") + peek().text.toUpper(), peek().pos);
        next();
        auto s = std::make_unique<Statement>(StatementKind::CreateTable, pos);
        s->target = objectName();
        expectSymbol(u"(");
        do {
            // CONSTRAINT, PRIMARY and UNIQUE start table-level constraints; anything else must be
            // a column definition.
            if (peek().isWord(u"CONSTRAINT") || peek().isWord(u"PRIMARY") ||
                peek().isWord(u"UNIQUE"))
                tableConstraint(*s);
            else
                s->columnDefs.push_back(columnDef());
        } while (acceptSymbol(u","));
        expectSymbol(u")");
        return s;
    }

    QStringList keyColumns() {
        if (!acceptWord(u"CLUSTERED"))
            acceptWord(u"NONCLUSTERED");
        QStringList cols;
        expectSymbol(u"(");
        do {
            cols << name();
            // The sort order of a key column is read and dropped; only the names are returned.
            if (!acceptWord(u"ASC"))
                acceptWord(u"DESC");
        } while (acceptSymbol(u","));
        expectSymbol(u")");
        return cols;
    }

    void tableConstraint(Statement& s) {
        if (acceptWord(u"CONSTRAINT"))
            name();
        // Taken after the optional constraint name, so an unsupported kind such as CHECK or
        // FOREIGN is reported by its own word.
        const Token& t = peek();
        if (acceptWord(u"PRIMARY")) {
            expectWord(u"KEY");
            s.primaryKey = keyColumns();
        } else if (acceptWord(u"UNIQUE")) {
            s.uniqueKeys.push_back(keyColumns());
        } else {
            unsupported(QStringLiteral("constraint ") + t.text.toUpper(), t.pos);
        }
    }

    ColumnDef columnDef() {
        ColumnDef c;
        c.pos = peek().pos;
        c.name = name();
        c.type = typeName();
        // Column options may come in any order; the first token that is not an option ends the
        // definition and is left for create().
        for (;;) {
            const Token& t = peek();
            if (acceptWord(u"IDENTITY")) {
                c.identity = true;
                if (acceptSymbol(u"(")) {
                    // The IDENTITY seed and increment are parsed for syntax only; their values are
                    // not kept.
                    number();
                    expectSymbol(u",");
                    number();
                    expectSymbol(u")");
                }
            } else if (acceptWord(u"NOT")) {
                expectWord(u"NULL");
                c.notNull = true;
            } else if (acceptWord(u"NULL")) {
            } else if (acceptWord(u"PRIMARY")) {
                expectWord(u"KEY");
                if (!acceptWord(u"CLUSTERED"))
                    acceptWord(u"NONCLUSTERED");
                c.primaryKey = true;
            } else if (acceptWord(u"UNIQUE")) {
                c.unique = true;
            } else if (acceptWord(u"DEFAULT")) {
                // DEFAULT takes a primary, so an expression must be parenthesised: "DEFAULT (1 +
                // 2)".
                c.defaultValue = primary();
            } else if (acceptWord(u"CONSTRAINT")) {
                name();
            } else if (t.isWord(u"CHECK") || t.isWord(u"REFERENCES") || t.isWord(u"FOREIGN") ||
                       t.isWord(u"COLLATE")) {
                unsupported(QStringLiteral("column ") + t.text.toUpper(), t.pos);
            } else {
                return c;
            }
        }
    }

    void number() {
        if (peek().kind != TokenKind::Number)
            fail(peek());
        next();
    }

    TypeName typeName() {
        TypeName t;
        t.pos = peek().pos;
        const Token& n = peek();
        if (!n.isName())
            fail(n);
        t.name = next().text.toUpper();
        // DOUBLE PRECISION is folded to FLOAT here, so later code sees one type name.
        if (t.name == QStringLiteral("DOUBLE") && acceptWord(u"PRECISION"))
            t.name = QStringLiteral("FLOAT");
        if (acceptSymbol(u"(")) {
            if (acceptWord(u"MAX")) {
                // -2 marks (MAX). Otherwise DECIMAL(10,2), for example, gives length 10 and scale
                // 2.
                t.length = -2;
            } else {
                if (peek().kind != TokenKind::Number)
                    fail(peek());
                t.length = next().text.toInt();
                if (acceptSymbol(u",")) {
                    if (peek().kind != TokenKind::Number)
                        fail(peek());
                    t.scale = next().text.toInt();
                }
            }
            expectSymbol(u")");
        }
        return t;
    }

    StatementPtr drop() {
        const Pos pos = next().pos;
        if (!peek().isWord(u"TABLE"))
            unsupported(QStringLiteral("DROP ") + peek().text.toUpper(), peek().pos);
        next();
        auto s = std::make_unique<Statement>(StatementKind::DropTable, pos);
        // Both words are checked before either is consumed, so a lone IF is not swallowed.
        if (peek().isWord(u"IF") && peek(1).isWord(u"EXISTS")) {
            next();
            next();
            s->ifExists = true;
        }
        // Several tables may be dropped at once, separated by commas.
        do
            s->dropTargets.push_back(objectName());
        while (acceptSymbol(u","));
        return s;
    }

    // ---- queries ------------------------------------------------------------------------
    QueryPtr query() {
        Depth d(*this);
        auto q = std::make_unique<Query>();
        q->pos = peek().pos;
        if (peek().isSymbol(u"("))
            unsupported(QStringLiteral("parenthesised query"), peek().pos);
        q->arms.push_back(select());
        for (;;) {
            const Token& t = peek();
            if (acceptWord(u"UNION")) {
                // unionAll holds one flag per arm after the first, so it is always one shorter
                // than arms.
                q->unionAll.push_back(acceptWord(u"ALL"));
                // Every arm after UNION must start with SELECT; a parenthesised arm is a syntax
                // error.
                if (!peek().isWord(u"SELECT"))
                    fail(peek());
                q->arms.push_back(select());
            } else if (t.isWord(u"EXCEPT") || t.isWord(u"INTERSECT")) {
                unsupported(t.text.toUpper(), t.pos);
            } else {
                break;
            }
        }
        // ORDER BY follows all arms and applies to the whole query, not to the last SELECT.
        if (peek().isWord(u"ORDER")) {
            next();
            expectWord(u"BY");
            do {
                OrderItem o;
                o.expr = expr();
                if (acceptWord(u"DESC"))
                    o.descending = true;
                else
                    acceptWord(u"ASC");
                q->orderBy.push_back(std::move(o));
            } while (acceptSymbol(u","));
        }
        // These trailing clauses are reported as unsupported rather than left as stray tokens for
        // the caller.
        for (const char16_t* w : {u"OFFSET", u"FOR", u"OPTION", u"COMPUTE"})
            if (peek().isWord(w))
                unsupported(peek().text.toUpper(), peek().pos);
        return q;
    }

    Select select() {
        Select s;
        s.pos = peek().pos;
        expectWord(u"SELECT");
        if (acceptWord(u"DISTINCT"))
            s.distinct = true;
        else
            acceptWord(u"ALL");
        if (peek().isWord(u"TOP")) {
            next();
            // TOP (expr) accepts a full expression; bare TOP accepts only a primary, as in "TOP
            // 10".
            if (acceptSymbol(u"(")) {
                s.top = expr();
                expectSymbol(u")");
            } else {
                s.top = primary();
            }
            // TOP .. PERCENT and TOP .. WITH TIES are rejected.
            if (peek().isWord(u"PERCENT") || peek().isWord(u"WITH"))
                unsupported(QStringLiteral("TOP .. ") + peek().text.toUpper(), peek().pos);
        }
        do
            s.items.push_back(selectItem());
        while (acceptSymbol(u","));
        if (peek().isWord(u"INTO"))
            unsupported(QStringLiteral("SELECT .. INTO"), peek().pos);
        if (acceptWord(u"FROM"))
            s.from = fromList();
        if (acceptWord(u"WHERE"))
            s.where = expr();
        if (peek().isWord(u"GROUP")) {
            next();
            expectWord(u"BY");
            do
                s.groupBy.push_back(expr());
            while (acceptSymbol(u","));
        }
        if (acceptWord(u"HAVING"))
            s.having = expr();
        return s;
    }

    SelectItem selectItem() {
        SelectItem item;
        // alias = expression
        if (peek().isName() && peek(1).isSymbol(u"=") && !isReserved(peek())) {
            item.alias = next().text;
            next();
            item.hasAlias = true;
            item.expr = expr();
            return item;
        }
        // A leading variable, as in "SELECT @x = ..", is an assignment and is rejected.
        if (peek().kind == TokenKind::Variable)
            unsupported(QStringLiteral("variable ") + peek().text, peek().pos);
        item.expr = expr();
        if (acceptWord(u"AS")) {
            const Token& t = peek();
            if (t.kind == TokenKind::String || t.isName())
                item.alias = next().text;
            else
                fail(t);
            item.hasAlias = true;
        } else if (peek().kind == TokenKind::QuotedName ||
                   (peek().kind == TokenKind::Word && !isReserved(peek())) ||
                   peek().kind == TokenKind::String) {
            item.alias = next().text;
            item.hasAlias = true;
        }
        return item;
    }

    std::vector<FromItem> fromList() {
        std::vector<FromItem> list;
        do {
            FromItem item;
            item.first = tableRef();
            // Joins chain onto the first table of each comma-separated item until no join keyword
            // follows.
            for (;;) {
                Join j;
                j.pos = peek().pos;
                if (acceptWord(u"JOIN")) {
                    j.type = JoinType::Inner;
                } else if (acceptWord(u"INNER")) {
                    expectJoinKeyword();
                    j.type = JoinType::Inner;
                } else if (peek().isWord(u"LEFT") || peek().isWord(u"RIGHT") ||
                           peek().isWord(u"FULL")) {
                    const Token& t = next();
                    j.type = t.isWord(u"LEFT")    ? JoinType::Left
                             : t.isWord(u"RIGHT") ? JoinType::Right
                                                  : JoinType::Full;
                    acceptWord(u"OUTER");
                    expectJoinKeyword();
                } else if (acceptWord(u"CROSS")) {
                    if (peek().isWord(u"APPLY"))
                        unsupported(QStringLiteral("CROSS APPLY"), j.pos);
                    expectJoinKeyword();
                    j.type = JoinType::Cross;
                } else if (peek().isWord(u"OUTER") && peek(1).isWord(u"APPLY")) {
                    unsupported(QStringLiteral("OUTER APPLY"), j.pos);
                } else {
                    break;
                }
                j.right = tableRef();
                // Only CROSS JOIN takes no ON; every other join requires one.
                if (j.type != JoinType::Cross) {
                    expectWord(u"ON");
                    j.on = expr();
                }
                item.joins.push_back(std::move(j));
            }
            list.push_back(std::move(item));
        } while (acceptSymbol(u","));
        return list;
    }

    void expectJoinKeyword() {
        const Token& t = peek();
        // Join hints are named in the unsupported error before JOIN is required.
        if (t.isWord(u"HASH") || t.isWord(u"LOOP") || t.isWord(u"MERGE"))
            unsupported(QStringLiteral("join hint ") + t.text.toUpper(), t.pos);
        expectWord(u"JOIN");
    }

    QString optionalAlias() {
        if (acceptWord(u"AS"))
            return name();
        const Token& t = peek();
        // Without AS, a reserved word is never an alias, so "FROM t WHERE .." leaves WHERE for
        // select().
        if (t.kind == TokenKind::QuotedName || (t.kind == TokenKind::Word && !isReserved(t)))
            return next().text;
        return QString();
    }

    TableRefPtr tableRef() {
        Depth d(*this);
        auto ref = std::make_unique<TableRef>();
        ref->pos = peek().pos;
        if (acceptSymbol(u"(")) {
            if (!peek().isWord(u"SELECT"))
                unsupported(QStringLiteral("parenthesised join"), peek().pos);
            ref->derived = query();
            expectSymbol(u")");
            ref->alias = optionalAlias();
            // A derived table must have an alias; a missing one is a syntax error at the following
            // token.
            if (ref->alias.isEmpty())
                fail(peek());
        } else {
            if (peek().kind == TokenKind::Variable)
                unsupported(QStringLiteral("table variable"), peek().pos);
            ref->table = objectName();
            // A table name followed by '(' is read as a table-valued function call.
            if (peek().isSymbol(u"("))
                unsupported(QStringLiteral("table-valued function ") + ref->table.name, ref->pos);
            ref->alias = optionalAlias();
            tableHints();
        }
        if (peek().isWord(u"PIVOT")) {
            ref->pivot = pivot();
        } else if (peek().isWord(u"UNPIVOT")) {
            unsupported(QStringLiteral("UNPIVOT"), peek().pos);
        }
        return ref;
    }

    // WITH (NOLOCK) and the like: locking hints change nothing in a single-file database.
    void tableHints() {
        // WITH is only taken as a hint list when '(' follows, so a WITH that starts something else
        // is left alone.
        if (!peek().isWord(u"WITH") || !peek(1).isSymbol(u"("))
            return;
        next();
        next();
        do {
            const Token& t = peek();
            // Only these five locking hints are accepted; each is one token and is dropped.
            if (!(t.isWord(u"NOLOCK") || t.isWord(u"READUNCOMMITTED") || t.isWord(u"ROWLOCK") ||
                  t.isWord(u"UPDLOCK") || t.isWord(u"HOLDLOCK")))
                unsupported(QStringLiteral("table hint ") + t.text.toUpper(), t.pos);
            next();
        } while (acceptSymbol(u","));
        expectSymbol(u")");
    }

    std::unique_ptr<Pivot> pivot() {
        next();
        auto p = std::make_unique<Pivot>();
        expectSymbol(u"(");
        p->aggregate = primary();
        // The aggregate must parse as a function call such as SUM(x); anything else is a syntax
        // error.
        if (p->aggregate->kind != ExprKind::Function)
            fail(peek());
        expectWord(u"FOR");
        p->columnPos = peek().pos;
        p->column = name();
        expectWord(u"IN");
        expectSymbol(u"(");
        // The IN list holds names, e.g. "[a], [b]", which become the output column names.
        do
            p->values << name();
        while (acceptSymbol(u","));
        expectSymbol(u")");
        // The first ')' closes the IN list and the second closes the PIVOT clause.
        expectSymbol(u")");
        p->alias = optionalAlias();
        if (p->alias.isEmpty())
            fail(peek());
        return p;
    }

    // ---- expressions --------------------------------------------------------------------
    ExprPtr binary(const Token& op, ExprPtr l, ExprPtr r) {
        auto e = std::make_unique<Expr>(ExprKind::Binary, op.pos);
        // The operator is upper-cased, so "or" and "OR" give the same node text.
        e->text = op.text.toUpper();
        e->args.push_back(std::move(l));
        e->args.push_back(std::move(r));
        return e;
    }

    ExprPtr expr() {
        Depth d(*this);
        ExprPtr l = andExpr();
        // The loop builds a left-leaning tree: "a OR b OR c" becomes ((a OR b) OR c). OR binds
        // more loosely than AND.
        while (peek().isWord(u"OR")) {
            const Token& op = next();
            l = binary(op, std::move(l), andExpr());
        }
        return l;
    }

    ExprPtr andExpr() {
        ExprPtr l = notExpr();
        while (peek().isWord(u"AND")) {
            const Token& op = next();
            l = binary(op, std::move(l), notExpr());
        }
        return l;
    }

    ExprPtr notExpr() {
        Depth d(*this);
        if (peek().isWord(u"NOT")) {
            auto e = std::make_unique<Expr>(ExprKind::Unary, next().pos);
            e->text = QStringLiteral("NOT");
            // NOT recurses into itself, so "NOT NOT x" nests two Unary nodes. NOT binds tighter
            // than AND but looser than comparisons.
            e->args.push_back(notExpr());
            return e;
        }
        return predicate();
    }

    // = <> != < > <= >= !< !>: the lexer makes no other symbol of these characters.
    static bool isComparison(const Token& t) {
        if (t.kind != TokenKind::Symbol || t.text.isEmpty())
            return false;
        const QChar c = t.text.at(0);
        // A lone '!' is not a comparison; only "!=", "!<" and "!>" start with it.
        return c == u'=' || c == u'<' || c == u'>' || (c == u'!' && t.text.size() == 2);
    }

    ExprPtr predicate() {
        ExprPtr l = additive();
        for (;;) {
            const Token& t = peek();
            if (isComparison(t)) {
                next();
                // Comparisons are left-associative: "a = b = c" becomes ((a = b) = c). ALL, ANY
                // and SOME after a comparison are rejected.
                if (peek().isWord(u"ALL") || peek().isWord(u"ANY") || peek().isWord(u"SOME"))
                    unsupported(peek().text.toUpper() + QStringLiteral(" comparison"), peek().pos);
                l = binary(t, std::move(l), additive());
                continue;
            }
            if (t.isWord(u"IS")) {
                next();
                auto e = std::make_unique<Expr>(ExprKind::IsNull, t.pos);
                e->negated = acceptWord(u"NOT");
                expectWord(u"NULL");
                e->args.push_back(std::move(l));
                l = std::move(e);
                continue;
            }
            bool negated = false;
            // NOT is taken as a negation here only when LIKE, BETWEEN or IN follows; any other NOT
            // is left for the caller.
            if (t.isWord(u"NOT") &&
                (peek(1).isWord(u"LIKE") || peek(1).isWord(u"BETWEEN") || peek(1).isWord(u"IN"))) {
                next();
                negated = true;
            }
            const Token& k = peek();
            if (acceptWord(u"LIKE")) {
                auto e = std::make_unique<Expr>(ExprKind::Like, k.pos);
                e->negated = negated;
                e->args.push_back(std::move(l));
                // LIKE args are the subject, the pattern and, when present, the ESCAPE expression,
                // in that order.
                e->args.push_back(additive());
                if (acceptWord(u"ESCAPE"))
                    e->args.push_back(additive());
                l = std::move(e);
            } else if (acceptWord(u"BETWEEN")) {
                auto e = std::make_unique<Expr>(ExprKind::Between, k.pos);
                e->negated = negated;
                e->args.push_back(std::move(l));
                // The bounds are parsed with additive, so the AND between them is not a logical
                // AND: "x BETWEEN 1 AND 5 AND y = 2" gives Between(x, 1, 5) AND (y = 2).
                e->args.push_back(additive());
                expectWord(u"AND");
                e->args.push_back(additive());
                l = std::move(e);
            } else if (acceptWord(u"IN")) {
                expectSymbol(u"(");
                if (peek().isWord(u"SELECT")) {
                    auto e = std::make_unique<Expr>(ExprKind::InQuery, k.pos);
                    e->negated = negated;
                    e->args.push_back(std::move(l));
                    e->query = query();
                    l = std::move(e);
                } else {
                    auto e = std::make_unique<Expr>(ExprKind::InList, k.pos);
                    e->negated = negated;
                    // The subject is args[0] and the listed values follow it.
                    e->args.push_back(std::move(l));
                    do
                        e->args.push_back(expr());
                    while (acceptSymbol(u","));
                    l = std::move(e);
                }
                expectSymbol(u")");
            } else {
                if (negated)
                    fail(peek());
                return l;
            }
        }
    }

    ExprPtr additive() {
        ExprPtr l = multiplicative();
        for (;;) {
            const Token& t = peek();
            // The bitwise & | ^ share the level of + and -, and the loop associates to the left:
            // "a - b + c" becomes ((a - b) + c).
            if (t.isSymbol(u"+") || t.isSymbol(u"-") || t.isSymbol(u"&") || t.isSymbol(u"|") ||
                t.isSymbol(u"^")) {
                next();
                l = binary(t, std::move(l), multiplicative());
            } else {
                return l;
            }
        }
    }

    ExprPtr multiplicative() {
        ExprPtr l = unary();
        for (;;) {
            const Token& t = peek();
            if (t.isSymbol(u"*") || t.isSymbol(u"/") || t.isSymbol(u"%")) {
                next();
                l = binary(t, std::move(l), unary());
            } else {
                return l;
            }
        }
    }

    ExprPtr unary() {
        Depth d(*this);
        const Token& t = peek();
        if (t.isSymbol(u"-") || t.isSymbol(u"+") || t.isSymbol(u"~")) {
            next();
            auto e = std::make_unique<Expr>(ExprKind::Unary, t.pos);
            // The sign is kept as written; "- -1" nests two Unary nodes.
            e->text = t.text;
            e->args.push_back(unary());
            return e;
        }
        return primary();
    }

    ExprPtr primary() {
        Depth d(*this);
        const Token& t = peek();
        switch (t.kind) {
        case TokenKind::String: {
            auto e = std::make_unique<Expr>(ExprKind::String, t.pos);
            e->text = t.text;
            e->unicode = t.unicode;
            // The ordinal is read before next() counts this literal, so it equals the number of
            // strings before it.
            e->literalIndex = m_stringsPassed;
            next();
            return e;
        }
        case TokenKind::Number: {
            auto e = std::make_unique<Expr>(ExprKind::Number, t.pos);
            e->text = t.text;
            next();
            return e;
        }
        case TokenKind::Variable:
            unsupported(QStringLiteral("variable ") + t.text, t.pos);
        case TokenKind::Symbol:
            if (t.isSymbol(u"(")) {
                next();
                if (peek().isWord(u"SELECT")) {
                    auto e = std::make_unique<Expr>(ExprKind::Subquery, t.pos);
                    e->query = query();
                    expectSymbol(u")");
                    return e;
                }
                // A parenthesised expression returns its inner node; no node is made for the
                // parentheses.
                ExprPtr inner = expr();
                expectSymbol(u")");
                return inner;
            }
            if (t.isSymbol(u"*")) {
                next();
                return std::make_unique<Expr>(ExprKind::Star, t.pos);
            }
            fail(t);
        case TokenKind::End:
            fail(t);
        case TokenKind::Word:
        case TokenKind::QuotedName:
            break;
        }
        if (t.kind == TokenKind::Word) {
            if (t.isWord(u"NULL")) {
                next();
                return std::make_unique<Expr>(ExprKind::Null, t.pos);
            }
            if (t.isWord(u"CASE"))
                return caseExpr();
            if (t.isWord(u"EXISTS")) {
                next();
                auto e = std::make_unique<Expr>(ExprKind::Exists, t.pos);
                expectSymbol(u"(");
                e->query = query();
                expectSymbol(u")");
                return e;
            }
            if (t.isWord(u"CAST") && peek(1).isSymbol(u"("))
                return cast();
            if ((t.isWord(u"CONVERT") || t.isWord(u"TRY_CONVERT")) && peek(1).isSymbol(u"("))
                return convert();
            if (t.isWord(u"CURRENT_TIMESTAMP")) {
                next();
                auto e = std::make_unique<Expr>(ExprKind::Function, t.pos);
                // CURRENT_TIMESTAMP becomes a GETDATE function node with no arguments.
                e->text = QStringLiteral("GETDATE");
                return e;
            }
            // LEFT( and RIGHT( are the string functions, not joins.
            if ((t.isWord(u"LEFT") || t.isWord(u"RIGHT")) && peek(1).isSymbol(u"("))
                return function();
            // This runs after the keyword checks above, so reserved words that start expressions
            // are handled first and the rest are syntax errors.
            if (isReserved(t))
                fail(t);
        }
        // Only a bare word before '(' is a function call; a quoted name falls through to a column
        // reference.
        if (peek(1).isSymbol(u"(") && t.kind == TokenKind::Word)
            return function();
        return columnRef();
    }

    // [[db.]qualifier.]name or qualifier.*; only the last two parts are kept.
    ExprPtr columnRef() {
        const Pos pos = peek().pos;
        QString last = name();
        QString before;
        int parts = 1;
        while (peek().isSymbol(u".")) {
            next();
            if (peek().isSymbol(u"*")) {
                next();
                auto e = std::make_unique<Expr>(ExprKind::Star, pos);
                e->qualifier = std::move(last);
                return e;
            }
            // For example, "db.t.c" gives text c, qualifier t and three parts; "t.*" gives a
            // qualified Star.
            before = std::exchange(last, name());
            ++parts;
        }
        if (parts > 3)
            unsupported(QStringLiteral("four-part column name"), pos);
        auto e = std::make_unique<Expr>(ExprKind::Column, pos);
        e->text = std::move(last);
        e->qualifier = std::move(before);
        return e;
    }

    ExprPtr function() {
        const Token& t = next();
        auto e = std::make_unique<Expr>(ExprKind::Function, t.pos);
        e->text = upperText(t);
        expectSymbol(u"(");
        // Empty parentheses, as in GETDATE(), produce a function node with no arguments.
        if (acceptSymbol(u")"))
            return overGuard(std::move(e));
        if (acceptWord(u"DISTINCT"))
            e->distinct = true;
        else
            acceptWord(u"ALL");
        // The star form is taken only when ')' follows directly, as in COUNT(*). Otherwise '*'
        // parses as an expression.
        if (peek().isSymbol(u"*") && peek(1).isSymbol(u")")) {
            next();
            e->star = true;
        } else {
            // DATEDIFF(minute, ..) and DATEADD take a date part as a bare word.
            do
                e->args.push_back(expr());
            while (acceptSymbol(u","));
        }
        expectSymbol(u")");
        return overGuard(std::move(e));
    }

    ExprPtr overGuard(ExprPtr e) {
        // OVER and WITHIN GROUP are checked right after the closing parenthesis, for empty
        // argument lists too.
        if (peek().isWord(u"OVER"))
            unsupported(QStringLiteral("OVER"), peek().pos);
        if (peek().isWord(u"WITHIN"))
            unsupported(QStringLiteral("WITHIN GROUP"), peek().pos);
        return e;
    }

    ExprPtr cast() {
        const Token& t = next();
        auto e = std::make_unique<Expr>(ExprKind::Cast, t.pos);
        expectSymbol(u"(");
        e->args.push_back(expr());
        expectWord(u"AS");
        // CAST(x AS type) gives a Cast node with one argument and the type.
        e->type = typeName();
        expectSymbol(u")");
        return e;
    }

    ExprPtr convert() {
        const Token& t = next();
        // TRY_CONVERT is rejected only after its word is consumed.
        if (t.isWord(u"TRY_CONVERT"))
            unsupported(QStringLiteral("TRY_CONVERT"), t.pos);
        auto e = std::make_unique<Expr>(ExprKind::Cast, t.pos);
        e->isConvert = true;
        expectSymbol(u"(");
        e->type = typeName();
        expectSymbol(u",");
        // CONVERT puts the type first, then the value and an optional style: CONVERT(varchar(10),
        // d, 120) gives args [d, 120].
        e->args.push_back(expr());
        if (acceptSymbol(u","))
            e->args.push_back(expr());
        expectSymbol(u")");
        return e;
    }

    ExprPtr caseExpr() {
        auto e = std::make_unique<Expr>(ExprKind::Case, next().pos);
        // args hold the optional operand first, then WHEN/THEN pairs, then the ELSE value last.
        // "CASE x WHEN 1 THEN 'a' ELSE 'b' END" gives [x, 1, 'a', 'b'] with hasOperand and hasElse
        // set.
        if (!peek().isWord(u"WHEN")) {
            e->hasOperand = true;
            e->args.push_back(expr());
        }
        // At least one WHEN is required.
        if (!peek().isWord(u"WHEN"))
            fail(peek());
        while (acceptWord(u"WHEN")) {
            e->args.push_back(expr());
            expectWord(u"THEN");
            e->args.push_back(expr());
        }
        if (acceptWord(u"ELSE")) {
            e->hasElse = true;
            e->args.push_back(expr());
        }
        expectWord(u"END");
        return e;
    }

    const Token* m_tokens;
    size_t m_last; // the End token
    // The string literals before the current token: the ordinal of a literal, which literal
    // templates refer to, is their count when it is read.
    int m_stringsPassed = 0;
    // Index of the current token; it never exceeds m_last.
    size_t m_i = 0;
    // The current count of Depth guards that are alive.
    int m_depth = 0;
};

} // namespace

Batch Parser::parse(const QString& text) {
    // The token vector is local but outlives the parser object used on the next line.
    const std::vector<Token> tokens = Lexer::tokenize(text);
    return ParserImpl(tokens).batch();
}

Batch Parser::parse(const std::vector<Token>& tokens) {
    // The caller's tokens must end with an End token, as the last one is treated as End.
    return ParserImpl(tokens).batch();
}

} // namespace tsql
