#pragma once

#include "domain/common/historyscreen.h"

class HistoryFrame;

// The three history screens, each created on first use and kept loaded.
namespace HistoryScreens {
// Shows the screen on top and reloads it with all processes (its btnFind_Click).
HistoryFrame* open(HistoryScreen screen);
} // namespace HistoryScreens
