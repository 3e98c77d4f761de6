#include "app/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace zem {

namespace {

// The rooms around the grading window, in the order they are preferred: below it, where the eye
// goes from its criteria, then beside it.
std::array<QRect, 3> Rooms(const QRect& screen, const QRect& grading) {
    return {{
        QRect(QPoint(screen.left(), grading.bottom() + 1), screen.bottomRight()),
        QRect(QPoint(grading.right() + 1, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(grading.left() - 1, screen.bottom())),
    }};
}

int Area(const QRect& room) {
    return room.isValid() ? room.width() * room.height() : 0;
}

// Within its room, the window keeps as close to the grading window's own corner as it can.
QPoint Corner(const QRect& room, const QRect& grading, const QSize& size) {
    const int x = std::clamp(grading.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(grading.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

QRect PlaceBeside(const QRect& screen, const QRect& grading, const QMargins& frame,
                  const QSize& wanted) {
    const QSize whole = wanted.grownBy(frame);
    const std::array<QRect, 3> rooms = Rooms(screen, grading.intersected(screen));
    const auto fits = [&](const QRect& room) {
        return room.width() >= whole.width() && room.height() >= whole.height();
    };
    auto room = std::find_if(rooms.begin(), rooms.end(), fits);
    if (room == rooms.end()) {
        room = std::max_element(rooms.begin(), rooms.end(),
                                [](const QRect& a, const QRect& b) { return Area(a) < Area(b); });
    }
    const QSize size = whole.boundedTo(room->size());
    const QRect placed(Corner(*room, grading, size), size);
    return placed.marginsRemoved(frame);
}

}  // namespace zem
