/*
 * Builds the box label's product lookup by product code; ISNULL turns a missing name or part
 * number into empty text.
 */
#include "domain/production/boxlabelsql.h"

#include "core/sqltext.h"

namespace BoxLabelSql {

QString product(const QString& productCode) {
    return SqlText()
        .lines({"SELECT  ISNULL(B_PM.product_name,''), ISNULL(B_PM.pumbun,''), "
                "ISNULL(B_PM.culha_pumbun,'')",
                "FROM B_PRODUCT_MASTER B_PM"})
        .quoted("WHERE B_PM.product_code = '", productCode)
        .text();
}

} // namespace BoxLabelSql
