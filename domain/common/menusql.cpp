/*
 * Builds the rights lookups: the latest menu version, and a screen's four rights digits
 * concatenated into one text for a version prefix.
 */
#include "domain/common/menusql.h"

#include "core/sqltext.h"

QString MenuSql::version() {
    return SqlText().line("SELECT ISNULL(MAX(LEFT(form_code,5)), '00000') FROM B_MENU").joined();
}

QString MenuSql::authority(const QString& screenName, const QString& prefix,
                           const QString& userId) {
    SqlText s;
    s.lines({"Select",
             "    CAST(authority_s as varchar)+CAST(authority_i as varchar "
             ")+CAST(authority_u as varchar)+CAST(authority_d as varchar)",
             "From", "    B_Authority", "Where"})
        .quoted("    form_name='", screenName)
        .line("AND")
        .quoted("    form_code LIKE '", prefix, "%'");
    // Only the user ID is uppercased before the comparison. The master code leaves out the
    // employee filter, so it may get one row per holder.
    if (userId.toUpper() != masterCode())
        s.line("AND").quoted("    employee_no='", userId);
    return s.text();
}
