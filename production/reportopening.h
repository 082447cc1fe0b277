#pragma once

struct ReportOpening;

// How the report screen opens on a job from another screen.
namespace ReportOpeningAction {
// The program's report screen shown modeless and loaded with the opening's values; an opening
// without an order line shows the screen as it is, not reloaded.
void open(const ReportOpening& opening);
} // namespace ReportOpeningAction
