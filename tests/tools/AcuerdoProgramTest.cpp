/*
 * Runs the separate agreement program through RunAcuerdo on temporary folders of grades files and
 * checks its exact output, error text and exit status. Each test gets its own QTemporaryDir from
 * the fixture and writes into it either the hand-laid worked grades file or files built with
 * BuildGradesText from the worked sheet with a changed header or grades. kBom, kFieldNames and
 * kExam12 together form the CSV the program must write for exam "12" read by its two correctors.
 * The tests cover file selection, the output file, ordering by exam, files left out, students who
 * differ between files, bad command lines and the help text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "AcuerdoRunner.h"
#include "files/GradesFile.h"
#include "support/Fixtures.h"

namespace zem {
namespace {

using test::RunAcuerdo;

// The worked example's exam "12" as the first corrector saved it, and as a second corrector who
// gave Alumno Uno a 2 instead of a 3 in R of situation A.
GradeSheet SecondCorrector(GradeSheet sheet) {
    // Only the R string of row 1 changes, its first code going from 3 to 2, so the pair differs
    // only in R of situation number 0.
    sheet.strCorrNo = "2";
    sheet.tblEstudiantes[1][kColumnR] = "21xxxxxxxxxxxxx";
    return sheet;
}

// Worked by hand: R of situation A is the pair 3-2 and NR from both; over the exam R is 3-2
// 1-1 1-1 (κ = 1 − 3/5, linear 1 − 3/7, quadratic 1 − 3/11, d = 1/3, SMD² = 2·2/(3·10)), and
// R, P and J together are eight pairs of which one differs by a point (κ = 1 − 8/48, linear
// 1 − 8/76, quadratic 1 − 8/144, d = 1/8, SMD² = 14/(8·143)).
const char kBom[] = "\xEF\xBB\xBF";
// Fields are separated by semicolons and lines end in CR LF; the byte order mark comes before this
// header line.
const char kFieldNames[] =
    "zem;situacion;criterio;pares;acuerdo_exacto;acuerdo_adyacente;kappa;kappa_lineal;"
    "kappa_cuadratico;diferencia_media;dme;nr_ambos;nr_uno\r\n";
// Numbers use a decimal comma. Situation numbers 0 and 1 (A and B) are printed as 1 and 2, each
// with R, P and J lines, then come the R, P, J and RPJ totals: ten lines per exam. The 3-2 pair
// gives 0,0 exact but 100,0 adjacent agreement, since the codes differ by one point.
const char kExam12[] =
    "12;1;R;1;0,0;100,0;0,0000;0,0000;0,0000;1,0000;;1;0\r\n"
    "12;1;P;1;100,0;100,0;;;;0,0000;;1;0\r\n"
    "12;1;J;1;100,0;100,0;;;;0,0000;;1;0\r\n"
    "12;2;R;2;100,0;100,0;;;;0,0000;;0;0\r\n"
    "12;2;P;2;100,0;100,0;1,0000;1,0000;1,0000;0,0000;0,0000;0;0\r\n"
    "12;2;J;1;100,0;100,0;;;;0,0000;;0;0\r\n"
    "12;total;R;3;66,7;100,0;0,4000;0,5714;0,7273;0,3333;0,3651;1;0\r\n"
    "12;total;P;3;100,0;100,0;1,0000;1,0000;1,0000;0,0000;0,0000;1;0\r\n"
    "12;total;J;2;100,0;100,0;1,0000;1,0000;1,0000;0,0000;0,0000;1;0\r\n"
    "12;total;RPJ;8;87,5;100,0;0,8333;0,8947;0,9444;0,1250;0,1106;3;0\r\n";

// The bytes expected on standard output or in the -o file: the byte order mark, the header line,
// then the given lines.
QByteArray Expected(const char* lines) {
    return QByteArray(kBom) + kFieldNames + lines;
}

class AcuerdoProgram : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef _WIN32
        // On Windows a missing program skips the test instead of failing it.
        if (!QFileInfo::exists(test::AcuerdoProgram())) {
            GTEST_SKIP() << "vorgicaciones-acuerdo.exe is not laid out beside the tests";
        }
#endif
        ASSERT_TRUE(folder_.isValid());
    }

    QString Path(const QString& relative) const {
        return folder_.filePath(relative);
    }
    QString Folder() const {
        return folder_.path();
    }

    void Write(const QString& relative, const Text& bytes) const {
        const QString path = Path(relative);
        // Any folders in a relative path such as "segundo/dos.Z--" are created first, and the
        // write must take every byte, so a test never runs on a partial file.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    // The worked example's grades file with its header changed.
    void WriteGrades(const QString& relative, const Text& zem, const Text& corrector,
                     const std::function<void(GradeSheet&)>& change = {}) const {
        GradeSheet sheet = test::WorkedGradesSheet();
        sheet.strIdZEM = zem;
        sheet.strCorrNo = corrector;
        if (change) {
            change(sheet);
        }
        // The CR LF after the built text makes the file end the way the hand-laid worked grades
        // file does.
        Write(relative, BuildGradesText(sheet, test::WorkedGradesIndex()) + "\r\n");
    }

    void WriteGoodPair(const QString& first, const QString& second) const {
        // The first file is the hand-laid bytes and the second is built by BuildGradesText, so one
        // pair covers both sources.
        Write(first, test::WorkedGradesFile());
        Write(second, BuildGradesText(SecondCorrector(test::WorkedGradesSheet()),
                                      test::WorkedGradesIndex()) +
                          "\r\n");
    }

    QStringList Listing() const {
        QStringList files;
        // Every file and folder below the temporary folder is listed, hidden ones included, and
        // the list is sorted so two listings compare equal whatever order the iterator gives.
        QDirIterator it(Folder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
        files.sort();
        return files;
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(AcuerdoProgram, AGoodPairGivesItsLinesAfterTheHeader) {
    // The second file in a folder below, its extension in capitals; other files are not read.
    WriteGoodPair("uno.zem", "segundo/dos.Z--");
    Write("examen.cfg", "no es un archivo de notas");
    Write("uno.zem.bak", "tampoco");

    const test::AcuerdoRun run = RunAcuerdo({Folder()});
    // Exam 12's lines alone, with nothing on standard error, show that the .cfg and .bak files
    // were passed over silently.
    EXPECT_EQ(run.out, Expected(kExam12));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_code, 0);
}

TEST_F(AcuerdoProgram, TheOutputFileGetsTheSameBytesAndNothingIsWrittenBesideTheInputs) {
    WriteGoodPair("a/uno.zem", "a/dos.zem");
    const QStringList before = Listing();
    QTemporaryDir elsewhere;
    const QString output = elsewhere.filePath("acuerdo.csv");

    const test::AcuerdoRun run = RunAcuerdo({"-o", output, Folder()});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Expected(kExam12));
    // An unchanged listing shows that no temporary or backup file was left beside the inputs; the
    // output folder, hidden files included, holds only acuerdo.csv.
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"acuerdo.csv"});
}

TEST_F(AcuerdoProgram, PairsComeInTheOrderOfTheirExamIds) {
    // Folders and file names would put exam B first, but the output must list exam A before B.
    WriteGrades("a/b1.zem", "B", "1");
    WriteGrades("a/b2.zem", "B", "2");
    WriteGrades("z/a2.zem", "A", "2");
    WriteGrades("z/a1.zem", "A", "1");

    const test::AcuerdoRun run = RunAcuerdo({Folder()});
    EXPECT_EQ(run.exit_code, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 1 + 10 + 10 + 1);  // the header, two exams, the empty end
    EXPECT_TRUE(lines[1].startsWith("A;1;R;"));
    EXPECT_TRUE(lines[10].startsWith("A;total;RPJ;"));
    EXPECT_TRUE(lines[11].startsWith("B;1;R;"));
}

TEST_F(AcuerdoProgram, FilesLeftOutAreReportedWithTheirReasonAndTheRestIsWritten) {
    WriteGoodPair("12/uno.zem", "12/dos.zem");
    const Text worked = test::WorkedGradesFile();
    // The first 100 bytes of the worked file, so the reader runs out of text at position 100.
    Write("roto.zem", worked.substr(0, 100));
    WriteGrades("solo/uno.zem", "13", "1");
    // Exam 14 has two corrector-1 files and both are reported; only the part of the message before
    // the other file's path is checked.
    WriteGrades("doble/uno.zem", "14", "1");
    WriteGrades("doble/otro-uno.z--", "14", "1");
    WriteGrades("doble/dos.zem", "14", "2");
    // Corrector number 0 is refused, since only 1 and 2 form a pair.
    WriteGrades("cero.zem", "15", "0");

    const test::AcuerdoRun run = RunAcuerdo({Folder()});
    // Status 1 marks a run that left files out but still wrote the good pair's lines.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, Expected(kExam12));
    const QString err = QString::fromUtf8(run.err);
    const auto native = [&](const char* relative) {
        return QDir::toNativeSeparators(Path(relative));
    };
    const struct {
        const char* file;
        const char* reason;
    } expected[] = {
        // The reader's own account: where the text ends (cut after 100 bytes).
        {"roto.zem", "posición 100: el archivo termina"},
        {"solo/uno.zem", "ZEM «13»: no hay archivo del corrector 2"},
        {"doble/uno.zem", "ZEM «14»: también es del corrector 1 el archivo "},
        {"doble/otro-uno.z--", "ZEM «14»: también es del corrector 1 el archivo "},
        {"cero.zem", "el número de corrector es «0», no 1 ni 2"},
    };
    for (const auto& [file, reason] : expected) {
        EXPECT_TRUE(err.contains(native(file) + ": " + QString::fromUtf8(reason)))
            << file << "\n"
            << err.toStdString();
    }
    // Five newlines for the five expected reasons mean each file is reported once and nothing else
    // goes to standard error.
    EXPECT_EQ(err.count('\n'), 5) << err.toStdString();
}

TEST_F(AcuerdoProgram, StudentsOnlyOneFileListsAndRenamedRowsAreNoticedWithoutFailing) {
    Write("uno.zem", test::WorkedGradesFile());
    SheetIndex index = test::WorkedGradesIndex();
    index.students.pop_back();  // no Alumno Dos
    GradeSheet sheet = SecondCorrector(test::WorkedGradesSheet());
    sheet.tblEstudiantes[1][kName] = "Alumno Uno P\xE9rez";  // Windows-1252 in the file
    // The second file lacks row 4 and names row 1 differently. Both are reported against the first
    // file as notices, while the exit status stays 0 and the totals are still written.
    Write("dos.zem", BuildGradesText(sheet, index) + "\r\n");

    const test::AcuerdoRun run = RunAcuerdo({Folder()});
    EXPECT_EQ(run.exit_code, 0);
    const QString err = QString::fromUtf8(run.err);
    const QString first = QDir::toNativeSeparators(Path("uno.zem"));
    EXPECT_TRUE(err.contains(first + ": ZEM «12»: el estudiante «Alumno Dos» (fila 4) no está en "))
        << err.toStdString();
    EXPECT_TRUE(err.contains(first + ": ZEM «12»: la fila 1 es «Alumno Uno» aquí y «Alumno Uno "
                                     "Pérez» en "))
        << err.toStdString();
    EXPECT_TRUE(run.out.contains("12;total;RPJ;"));
}

TEST_F(AcuerdoProgram, ACommandLineThatCannotBeCarriedOutEndsWithStatusTwo) {
    WriteGoodPair("uno.zem", "dos.zem");
    const struct {
        const char* what;
        QStringList arguments;
        const char* says;
    } cases[] = {
        {"no folder", {}, "falta la carpeta"},
        {"an unknown option", {"-x", Folder()}, "opción desconocida: -x"},
        {"a folder that does not exist", {Path("no-hay")}, "no existe"},
        {"a file for a folder", {Path("uno.zem")}, "no es una carpeta"},
        {"-o without a name", {Folder(), "-o"}, "falta el nombre del archivo después de -o"},
        {"two folders", {Folder(), Folder()}, "se lee una sola carpeta"},
        {"the output is an input", {Folder(), "-o", Path("dos.zem")}, "es uno de los archivos"},
    };
    // Each case must end with status 2, write nothing to standard output and name both the problem
    // and --help; options may come after the folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::AcuerdoRun run = RunAcuerdo(c.arguments);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("--help")) << run.err.toStdString();
    }
    // The last case names dos.zem as the output, so the file must still begin with its original
    // header bytes.
    QFile input(Path("dos.zem"));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        input.readAll().startsWith("\x04"
                                   "0608"));  // the input was not written over
}

TEST_F(AcuerdoProgram, HelpSaysWhatTheProgramDoesInSpanish) {
    const test::AcuerdoRun run = RunAcuerdo({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    // Windows ends the lines of a console program's text in CR LF.
    const QString help = QString::fromUtf8(run.out).replace("\r\n", "\n");
    EXPECT_TRUE(help.startsWith("Uso: vorgicaciones-acuerdo CARPETA [-o SALIDA.csv]\n"));
    for (const char* part : {".zem y .z--", "corrector 1 y del corrector 2", "kappa",
                             "salida de errores", "Estado de salida: 0"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
    }
    // -h must give the same text as --help.
    EXPECT_EQ(RunAcuerdo({"-h"}).out, run.out);
}

}  // namespace
}  // namespace zem
