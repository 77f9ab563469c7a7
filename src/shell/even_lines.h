// Labels whose lines stand a fixed distance apart. The character panel and the
// "+" column beside it share 20-pixel lines, so each "+" stands level with the
// skill it raises and the y of a double-click names the line.
#pragma once

class QLabel;

namespace tolvarn {

// From now on the label draws its plain text itself: line i at i × the pitch
// from the top (closer together only when the lines would not fit otherwise),
// never wrapped, a line too wide for the label cut short with "…".
void DrawEvenLines(QLabel* label, int line_height);
// The distance between the lines: line_height at the design's text, grown
// with the text around the label (the same for labels side by side).
int EvenLinePitch(const QLabel* label, int line_height);

}  // namespace tolvarn
