#include <gtest/gtest.h>

#include "app/WindowPlacement.h"
#include "support/QtPrinters.h"

namespace zem {
namespace {

// The grading window's frame where a desktop may put it, on the screens graders have.
struct Screen {
    const char* name;
    QRect available;
    QRect grading;
};

const QMargins kFrame(1, 24, 1, 1);

TEST(WindowPlacement, NeverCoversTheGradingWindowAndStaysOnTheScreen) {
    const std::vector<Screen> screens = {
        {"1366 x 768, centred", {0, 0, 1366, 738}, {283, 254, 800, 244}},
        {"1280 x 800, centred", {0, 0, 1280, 770}, {240, 263, 800, 244}},
        {"1280 x 800, at the top left", {0, 0, 1280, 770}, {0, 0, 800, 244}},
        {"1024 x 768, at the bottom", {0, 0, 1024, 738}, {100, 494, 800, 244}},
        {"800 x 600, filled across", {0, 0, 800, 570}, {0, 163, 800, 244}},
        {"a second screen to the right", {1366, 0, 1920, 1050}, {1500, 100, 800, 244}},
    };
    const std::vector<QSize> wanted = {
        {520, 420},   // the keys
        {1200, 700},  // the planilla of a 60 x 15 exam
        {480, 260},   // the planilla of a small exam
    };
    for (const Screen& screen : screens) {
        for (const QSize& size : wanted) {
            const QRect placed = PlaceBeside(screen.available, screen.grading, kFrame, size);
            const QRect whole = placed.marginsAdded(kFrame);
            EXPECT_FALSE(whole.intersects(screen.grading)) << screen.name << " " << size.width();
            EXPECT_TRUE(screen.available.contains(whole)) << screen.name << " " << size.width();
            EXPECT_LE(placed.width(), size.width()) << screen.name;
            EXPECT_LE(placed.height(), size.height()) << screen.name;
            EXPECT_GT(placed.height(), 100) << screen.name << " " << size.width();
        }
    }
}

// Below the grading window first, at its left edge, when the window fits there whole; else the
// largest room, and the window sized to it.
TEST(WindowPlacement, BelowWhenItFitsElseTheLargestRoom) {
    const QRect screen(0, 0, 1366, 738);
    const QRect top_left(0, 0, 800, 244);
    EXPECT_EQ(PlaceBeside(screen, top_left, kFrame, {520, 420}), QRect(1, 268, 520, 420));
    // Too tall for below (494 px) and too wide for the right (566 px): the larger room, below.
    EXPECT_EQ(PlaceBeside(screen, top_left, kFrame, {1200, 700}), QRect(1, 268, 1200, 469));
    // Centred, it fits nowhere whole: below, the larger room, under the grading window's corner.
    const QRect centred(283, 254, 800, 244);
    EXPECT_EQ(PlaceBeside(screen, centred, kFrame, {520, 420}), QRect(284, 522, 520, 215));
    // With room to its right, a tall window goes there, level with it.
    EXPECT_EQ(PlaceBeside(QRect(0, 0, 1920, 1050), QRect(0, 300, 800, 244), kFrame, {520, 900}),
              QRect(801, 149, 520, 900));
}

}  // namespace
}  // namespace zem
