// The window's texts are in a sans-serif face wherever the system has one, and its fixed
// captions show whole in whatever face that is: a caption cut short or elided ("con...ura")
// hides what its control does.
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "app/SansFamilies.h"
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

// The Windows list with the faces that exist given, as a Windows or a wine would have them.
TEST(SansFamilies, OnWindowsTheListEndsInAFaceThatExists) {
    const QStringList named = {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"};
    const std::vector<std::pair<QStringList, QStringList>> cases = {
        {{"Tahoma", "Segoe UI"}, named},
        {{"microsoft sans serif", "Arial"}, named},
        {{"Segoe UI", "Arial", "DejaVu Sans"}, named + QStringList{"Segoe UI"}},
        {{"Arial", "Verdana"}, named + QStringList{"Arial"}},
        {{"DejaVu Serif", "DejaVu Sans"}, named + QStringList{"DejaVu Sans"}},  // wine on Debian
        {{"Times New Roman"}, named},  // no sans-serif face at all: nothing better to ask for
    };
    for (const auto& [existing, families] : cases) {
        const FamilyExists exists = [&](const QString& family) {
            return existing.contains(family, Qt::CaseInsensitive);
        };
        EXPECT_EQ(WindowsSansFamilies(exists), families) << existing.join(", ").toStdString();
    }
}

#ifdef Q_OS_WIN
TEST(SansFamilies, AFamilyOfTheListExistsHere) {
    const QStringList families = SansFamilies();
    EXPECT_TRUE(std::any_of(families.begin(), families.end(), FamilyExistsHere))
        << families.join(", ").toStdString();
}
#endif

// What a text that asks for a serif face gets here; the window's texts must not get it.
TEST_F(CaptionsTest, NoTextOfTheWindowIsInTheSerifFace) {
    QFont serif;
    serif.setFamilies({QStringLiteral("Serif"), QStringLiteral("Times New Roman")});
    serif.setStyleHint(QFont::Serif);
    const QString serif_face = QFontInfo(serif).family();
    if (SansFamilies().contains(serif_face, Qt::CaseInsensitive)) {
        GTEST_SKIP() << "a serif text gets " << serif_face.toStdString()
                     << ", one of the window's own faces: there is no serif face to tell apart";
    }
    std::vector<const QWidget*> controls = {window_.get()};
    for (const QWidget* control : window_->findChildren<QWidget*>()) {
        controls.push_back(control);
    }
    for (const QWidget* control : controls) {
        EXPECT_NE(QFontInfo(control->font()).family(), serif_face)
            << control->objectName().toStdString();
    }
}

}  // namespace
}  // namespace zem::test
