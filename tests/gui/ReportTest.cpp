/*
 * Tests cmdImprimir, which writes ZEM.TXT in the folder of the last chosen file and opens it with
 * the editor double. Expected builds the report's exact bytes for the worked configuration with
 * Beto added. Any change to separators, line endings or the legend therefore breaks the
 * comparison. A report that cannot be written, or an editor that fails to start, is reported in
 * one warning box.
 */
#include <QDir>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// The report is compared byte for byte. These escapes are single bytes, so the report's text
// encoding is part of what the tests fix.
const Text kHeader = "Estud.\t\tpertinencia\t\tconsistencia\t\tjustificaci\xF3n\r\n";
const Text kLegend =
    "'-': no vorgicado a\xFAn       'x': excluida       '=': no respondida      "
    "0, 1, 2, 3: vorgicaci\xF3n\r\n";

class ReportTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ConfigSpec config = WorkedConfigSpec();
        // The padding stays in the report, as Expected shows.
        config.students[4] = {"4", " Beto "};
        StartWithConfiguration(BuildConfig(config));
    }
    QString Report() const { return PathOf(QStringLiteral("ZEM.TXT")); }
    // The report with Alumno 01's single situation graded r, p, j (codes) and Beto ungraded.
    static Text Expected(char r, char p, char j) {
        // Each criterion field is the code followed by 14 x's, 15 characters in all. With code '2'
        // it is "2xxxxxxxxxxxxxx".
        const auto grades = [](char code) { return std::string(1, code) + Text(14, 'x'); };
        return kHeader + "Alumno 01\t\t" + grades(r) + "\t\t" + grades(p) + "\t\t" + grades(j) +
               "\r\n" + " Beto \t\t-xxxxxxxxxxxxxx\t\t-xxxxxxxxxxxxxx\t\t-xxxxxxxxxxxxxx\r\n" +
               "\r\n\r\n" + kLegend;
    }
};

TEST_F(ReportTest, ImprimeWritesZemTxtBesideTheChosenFileAndOpensIt) {
    // Option 5 on P appears as '=' in the report.
    GradeCell(2, 5, 0);
    Click("cmdImprimir");
    EXPECT_EQ(ReadBytes(Report()), Expected('2', '=', '0'));
    EXPECT_EQ(doubles_.editor.opened, QStringList{Report()});
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(ReportTest, ASecondReportReplacesTheFirstAndOpensAnotherEditor) {
    // The first report is written before any grade. The second must overwrite it completely and
    // open a second editor.
    Click("cmdImprimir");
    GradeCell(1, 1, 1);
    Click("cmdImprimir");
    EXPECT_EQ(ReadBytes(Report()), Expected('1', '1', '1'));
    EXPECT_EQ(doubles_.editor.opened.size(), 2);
}

TEST_F(ReportTest, TheReportFollowsTheFolderOfTheFileChosenLast) {
    QDir(PathOf(QString())).mkdir(QStringLiteral("otra"));
    // IDYES answers the incomplete-sheet question, since nothing is graded yet.
    Answer(IDYES);
    Choose(PathOf(QStringLiteral("otra/curso.zem")));
    Click("cmdGrabar");
    Click("cmdImprimir");
    EXPECT_EQ(doubles_.editor.opened, QStringList{PathOf(QStringLiteral("otra/ZEM.TXT"))});
    EXPECT_FALSE(ReadBytes(PathOf(QStringLiteral("otra/ZEM.TXT"))).empty());
}

TEST_F(ReportTest, AnEditorThatCannotStartIsReportedAndTheReportStays) {
    // The editor double refuses to start, yet the report file must stay written.
    doubles_.editor.starts = false;
    Answer(IDOK);
    Click("cmdImprimir");
    EXPECT_FALSE(ReadBytes(Report()).empty());
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].contains(QDir::toNativeSeparators(Report())));
    EXPECT_TRUE(BoxTexts()[0].contains(QStringLiteral("no se pudo abrir un editor")));
}

// The desktop's opener can give up after it started (a terminal editor with no terminal): that
// is reported too, with the report's full path.
TEST_F(ReportTest, AnOpenerThatGivesUpLaterIsReported) {
    Click("cmdImprimir");
    EXPECT_TRUE(BoxTexts().isEmpty());
    ASSERT_EQ(doubles_.editor.give_up.size(), 1u);
    Answer(IDOK);
    // The opener's later failure arrives through this stored callback, so the box appears only
    // once it runs.
    doubles_.editor.give_up[0]();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].contains(QDir::toNativeSeparators(Report())));
    EXPECT_TRUE(BoxTexts()[0].contains(QStringLiteral("no se pudo abrir un editor")));
}

TEST_F(ReportTest, AReportThatCannotBeWrittenIsReportedAndNoEditorStarts) {
    QDir(PathOf(QString())).mkdir(QStringLiteral("ZEM.TXT"));  // a folder in the report's place
    Answer(IDOK);
    Click("cmdImprimir");
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("No se pudo escribir el informe")));
    EXPECT_TRUE(doubles_.editor.opened.isEmpty());
}

}  // namespace
}  // namespace zem::test
