// Which tables a batch reads and changes: aliases resolved, subqueries and both branches of an
// IF walked, names inside OBJECT_ID not taken for uses.
#include "core/tsql/tableuse.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A set has no order; sorting and joining with commas gives a text that compares the same each
// run, and an empty set gives "".
QString sorted(const QSet<QString>& names) {
    QStringList l(names.begin(), names.end());
    std::sort(l.begin(), l.end());
    return l.join(QLatin1Char(','));
}

// Names come back in upper case (t2 as T2) and aliases (a, b, P_SM, d) as the tables they stand
// for; an UPDATE's FROM counts its target as read as well as updated, and a DELETE with no WHERE
// reads nothing.
TEST(TableUse, NamesEveryTableByWhatTheBatchDoesWithIt) {
    const struct {
        const char* batch;
        const char* read;
        const char* inserted;
        const char* updated;
        const char* deleted;
    } cases[] = {
        {"SELECT a.x FROM T1 a JOIN t2 b ON a.k = b.k WHERE EXISTS (SELECT * FROM T3)", "T1,T2,T3",
         "", "", ""},
        {"UPDATE P_SM SET qty = 1 FROM P_SANGSAN_MASTER P_SM JOIN B_X X ON X.k = P_SM.k",
         "B_X,P_SANGSAN_MASTER", "", "P_SANGSAN_MASTER", ""},
        // A condition reads the changed table too.
        {"DELETE FROM P_BADQTY WHERE idx = 1", "P_BADQTY", "", "", "P_BADQTY"},
        {"DELETE P_BADQTY", "", "", "", "P_BADQTY"},
        {"INSERT INTO S_LOT (a) SELECT a FROM (SELECT a FROM M_LOT) d", "M_LOT", "S_LOT", "", ""},
        {"IF OBJECT_ID(N'TEMPDB..##TEMP_X', N'U') IS NULL SELECT 1 FROM A ELSE "
         "BEGIN INSERT INTO B (x) VALUES ((SELECT MAX(x) FROM C)) END",
         "A,C", "B", "", ""},
    };
    for (const auto& c : cases) {
        // All four sets are compared for each batch, so a table missing from a use, or added to
        // the wrong one, fails the case.
        const tsql::TableUse use = tsql::tableUseOf(QString::fromUtf8(c.batch));
        EXPECT_EQ(sorted(use.read), QLatin1String(c.read)) << c.batch;
        EXPECT_EQ(sorted(use.inserted), QLatin1String(c.inserted)) << c.batch;
        EXPECT_EQ(sorted(use.updated), QLatin1String(c.updated)) << c.batch;
        EXPECT_EQ(sorted(use.deleted), QLatin1String(c.deleted)) << c.batch;
    }
}

} // namespace
