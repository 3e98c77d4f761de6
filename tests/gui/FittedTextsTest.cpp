#include <QAbstractItemView>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "app/FittedTexts.h"
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// A configuration with every text as long as its field allows.
Text LongConfiguration() {
    ConfigSpec config = WorkedConfigSpec();
    config.id_zem = Text(255, 'Z');
    config.corrector = "Docente " + Text(247, 'c');
    config.id_corrector = Text(255, '7');
    config.students[0] = {"0", "Alumno " + Text(248, 'a')};
    config.students[1] = {"1", "Beto"};
    config.situations[0] = {"0", "+", Text(255, 's'), Text(255, 'q'), Text(255, 'e')};
    return BuildConfig(config);
}

class FittedTextsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(LongConfiguration());
    }
};

// A text too long for its place shows "…" where it is cut, and is whole in its tooltip.
TEST_F(FittedTextsTest, ALongTextIsCutWithASignAndWholeInItsTooltip) {
    for (const char* name : {"lblIdZEM", "lblCorrector", "lblIdCorrector"}) {
        QLabel* label = Label(name);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_TRUE(label->toolTip().startsWith(label->text().chopped(1))) << name;
        EXPECT_GT(label->toolTip().size(), 255) << name;
    }
    EXPECT_EQ(Label("lblCorrector")->toolTip(),
              QStringLiteral("Corrector: Docente ") + QString(247, QLatin1Char('c')));
    // "Corrector: …" keeps to its place, clear of "Id. Corr.: ".
    EXPECT_LE(Label("lblCorrector")->geometry().right(), Label("lblIdCorrector")->x());
    // Short texts stay as they are, with no tooltip.
    EXPECT_EQ(Label("lblfechaZEM")->text(), QStringLiteral("Fecha: 22/04/07"));
    EXPECT_TRUE(Label("lblfechaZEM")->toolTip().isEmpty());
}

TEST_F(FittedTextsTest, AListShowsItsEntryWholeInItsTooltipAndItsPopupAsWideAsItsLongest) {
    QComboBox* students = List("cmbEstudiantes");
    EXPECT_EQ(students->toolTip(), QStringLiteral("Alumno ") + QString(248, QLatin1Char('a')));
    Pick("cmbEstudiantes", 1);
    EXPECT_EQ(students->toolTip(), QStringLiteral("Beto"));
    students->showPopup();
    const int longest = students->view()->fontMetrics().horizontalAdvance(students->itemText(0));
    const int screen = students->screen()->availableGeometry().width();
    EXPECT_GE(students->view()->minimumWidth(), std::min(longest, screen - 40));
    EXPECT_LE(students->view()->minimumWidth(), screen);
    students->hidePopup();
}

TEST_F(FittedTextsTest, ThePlanillasHeadersAreCutAndWholeInTheirTooltips) {
    window_->ShowPlanilla();
    auto* table = window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
    ASSERT_NE(table, nullptr);
    EXPECT_LE(table->horizontalHeader()->sectionSize(0), 200);
    EXPECT_LE(table->verticalHeader()->width(), 260);
    const QString label = table->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_EQ(label.size(), 255 * 3 + 4);
    EXPECT_TRUE(table->window()->width() <= table->window()->screen()->availableGeometry().width());
}

// The access letter of each criterion's frame is underlined below the letters, where the line
// shows under "j" too.
TEST_F(FittedTextsTest, EachFramesAccessLetterIsUnderlinedWhereItShows) {
    Click("cmdVer");
    for (const char* name : {"fraR", "fraP", "fraJ"}) {
        auto* frame = qobject_cast<CriterionFrame*>(Frame(name));
        ASSERT_NE(frame, nullptr) << name;
        const QRect line = frame->AccessLetterUnderline();
        ASSERT_TRUE(line.isValid()) << name;
        const QImage drawn = frame->grab().toImage();
        const QColor ink = frame->palette().color(QPalette::WindowText);
        for (int x = line.left(); x <= line.right(); ++x) {
            EXPECT_EQ(QColor(drawn.pixel(x, line.top())), ink) << name << " at " << x;
        }
        // Nothing of the caption's letters below the line: it is not lost in a letter's tail.
        for (int y = line.bottom() + 1; y < line.bottom() + 3; ++y) {
            for (int x = line.left() - 2; x <= line.right() + 2; ++x) {
                EXPECT_NE(QColor(drawn.pixel(x, y)), ink) << name << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zem::test
