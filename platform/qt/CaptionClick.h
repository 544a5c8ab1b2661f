// A caption that stands beside a check box and answers a click as the box
// does: the box toggles and raises its own clicked signal.
#pragma once

class QAbstractButton;
class QLabel;

// From now on a left click on Caption (pressed and released on it) clicks
// Box; the caption's other events stay its own.
void LetCaptionClick(QLabel* Caption, QAbstractButton* Box);
