#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/ElidedLabel.h"
#include "app/KappaBands.h"
#include "files/GradesFile.h"
#include "gui/WindowTest.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zem::test {
namespace {

// One student's answers: the codes of R, P and J in each listed situation, in the list's order
// ("213" is R 2, P 1, J 3).
struct Graded {
    std::int32_t row;
    Text name;
    std::vector<Text> answers;
};

const std::vector<IndexEntry> kThreeSituations = {{"1/a [E]", 0}, {"3/c [B]", 2}, {"6/f [C]", 5}};
const std::vector<IndexEntry> kTwoSituations = {{"1/a [E]", 0}, {"3/c [B]", 2}};

struct Corrector {
    Text name;
    Text number;
    Text zem = "A-1";
};

// A grades file of the exam, the situations a configuration leaves out excluded ("x").
Text GradesFileOf(const Corrector& corrector, const std::vector<Graded>& students,
                  const std::vector<IndexEntry>& situations) {
    GradeSheet sheet;
    sheet.strIdZEM = corrector.zem;
    sheet.strFechaZEM = "22/04/07";
    sheet.strCorrector = corrector.name;
    sheet.strIdCorrector = "17";
    sheet.strCorrNo = corrector.number;
    SheetIndex index;
    for (const Graded& student : students) {
        std::array<Text, 3> grades = {Text(15, 'x'), Text(15, 'x'), Text(15, 'x')};
        for (std::size_t s = 0; s < situations.size(); ++s) {
            for (std::size_t c = 0; c < 3; ++c) {
                grades[c][static_cast<std::size_t>(situations[s].datum)] = student.answers[s][c];
            }
        }
        sheet.tblEstudiantes[static_cast<std::size_t>(student.row)] = {student.name, grades[0],
                                                                       grades[1], grades[2]};
        index.students.push_back({student.name, student.row});
    }
    sheet.intEstudiantes = static_cast<std::int16_t>(students.size());
    index.situations = situations;
    return BuildGradesText(sheet, index) + "\r\n";
}

// The grader's file: complete, Carla's 3/c excluded.
Text MineFile(const Text& beto_in_6f = "222") {
    return GradesFileOf({"Docente 7", "1"},
                        {{0, "Ana", {"213", "332", "111"}},
                         {1, "Beto", {"111", "===", beto_in_6f}},
                         {2, "Carla", {"321", "xxx", "000"}}},
                        kThreeSituations);
}

// The other corrector's: row 2 named Karla, a student Dario the grader does not list, no 6/f,
// and Ana's J of 3/c still to grade.
Text OtherFile(const Corrector& corrector = {"Docente 8", "2"}) {
    return GradesFileOf(corrector,
                        {{0, "Ana", {"223", "13-"}},
                         {1, "Beto", {"013", "==="}},
                         {2, "Karla", {"3=1", "xxx"}},
                         {3, "Dario", {"222", "222"}}},
                        kTwoSituations);
}

QString PerCent(const char* figure) {
    return QString::fromLatin1(figure) + QChar(0x00A0) + QLatin1Char('%');
}

class ComparacionTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(IDYES, WriteFile(QStringLiteral("mio.zem"), MineFile()));
        Activate();
        other_ = WriteFile(QStringLiteral("otro.zem"), OtherFile());
    }
    void CompareWith(const QString& path) {
        Choose(path);
        QTest::keyClick(window_.get(), Qt::Key_F4);
    }
    QWidget* Comparison() const {
        return window_->findChild<QWidget*>(QStringLiteral("frmComparacion"));
    }
    template <class Widget>
    Widget* Find(const char* name) const {
        QWidget* comparison = Comparison();
        Widget* found = comparison == nullptr
                            ? nullptr
                            : comparison->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList Row(const QTableView* table, int row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            cells << table->model()->index(row, column).data().toString();
        }
        return cells;
    }
    static QStringList Rows(const QTableView* table) {
        QStringList rows;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            rows << Row(table, row).join(QLatin1Char('|'));
        }
        return rows;
    }

    QString other_;
};

// F4 asks for the other corrector's file, and shows it beside the grading window, which stays as
// it was; "recupera" afterwards still starts at the grader's own file.
TEST_F(ComparacionTest, F4OpensTheOtherFileBesideTheGradingWindow) {
    const WindowState before = State();
    CompareWith(other_);
    QApplication::processEvents();

    const scripted::ShownDialog& dialog = doubles_.dialogs.shown.back();
    EXPECT_EQ(dialog.mode, FileDialogMode::kOpen);
    EXPECT_EQ(dialog.settings.DialogTitle, QStringLiteral("Vorgicación del otro corrector"));
    EXPECT_EQ(dialog.settings.Filter,
              QStringLiteral("Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--"));
    EXPECT_TRUE(dialog.settings.Flags & cdlOFNFileMustExist);

    QWidget* comparison = Comparison();
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_FALSE(comparison->isModal());
    EXPECT_EQ(comparison->windowTitle(), QStringLiteral("Comparación con el otro corrector"));
    EXPECT_FALSE(comparison->frameGeometry().intersects(window_->frameGeometry()));
    EXPECT_EQ(QApplication::activeWindow(), window_.get());
    EXPECT_EQ(Find<ElidedLabel>("lblOtroCorrector")->WholeText(),
              QStringLiteral("Otro corrector: Docente 8, corrector 2"));
    EXPECT_EQ(Find<ElidedLabel>("lblArchivo")->WholeText(),
              QStringLiteral("Archivo: ") + QDir::toNativeSeparators(other_));
    QStringList notices;
    for (int item = 0; item < Find<QListWidget>("lstAvisos")->count(); ++item) {
        notices << Find<QListWidget>("lstAvisos")->item(item)->text();
    }
    EXPECT_EQ(
        notices,
        (QStringList{
            "El estudiante «Dario» (fila 3) sólo está en la del otro corrector: no se compara.",
            "La situación 6 («6/f [C]») sólo está en su vorgicación: no se compara.",
            "La fila 2 es «Carla» en su vorgicación y «Karla» en la del otro corrector: se "
            "compara igual."}));
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(BoxTexts().isEmpty());

    Choose({});  // cancelled
    Click("cmdRecuperar");
    EXPECT_EQ(doubles_.dialogs.shown.back().settings.FileName, PathOf(QStringLiteral("mio.zem")));
    // F4 again starts at the other file.
    Choose({});
    QTest::keyClick(window_.get(), Qt::Key_F4);
    EXPECT_EQ(doubles_.dialogs.shown.back().settings.FileName, other_);
}

// Worked by hand from the two files. Situation 1/a, pairs (this grader, the other):
//   R: Ana 2-2, Beto 1-0, Carla 3-3. Exact 2/3, within one 3/3, d = 1/3. Marginals: mine
//      (0,1,1,1) over grades 0..3, other (1,0,1,1); expected E_ij = r_i c_j / 3.
//      κ = 1 − 1/(7/3) = 4/7; linear 1 − 1/(11/3) = 8/11; quadratic 1 − 1/7 = 6/7 (high).
//      s² mine 1, other 7/3: SMD = (1/3)/√(5/3) = √(1/15) = 0,2582.
//   P: Ana 1-2, Beto 1-1, Carla 2 against "=" (NR in one). Observed 1 disagreement of a point,
//      expected Σw·E = 1 for every weighting: κ = 0 (low). d = −1/2, s² 0 and 1/2: SMD = −1.
//   J: Ana 3-3, Beto 1-3, Carla 1-1. Observed |d| 2 (unweighted 1, linear 2, quadratic 4),
//      expected 5/3, 10/3, 20/3: κ = 0,4 for all three: exactly the moderate band's lower end.
//      d = −2/3; s² 4/3 both: SMD = −(2/3)/√(4/3) = −√3/3.
// Situation 3/c: R Ana 3-1 (κ 0: expected = observed), Beto NR in both, Carla excluded; P Ana
//   3-3 alone (no kappa: one grade throughout); J Ana 2 against "-" (not graded).
// Totals of R: pairs 2-2 1-0 3-3 3-1; mine (0,1,1,2), other (1,1,1,1). κ = 1 − 2/3;
//   linear 1 − 3/5; quadratic 1 − 5/10; d = 3/4; s² 11/12 and 5/3: SMD = (3/4)/√(31/24).
// R, P and J together: ten pairs, six equal, eight within one, d = (3 − 1 − 2)/10 = 0;
//   mine (0,5,1,4), other (1,3,2,4): observed 4, 6, 10 against expected 6,7, 10,8, 19,8:
//   κ = 27/67, linear 4/9, quadratic 49/99.
TEST_F(ComparacionTest, TheFiguresOfASituationAndOfTheTotals) {
    CompareWith(other_);
    auto* table = Find<QTableView>("tblCifras");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 10);  // two situations of three criteria, four totals
    const QString none = QStringLiteral("—");
    const std::vector<std::pair<int, QStringList>> rows = {
        {0,
         {"1/a [E]", "R", "3", PerCent("66,7"), PerCent("100,0"), "0,5714", "0,7273", "0,8571",
          "0,3333", "0,2582", "0", "0", "0", "0"}},
        {1,
         {"", "P", "2", PerCent("50,0"), PerCent("100,0"), "0,0000", "0,0000", "0,0000", "-0,5000",
          "-1,0000", "0", "1", "0", "0"}},
        {2,
         {"", "J", "3", PerCent("66,7"), PerCent("66,7"), "0,4000", "0,4000", "0,4000", "-0,6667",
          "-0,5774", "0", "0", "0", "0"}},
        {3,
         {"3/c [B]", "R", "1", PerCent("0,0"), PerCent("0,0"), "0,0000", "0,0000", "0,0000",
          "2,0000", none, "1", "0", "0", "1"}},
        {4,
         {"", "P", "1", PerCent("100,0"), PerCent("100,0"), none, none, none, "0,0000", none, "1",
          "0", "0", "1"}},
        {5, {"", "J", "0", none, none, none, none, none, none, none, "1", "0", "1", "1"}},
        {6,
         {"Total", "R", "4", PerCent("50,0"), PerCent("75,0"), "0,3333", "0,4000", "0,5000",
          "0,7500", "0,6599", "1", "0", "0", "1"}},
        {9,
         {"", "RPJ", "10", PerCent("60,0"), PerCent("80,0"), "0,4030", "0,4444", "0,4949", "0,0000",
          "0,0000", "3", "1", "1", "3"}},
    };
    for (const auto& [row, cells] : rows) {
        EXPECT_EQ(Row(table, row), cells) << "row " << row;
    }
    EXPECT_EQ(table->columnSpan(0, 0), 1);
    EXPECT_EQ(table->rowSpan(0, 0), 3);
    EXPECT_EQ(table->rowSpan(6, 0), 4);
}

// Each row takes the colour of its quadratic kappa's band, which its tooltip and its accessible
// text also name; the three colours differ.
TEST_F(ComparacionTest, RowsAreColouredByTheBandOfTheirQuadraticKappa) {
    CompareWith(other_);
    auto* table = Find<QTableView>("tblCifras");
    ASSERT_NE(table, nullptr);
    const std::vector<std::tuple<int, KappaBand, const char*>> rows = {
        {0, KappaBand::kHigh, "acuerdo alto: kappa cuadrático de 0,70 o más"},
        {1, KappaBand::kLow, "acuerdo bajo: kappa cuadrático menor que 0,40"},
        {2, KappaBand::kModerate, "acuerdo moderado: kappa cuadrático de 0,40 a 0,70"},
        {4, KappaBand::kUndefined, "sin kappa"},
    };
    for (const auto& [row, band, words] : rows) {
        for (int column : {1, 7, 13}) {
            const QModelIndex cell = table->model()->index(row, column);
            EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), BandColour(band)) << row;
            EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black)) << row;
            EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(QString::fromUtf8(words)))
                << cell.data(Qt::ToolTipRole).toString().toStdString();
            EXPECT_EQ(cell.data(Qt::AccessibleTextRole), cell.data(Qt::ToolTipRole)) << row;
        }
    }
    EXPECT_EQ(table->model()->index(0, 7).data(Qt::ToolTipRole).toString(),
              QStringLiteral("1/a [E], R: kappa cuadrático 0,8571; acuerdo alto: kappa "
                             "cuadrático de 0,70 o más"));
    EXPECT_NE(BandColour(KappaBand::kLow), BandColour(KappaBand::kModerate));
    EXPECT_NE(BandColour(KappaBand::kModerate), BandColour(KappaBand::kHigh));
    EXPECT_NE(BandColour(KappaBand::kLow), BandColour(KappaBand::kHigh));
}

// Answers in which some criterion differs by at least the threshold, or "=" meets a grade; the
// rest (Ana's J of 3/c against "-", Beto's NR in both, Carla's excluded 3/c) never.
TEST_F(ComparacionTest, TheDifferencesAtEachThreshold) {
    CompareWith(other_);
    auto* threshold = Find<QSpinBox>("spnUmbral");
    auto* table = Find<QTableView>("tblDiferencias");
    ASSERT_NE(threshold, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(threshold->value(), 2);
    EXPECT_EQ(threshold->minimum(), 1);
    EXPECT_EQ(threshold->maximum(), 3);
    const QString ana_1a = QStringLiteral("Ana|1/a [E]|2 1 3|2 2 3");      // P one apart
    const QString ana_3c = QStringLiteral("Ana|3/c [B]|3 3 2|1 3 -");      // R two apart
    const QString beto_1a = QStringLiteral("Beto|1/a [E]|1 1 1|0 1 3");    // J two apart
    const QString carla_1a = QStringLiteral("Carla|1/a [E]|3 2 1|3 = 1");  // "=" against 2
    const std::vector<std::pair<int, QStringList>> cases = {
        {1, {ana_1a, ana_3c, beto_1a, carla_1a}},
        {2, {ana_3c, beto_1a, carla_1a}},
        {3, {carla_1a}},
    };
    for (const auto& [points, rows] : cases) {
        threshold->setValue(points);
        EXPECT_EQ(Rows(table), rows) << points;
        EXPECT_EQ(Find<QTabWidget>("tabComparacion")->tabText(2),
                  QStringLiteral("&Diferencias (%1)").arg(rows.size()));
    }
}

// A click on a difference shows its answer in the grading window, as the planilla does; the grader
// regrades it there, and the comparison follows.
TEST_F(ComparacionTest, AClickOnADifferenceShowsItsAnswerAndARegradeIsFollowed) {
    CompareWith(other_);
    auto* table = Find<QTableView>("tblDiferencias");
    ASSERT_NE(table, nullptr);
    Find<QTabWidget>("tabComparacion")->setCurrentIndex(2);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 0)).center());  // Beto, 1/a
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 1);
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 0);
    EXPECT_TRUE(FramesShown());
    EXPECT_EQ(State().checked, (QList<int>{1, 1, 1}));
    EXPECT_EQ(QApplication::focusWidget(), Option("optR", 1));
    EXPECT_EQ(QApplication::activeWindow(), window_.get());

    Grade("optJ", 3);  // now as the other corrector: J 3-3
    EXPECT_EQ(Rows(table), (QStringList{"Ana|3/c [B]|3 3 2|1 3 -", "Carla|1/a [E]|3 2 1|3 = 1"}));
    EXPECT_EQ(table->currentIndex().row(), 1);  // the keyboard's place stays: Carla is next
    // J of 1/a: 3-3, 3-3, 1-1.
    EXPECT_EQ(Row(Find<QTableView>("tblCifras"), 2)[3], PerCent("100,0"));
    EXPECT_TRUE(Find<QWidget>("grfDiferencias")
                    ->accessibleDescription()
                    .contains(QStringLiteral("1/a [E]: R 0,3333, P -0,5000, J 0,0000")));
    EXPECT_TRUE(session_->HasUnsavedGrades());
}

// The CSV holds exactly the coordinator's program's bytes: the BOM, the field names, a line per
// situation and criterion, the totals, CR LF after each (the figures as worked out above).
TEST_F(ComparacionTest, ExportWritesTheFiguresAsCsv) {
    CompareWith(other_);
    const QString target = PathOf(QStringLiteral("cifras.csv"));
    Choose(target);
    Find<QPushButton>("cmdExportar")->click();
    const scripted::ShownDialog& dialog = doubles_.dialogs.shown.back();
    EXPECT_EQ(dialog.mode, FileDialogMode::kSave);
    EXPECT_EQ(dialog.settings.DialogTitle, QStringLiteral("Cifras del acuerdo"));
    EXPECT_EQ(dialog.settings.Filter, QStringLiteral("Cifras del acuerdo (*.csv) | *.csv"));
    EXPECT_EQ(dialog.settings.FileName, PathOf(QStringLiteral("acuerdo.csv")));
    EXPECT_EQ(ReadBytes(target),
              "\xEF\xBB\xBF"
              "zem;situacion;criterio;pares;acuerdo_exacto;acuerdo_adyacente;kappa;kappa_lineal;"
              "kappa_cuadratico;diferencia_media;dme;nr_ambos;nr_uno\r\n"
              "A-1;1;R;3;66,7;100,0;0,5714;0,7273;0,8571;0,3333;0,2582;0;0\r\n"
              "A-1;1;P;2;50,0;100,0;0,0000;0,0000;0,0000;-0,5000;-1,0000;0;1\r\n"
              "A-1;1;J;3;66,7;66,7;0,4000;0,4000;0,4000;-0,6667;-0,5774;0;0\r\n"
              "A-1;3;R;1;0,0;0,0;0,0000;0,0000;0,0000;2,0000;;1;0\r\n"
              "A-1;3;P;1;100,0;100,0;;;;0,0000;;1;0\r\n"
              "A-1;3;J;0;;;;;;;;1;0\r\n"
              "A-1;total;R;4;50,0;75,0;0,3333;0,4000;0,5000;0,7500;0,6599;1;0\r\n"
              "A-1;total;P;3;66,7;100,0;0,5000;0,6667;0,8000;-0,3333;-0,3086;1;1\r\n"
              "A-1;total;J;3;66,7;66,7;0,4000;0,4000;0,4000;-0,6667;-0,5774;1;0\r\n"
              "A-1;total;RPJ;10;60,0;80,0;0,4030;0,4444;0,4949;0,0000;0,0000;3;1\r\n");
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(ReadBytes(other_), OtherFile());  // only read
}

TEST_F(ComparacionTest, AnExportThatCannotBeWrittenIsTold) {
    CompareWith(other_);
    const QString target = PathOf(QStringLiteral("no-hay/cifras.csv"));
    Choose(target);
    Answer(IDOK);
    Find<QPushButton>("cmdExportar")->click();
    EXPECT_EQ(BoxTexts(),
              (QStringList{QStringLiteral(
                               "No se pudieron exportar las cifras del acuerdo:\n%1\n\nNo se pudo "
                               "grabar el archivo (la carpeta no existe).")
                               .arg(QDir::toNativeSeparators(target))}));
    // The other corrector's file is never the export's target.
    Choose(other_);
    Answer(IDOK);
    Find<QPushButton>("cmdExportar")->click();
    EXPECT_TRUE(BoxTexts().last().endsWith(
        QStringLiteral("Es una de las vorgicaciones comparadas: las cifras van a otro archivo.")));
    EXPECT_EQ(ReadBytes(other_), OtherFile());
}

// A file that cannot be compared is told in Spanish, and nothing of the grader's changes.
TEST_F(ComparacionTest, AFileThatCannotBeComparedChangesNothing) {
    struct BadFile {
        const char* name;
        QString path;
        std::vector<int> answers;  // to the boxes that come
        const char* says;
    };
    QDir(PathOf({})).mkdir(QStringLiteral("carpeta.zem"));
    std::vector<BadFile> cases = {
        {"missing", PathOf(QStringLiteral("no-existe.zem")), {IDOK}, "No se pudo abrir el archivo"},
        {"folder", PathOf(QStringLiteral("carpeta.zem")), {IDOK}, "Es una carpeta, no un archivo."},
        {"another exam",
         WriteFile(QStringLiteral("otro-zem.zem"), OtherFile({"Docente 8", "2", "B-2"})),
         {IDOK},
         "Esta vorgicación es del ZEM «A-1» y la otra, del ZEM «B-2»"},
        {"same corrector",
         WriteFile(QStringLiteral("uno.zem"), OtherFile({"Docente 8", "1"})),
         {IDNO},
         "también es del corrector 1"},
        {"configuration",
         WriteFile(QStringLiteral("examen.cfg"), ThreeByThreeConfiguration()),
         {IDOK},
         "Es una configuración del ZEM (.cfg), no una vorgicación"},
    };
#ifndef _WIN32
    const QString fifo = PathOf(QStringLiteral("tuberia.zem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cases.push_back({"named pipe", fifo, {IDOK}, "No es un archivo común"});
#endif
    for (const BadFile& bad : cases) {
        const WindowState before = State();
        const std::size_t boxes = doubles_.boxes.shown.size();
        for (int answer : bad.answers) {
            Answer(answer);
        }
        CompareWith(bad.path);
        EXPECT_EQ(State(), before) << bad.name;
        EXPECT_EQ(Comparison(), nullptr) << bad.name;
        ASSERT_EQ(doubles_.boxes.shown.size(), boxes + 1) << bad.name;
        const scripted::ShownBox& box = doubles_.boxes.shown.back();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(bad.says))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(bad.path))) << bad.name;
        EXPECT_EQ(box.title, QStringLiteral("Atención!")) << bad.name;
        EXPECT_EQ(box.style, bad.answers.front() == IDNO
                                 ? MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2
                                 : MB_OK + MB_ICONWARNING)
            << bad.name;
    }
}

// The comparison comes after grading: with grades left to give, F4 asks first, and No opens
// nothing, not even the dialog.
TEST_F(ComparacionTest, IncompleteGradesAskFirst) {
    Choose(WriteFile(QStringLiteral("a-medias.z--"), MineFile("22-")));
    Click("cmdRecuperar");
    const WindowState before = State();
    const std::size_t dialogs = doubles_.dialogs.shown.size();
    Answer(IDNO);
    QTest::keyClick(window_.get(), Qt::Key_F4);
    EXPECT_EQ(BoxTexts(), (QStringList{"La vorgicación está incompleta. Compara igualmente ?"}));
    EXPECT_EQ(doubles_.boxes.shown.back().style, MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2);
    EXPECT_EQ(doubles_.dialogs.shown.size(), dialogs);
    EXPECT_EQ(Comparison(), nullptr);
    EXPECT_EQ(State(), before);

    Answer(IDYES);
    CompareWith(other_);
    ASSERT_NE(Comparison(), nullptr);
    EXPECT_TRUE(Comparison()->isVisible());
}

// F4 and its entry in the context menu act only while a sheet is listed; a reset or another
// exam closes the comparison, and another file of the same exam is compared anew.
TEST_F(ComparacionTest, TheComparisonFollowsTheGradersSheet) {
    auto* action = window_->findChild<QAction*>(QStringLiteral("actComparar"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window_->actions().contains(action));
    EXPECT_EQ(action->text(), QStringLiteral("Comparar con el otro corrector…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(action->isEnabled());

    CompareWith(other_);
    Choose(WriteFile(QStringLiteral("copia.zem"), MineFile("000")));  // the same exam
    Click("cmdRecuperar");
    EXPECT_TRUE(Comparison()->isVisible());
    EXPECT_EQ(Row(Find<QTableView>("tblCifras"), 6)[2], QStringLiteral("4"));

    Answer(IDOK);
    Click("cmdReset");
    EXPECT_FALSE(Comparison()->isVisible());
    EXPECT_EQ(Find<QTableView>("tblCifras")->model()->rowCount(), 0);
    EXPECT_FALSE(action->isEnabled());

    Choose(PathOf(QStringLiteral("mio.zem")));
    Click("cmdRecuperar");
    CompareWith(other_);
    EXPECT_TRUE(Comparison()->isVisible());
    Choose(WriteFile(
        QStringLiteral("otro-examen.zem"),
        GradesFileOf({"Docente 7", "1", "B-2"}, {{0, "Ana", {"111"}}}, {{"1/a [E]", 0}})));
    Click("cmdRecuperar");
    EXPECT_FALSE(Comparison()->isVisible());
    EXPECT_EQ(Find<QTableView>("tblDiferencias")->model()->rowCount(), 0);
}

// Long names and paths are cut with "…" at the window's width, whole in their tooltips.
TEST_F(ComparacionTest, LongTextsAreCutAndWholeInTheirTooltips) {
    const Text long_name(200, 'n');
    CompareWith(WriteFile(QStringLiteral("largo.zem"), OtherFile({long_name, "2"})));
    QWidget* comparison = Comparison();
    ASSERT_NE(comparison, nullptr);
    comparison->resize(500, comparison->height());
    QApplication::processEvents();  // some platforms resize a window by an event of their own
    auto* label = Find<ElidedLabel>("lblOtroCorrector");
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(
        label->toolTip(),
        QStringLiteral("Otro corrector: %1, corrector 2").arg(QString(200, QLatin1Char('n'))));
}

}  // namespace
}  // namespace zem::test
