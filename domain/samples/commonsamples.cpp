// The sample statements of the common builders.
#include "domain/samples/samplestatements.h"

#include "core/startup/startupsequence.h"
#include "domain/common/menusql.h"

// The two rights entries differ only in the user argument: a plain employee code, and masterCode()
// lower-cased.
QList<SampleStatement> commonSamples() {
    return {
        {"menu_rights",
         [] {
             return MenuSql::authority(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       QStringLiteral("E01"));
         }},
        {"menu_rights_master",
         [] {
             return MenuSql::authority(QStringLiteral("frm_S_dayReport"), QStringLiteral("00001"),
                                       masterCode().toLower());
         }},
        {"menu_version", [] { return MenuSql::version(); }},
        {"startup_clock", [] { return StartupSequence::clockStatement(); }},
    };
}

// The concatenation order is the order of allSamples. Entry names are not checked for duplicates
// here.
QList<SampleStatement> allSamples() {
    return commonSamples() + workordersSamples() + productionSamples() + qualitySamples() +
           boardsSamples();
}
