#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace zem {

// Where a window that serves the grading window goes on the screen, so that it never covers it:
// below it, to its right or to its left, in that order of preference, in the first
// room where it fits whole, or else in the largest room, sized down to that room (its contents
// scroll). `grading` is the grading window's frame, `frame` the margins a window's frame adds to
// its contents, `wanted` the size the window's contents would like; the result is the geometry
// of its contents.
QRect PlaceBeside(const QRect& screen, const QRect& grading, const QMargins& frame,
                  const QSize& wanted);

}  // namespace zem
