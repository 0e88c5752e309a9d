// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QWidget;

// The faults a player sees at a glance on a shown screen: a text that is cut (not elided) by its control,
// two controls over each other, a control that leaves its window or frame or comes closer than the margin
// to its window's edge, a figure that is not right-aligned. A control placed on a picture
// (a button on the wheel's hub) is meant to be there.
std::vector<std::string> layout_faults(QWidget& window);
