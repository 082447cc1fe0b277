// The corpus statements of the common builders.
#include "tests/core/tsql/corpusgen/corpusentries.h"

#include "core/startup/startupsequence.h"
#include "domain/common/menusql.h"

// The two menu_rights entries differ only in the user code, the fixed E01 or masterCode()
// lower-cased, so the statement is checked for both codes.
QList<CorpusEntry> commonEntries() {
    return {
        {"menu_rights",
         [] {
             return MenuSql::authority(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       QStringLiteral("E01"));
         }},
        {"menu_rights_master",
         [] {
             // Lower-cased before the call, so the corpus checks the statement built with the code
             // in that case.
             return MenuSql::authority(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       masterCode().toLower());
         }},
        {"menu_version", [] { return MenuSql::version(); }},
        {"startup_clock", [] { return StartupSequence::clockStatement(); }},
    };
}
