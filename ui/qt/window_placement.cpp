// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ui::qt {

namespace {

// The space left between two windows side by side.
constexpr int kGap = 8;
// Each further screen of a cascade steps this far right and down.
constexpr int kCascadeStep = 32;

enum class Side { right, left, below };

// The corners worth trying: against the main window's edges and against the open screens' edges.
std::vector<QPoint> corners(QSize outer, const QRect& main, const std::vector<QRect>& open,
                            const QRect& room) {
    std::vector<int> xs{main.right() + 1 + kGap, main.left() - kGap - outer.width(), main.left(),
                        room.left()};
    std::vector<int> ys{main.top(), main.bottom() + 1 + kGap, room.top()};
    for (const QRect& other : open) {
        xs.push_back(other.right() + 1 + kGap);
        xs.push_back(other.left() - kGap - outer.width());
        xs.push_back(other.left());
        xs.push_back(other.left() + kCascadeStep);
        ys.push_back(other.bottom() + 1 + kGap);
        ys.push_back(other.top());
        ys.push_back(other.top() + kCascadeStep);
    }
    std::vector<QPoint> all;
    for (int x : xs) {
        for (int y : ys) all.emplace_back(x, y);
    }
    return all;
}

bool on_side(Side side, const QRect& place, const QRect& main) {
    switch (side) {
        case Side::right:
            // The whole place must lie past the main window's edge; sharing one column is not
            // enough.
            return place.left() > main.right();
        case Side::left:
            return place.right() < main.left();
        case Side::below:
            return place.top() > main.bottom();
    }
    return false;
}

// Nearest the main window first: on either side the nearest column, nearest the main window's top first;
// below it the nearest row, nearest its left edge first.
bool nearer(Side side, const QRect& main, const QPoint& a, const QPoint& b) {
    const auto off = [&main](const QPoint& at, bool column) {
        return column ? std::abs(at.y() - main.top()) : std::abs(at.x() - main.left());
    };
    switch (side) {
        case Side::right:
            return std::pair(a.x(), off(a, true)) < std::pair(b.x(), off(b, true));
        case Side::left:
            // On the left a larger x is nearer, so it is negated for the smaller pair to win.
            return std::pair(-a.x(), off(a, true)) < std::pair(-b.x(), off(b, true));
        case Side::below:
            return std::pair(a.y(), off(a, false)) < std::pair(b.y(), off(b, false));
    }
    return false;
}

bool clear_of(const QRect& place, const std::vector<QRect>& others) {
    // Only overlap counts here; the gap comes from how the corners are chosen.
    return std::none_of(others.begin(), others.end(),
                        [&](const QRect& other) { return place.intersects(other); });
}

// The places inside the free area on a side of the main window, in the order they are preferred: right,
// left, then below, each side nearest the main window first.
std::vector<QRect> places_in_order(QSize outer, const std::vector<QPoint>& candidates, const QRect& main,
                                   const QRect& room) {
    std::vector<QRect> places;
    for (Side side : {Side::right, Side::left, Side::below}) {
        std::vector<QPoint> sorted = candidates;
        std::sort(sorted.begin(), sorted.end(),
                  [side, &main](const QPoint& a, const QPoint& b) { return nearer(side, main, a, b); });
        for (const QPoint& at : sorted) {
            const QRect place(at, outer);
            if (room.contains(place) && on_side(side, place, main)) places.push_back(place);
        }
    }
    return places;
}

std::optional<QPoint> first_clear(const std::vector<QRect>& places, const std::vector<QRect>& avoid) {
    for (const QRect& place : places) {
        if (clear_of(place, avoid)) return place.topLeft();
    }
    return std::nullopt;
}

// The top of a frame, where its title bar is.
QRect title_band(const QRect& place) {
    return {place.topLeft(), QSize(place.width(), kCascadeStep)};
}

qint64 area_covered(const QRect& place, const std::vector<QRect>& others) {
    qint64 area = 0;
    for (const QRect& other : others) {
        const QRect over = place.intersected(other);
        area += static_cast<qint64>(over.width()) * over.height();
    }
    return area;
}

bool title_on_another(const QRect& place, const std::vector<QRect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const QRect& other) { return title_band(place).intersects(title_band(other)); });
}

// Where the desktop has no room for every screen clear of the others: clear of the main window, over as
// little of the open screens as may be, and never with its title bar over another's.
std::optional<QPoint> least_covering(const std::vector<QRect>& places, const std::vector<QRect>& open) {
    std::optional<QPoint> best;
    qint64 least = 0;
    for (const QRect& place : places) {
        if (title_on_another(place, open)) continue;
        const qint64 covered = area_covered(place, open);
        if (!best || covered < least) {
            best = place.topLeft();
            least = covered;
        }
    }
    return best;
}

}  // namespace

QPoint main_home(const QRect& room) {
    return room.isValid() ? room.topLeft() : QPoint();
}

QPoint place_beside_main(QSize outer, const QRect& main, const QRect& kept, const std::vector<QRect>& open,
                         const QRect& room) {
    for (const QRect& clear : {main, kept}) {
        const std::vector<QRect> places =
            places_in_order(outer, corners(outer, clear, open, room), clear, room);
        std::vector<QRect> avoid = open;
        avoid.push_back(clear);
        if (const auto at = first_clear(places, avoid)) return *at;
        if (const auto at = least_covering(places, open)) return *at;
        if (const auto at = first_clear(places, {clear})) return *at;
    }
    const int step = kCascadeStep * static_cast<int>(open.size() + 1);
    return keep_inside(main.topLeft() + QPoint(step, step), outer, room);
}

QPoint centre_over(QSize outer, const QRect& over, const QRect& room) {
    // A window larger than the one below it gets a negative shift: 400 over 300 starts 50 to the
    // left.
    const QPoint at =
        over.topLeft() + QPoint((over.width() - outer.width()) / 2, (over.height() - outer.height()) / 2);
    return keep_inside(at, outer, room);
}

QPoint keep_inside(QPoint at, QSize outer, const QRect& room) {
    if (!room.isValid()) return at;
    // In a room from 0 to 1919 a window 500 wide goes no further than 1420. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp requires; a window wider than
    // the room sits at its left edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    return at;
}

}  // namespace ui::qt
