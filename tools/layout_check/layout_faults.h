#pragma once

#include <string>
#include <vector>

class QWidget;

// The faults a player sees at a glance on a shown screen: a text that does not fit its control, two
// controls over each other, a control that leaves its window or frame. A control placed on a picture
// (a button on the wheel's hub) is meant to be there.
std::vector<std::string> layout_faults(QWidget& window);
