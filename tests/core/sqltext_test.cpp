/*
 * Checks the text SqlText builds. By default each line is preceded by a newline and joined() drops
 * the first one. quoted() doubles single quotes, and a null QVariant gives an empty value.
 * append() adds no line break. crlfEnded() instead ends each line with CR LF, so joined() equals
 * text().
 */
#include "core/sqltext.h"

#include <gtest/gtest.h>

TEST(SqlTextTest, LinesQuotedValuesAndTheFirstFeed) {
    SqlText s;
    s.lines({"SELECT a", "FROM T"})
        .quoted("WHERE b = '", QStringLiteral("O'Brien"))
        .quoted("AND c = '", QVariant(), "'")
        .append(" AND d = 1");
    EXPECT_EQ(s.text(),
              QStringLiteral("\nSELECT a\nFROM T\nWHERE b = 'O''Brien'\nAND c = '' AND d = 1"));
    EXPECT_EQ(s.joined(), s.text().mid(1));

    SqlText v;
    // values() puts each item on its own indented line and closes with ')' by default; passing
    // false leaves a trailing comma instead.
    v.line("VALUES (").values({QStringLiteral("1"), QStringLiteral("x'y")});
    EXPECT_EQ(v.text(), QStringLiteral("\nVALUES (\n    '1',\n    'x''y')"));
    SqlText open;
    open.values({QStringLiteral("1")}, false);
    EXPECT_EQ(open.text(), QStringLiteral("\n    '1',"));
    EXPECT_EQ(SqlText::quote("'", QStringLiteral("a'"), "',"), QStringLiteral("'a''',"));
    EXPECT_TRUE(SqlText().joined().isEmpty());
}

TEST(SqlTextTest, CrLfEndedLines) {
    SqlText s = SqlText::crlfEnded();
    // A line break inside a quoted value is kept as it is; only line() adds the CR LF.
    s.line("SELECT a").quoted("WHERE b = '", QStringLiteral("x'\ny")).append(" AND c = 1");
    EXPECT_EQ(s.text(), QStringLiteral("SELECT a\r\nWHERE b = 'x''\ny' AND c = 1\r\n"));
    EXPECT_EQ(s.joined(), s.text());
}
