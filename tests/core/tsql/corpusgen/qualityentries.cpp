// The corpus statements of the quality builders.
#include "tests/core/tsql/corpusgen/corpusentries.h"

QList<CorpusEntry> qualityEntries() {
    return {};
}
