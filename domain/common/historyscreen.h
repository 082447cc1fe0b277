#pragma once

// The history screens of the terminal (defects, downtime, results), which their statements
// and the navigation both name.
enum class HistoryScreen { Defects, Downtime, Results };
