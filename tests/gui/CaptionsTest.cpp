// The window's fixed captions show whole, whatever sans-serif face the platform gives: a caption
// cut short or elided ("con...ura") hides what its control does.
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

class CaptionsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration();
        Click("cmdVer");  // shows the criteria and their options
    }
};

// Measured as FitCaption measures them.
TEST_F(CaptionsTest, EveryFixedCaptionAndOptionFitsItsControl) {
    std::vector<QWidget*> controls = {Label("Label1"), Label("Label2"), Label("Label3")};
    for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
        controls.push_back(option);
    }
    ASSERT_EQ(controls.size(), 3u + 18u);
    for (const QWidget* control : controls) {
        EXPECT_LE(control->sizeHint().width(), control->width())
            << control->objectName().toStdString() << " in "
            << QFontInfo(control->font()).family().toStdString();
    }
}

// A tool button's caption under its picture has the button's width less its frame; a longer
// one is drawn elided.
TEST_F(CaptionsTest, EveryCommandCaptionShowsWhole) {
    const QList<QToolButton*> buttons = window_->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 8);
    for (const QToolButton* button : buttons) {
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()),
                  button->width() - 2 * frame)
            << button->objectName().toStdString() << " in "
            << QFontInfo(button->font()).family().toStdString();
    }
}

TEST_F(CaptionsTest, EveryCriterionTitleFitsItsFrame) {
    const QList<QGroupBox*> frames = window_->findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 3);
    for (const QGroupBox* frame : frames) {
        QString title = frame->title();
        title.remove(QLatin1Char('&'));  // the mnemonic's marker is not drawn
        EXPECT_LE(frame->fontMetrics().horizontalAdvance(title), frame->contentsRect().width())
            << frame->objectName().toStdString();
    }
}

}  // namespace
}  // namespace zem::test
