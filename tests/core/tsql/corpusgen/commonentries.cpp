// The corpus statements of the common builders.
#include "tests/core/tsql/corpusgen/corpusentries.h"

#include "core/startup/startupsequence.h"
#include "ui/common/modfnwidgets.h"

QList<CorpusEntry> commonEntries() {
    return {
        {"menu_rights",
         [] {
             return authorityStatement(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       QStringLiteral("E01"));
         }},
        {"menu_rights_master",
         [] {
             return authorityStatement(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       masterCode().toLower());
         }},
        {"startup_clock", [] { return StartupSequence::clockStatement(); }},
    };
}
