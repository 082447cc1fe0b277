// The rights statements of the screens.
#include "domain/common/menusql.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

// version reads the largest five-character head of form_code in B_MENU, or 00000 when there is
// none.
TEST(MenuSql, VersionAndRightsAsSent) {
    EXPECT_EQ(MenuSql::version(),
              QStringLiteral("SELECT ISNULL(MAX(LEFT(form_code,5)), '00000') FROM B_MENU"));
    const QString rights =
        QStringLiteral("\nSelect\n    CAST(authority_s as varchar)+CAST(authority_i as varchar "
                       ")+CAST(authority_u as varchar)+CAST(authority_d as varchar)\nFrom\n    "
                       "B_Authority\nWhere\n    form_name='frm_S_o''k'\nAND\n    form_code LIKE "
                       "'00012%'");
    // The form name's and the worker's quotes are doubled, and an ordinary worker's number is
    // added as a last condition.
    EXPECT_EQ(MenuSql::authority(QStringLiteral("frm_S_o'k"), QStringLiteral("00012"),
                                 QStringLiteral("O'K")),
              rights + QStringLiteral("\nAND\n    employee_no='O''K'"));
    // The master code, in any case, reads the screen's rights of every worker.
    for (const QString& master : {masterCode(), masterCode().toLower()})
        EXPECT_EQ(MenuSql::authority(QStringLiteral("frm_S_o'k"), QStringLiteral("00012"), master),
                  rights)
            << master.toStdString();
}
