// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/geometry.h"
#include "ui/layout_metrics.h"

// Where the about and game-over screens put the makers' lines: the version, the description and the
// rights notice one under the other (on the about screen the licence under them), and the buttons in a row at
// the bottom right. The screen is wide enough
// that each line of the description wraps nowhere, in the default font and one size larger, so that the
// labels can be as short as their text and leave no gap.
namespace credits_layout {

using namespace ui::metrics;

inline constexpr int kWidth = 560;
inline constexpr int kTextW = kWidth - 2 * kMargin;
inline constexpr ui::Rect kVersion{kMargin, kMargin, kTextW, 18};
inline constexpr ui::Rect kDescription{kMargin, kVersion.y + kVersion.h + kSpacing, kTextW, 50};
inline constexpr ui::Rect kDisclaimer{kMargin, kDescription.y + kDescription.h + kSpacing, kTextW, 34};
inline constexpr ui::Rect kLicence{kMargin, kDisclaimer.y + kDisclaimer.h + kSpacing, kTextW, 34};
inline constexpr int kButtonsTop = kDisclaimer.y + kDisclaimer.h + 2 * kSpacing;
inline constexpr int kAboutButtonsTop = kLicence.y + kLicence.h + 2 * kSpacing;
inline constexpr ui::Size kSize{kWidth, kButtonsTop + kButtonHeight + kMargin};
inline constexpr ui::Size kAboutSize{kWidth, kAboutButtonsTop + kButtonHeight + kMargin};

// The place of button `index` of `count` buttons `width` wide in the row at `top`, counted from the left.
constexpr ui::Rect button(int index, int count, int width, int top = kButtonsTop) {
    const int row_left = kWidth - kMargin - count * width - (count - 1) * kSpacing;
    return {row_left + index * (width + kSpacing), top, width, kButtonHeight};
}

}  // namespace credits_layout
