// The small hash table of words that the lexer and the function table use, and the lexer's
// shared texts of common words: a word keeps the spelling it was written in.
#include "core/tsql/lexer.h"
#include "core/tsql/wordtable.h"
#include "tests/core/tsql/tsqldb.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TsqlWordTable, FindsEveryWordWithItsFirstValueAndNoOther) {
    // As many words as the capacity asked for, so that some share a first slot.
    tsql::WordTable<int> table(300);
    QStringList words;
    for (int i = 0; i < 300; ++i)
        words << QStringLiteral("W%1").arg(i * 7919);
    for (int i = 0; i < words.size(); ++i)
        table.insert(words[i], i);
    table.insert(words[5], 999); // a second insert keeps the first value
    for (int i = 0; i < words.size(); ++i) {
        const int* v = table.find(words[i]);
        ASSERT_NE(v, nullptr) << words[i].toStdString();
        EXPECT_EQ(*v, i);
    }
    for (const char* absent : {"", "W", "w0", "W00", "W7919 ", "X0"})
        EXPECT_EQ(table.find(QString::fromLatin1(absent)), nullptr) << absent;
}

TEST(TsqlWordTable, SharedWordsKeepTheSpellingTheyWereWrittenIn) {
    QStringList texts;
    for (const tsql::Token& t : tsql::Lexer::tokenize(
             QStringLiteral("select Select SELECT sElEcT year Year YEAR yEaR [Year]")))
        texts << t.text;
    EXPECT_EQ(texts.join(QLatin1Char(' ')),
              QStringLiteral("select Select SELECT sElEcT year Year YEAR yEaR Year "));

    // Result columns are named as the statement writes them.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TsqlDb db(dir.filePath(QStringLiteral("w.sqlite")));
    EXPECT_EQ(db.columns(QStringLiteral("select 1 as year, 2 As Year, 3 AS YEAR, 4 aS yEaR")),
              (QStringList{QStringLiteral("year"), QStringLiteral("Year"), QStringLiteral("YEAR"),
                           QStringLiteral("yEaR")}));
}

} // namespace
