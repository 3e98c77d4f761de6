/*
 * Checks how a file name a grader chooses becomes the name that is used. ConfigurationFileName
 * adds ".cfg" unless the name already ends in it. GradesFileName keeps the folder, cuts the file
 * name at its first dot, and adds ".zem" for a complete file or ".z--" otherwise. IsSameFile
 * compares the files that two paths name. On Windows the same functions are checked with
 * backslashes, drive letters and a server's share.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/FileNames.h"

namespace zem {
namespace {

// Only the last name in the path is looked at. "/d.cfg/exam" still gets ".cfg", and "exam.txt"
// keeps its own extension and gains another.
TEST(ConfigurationFileName, AppendsCfgUnlessTheNameEndsInItInAnyCase) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"/d/exam.cfg", "/d/exam.cfg"}, {"/d/EXAM.CFG", "/d/EXAM.CFG"},
        {"/d/exam.Cfg", "/d/exam.Cfg"}, {"/d/exam.txt", "/d/exam.txt.cfg"},
        {"/d/exam", "/d/exam.cfg"},     {"/d.cfg/exam", "/d.cfg/exam.cfg"},
    };
    for (const auto& [chosen, name] : cases) {
        EXPECT_EQ(ConfigurationFileName(chosen), name) << chosen.toStdString();
    }
}

TEST(GradesFileName, CutsTheFileNameAtItsFirstDotAndAppendsTheExtension) {
    struct Case {
        QString chosen;
        bool complete;
        QString name;
    };
    // Dots in folder names do not count, as "datos.2007" shows. An extension already chosen is
    // replaced whatever its case.
    const std::vector<Case> cases = {
        {"/home/a/notas/curso.final.ZEM", true, "/home/a/notas/curso.zem"},
        {"/home/a/notas/curso.final.ZEM", false, "/home/a/notas/curso.z--"},
        {"/home/a/notas/curso", true, "/home/a/notas/curso.zem"},
        {"/home/a/datos.2007/curso.zem", false, "/home/a/datos.2007/curso.z--"},
        {"/home/a/datos.2007/curso", true, "/home/a/datos.2007/curso.zem"},
        {"curso.z--", true, "curso.zem"},
        // Nothing before the first dot: no name of its own, and it would be a hidden file.
        {"/home/a/notas/.notas", true, ""},
        {"/home/a/notas/..zem", false, ""},
        {"/home/a/notas/", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GradesFileName(c.chosen, c.complete), c.name) << c.chosen.toStdString();
    }
}

TEST(IsSameFile, ComparesTheFilesNotTheSpellings) {
    QTemporaryDir dir;
    const QString curso = dir.filePath(QStringLiteral("curso.zem"));
    const QString otro = dir.filePath(QStringLiteral("otro.zem"));
    for (const QString& path : {curso, otro}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The sub folder must exist so that "sub/../curso.zem" reaches the same file through a real
    // folder.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_TRUE(IsSameFile(curso, curso));
    EXPECT_TRUE(IsSameFile(curso, dir.filePath(QStringLiteral("sub/../curso.zem"))));
    EXPECT_FALSE(IsSameFile(curso, otro));
    // Two files that do not exist are not the same file.
    EXPECT_FALSE(IsSameFile(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    // An empty path names no file, so it matches nothing.
    EXPECT_FALSE(IsSameFile(curso, QString()));
}

#ifdef _WIN32
// What a grader chooses on Windows: "\" separators (also mixed with Qt's "/"), drive letters,
// a path relative to a drive's current folder, a server's share, and names in any case.
TEST(ConfigurationFileName, WindowsPaths) {
    // "D:exam.Cfg" is relative to drive D's current folder. It is kept as chosen because it
    // already ends in the extension.
    const std::vector<std::pair<QString, QString>> cases = {
        {"C:\\EXAMENES\\EXAM.CFG", "C:\\EXAMENES\\EXAM.CFG"},
        {"C:\\examenes\\exam", "C:\\examenes\\exam.cfg"},
        {"C:\\examenes.cfg\\exam", "C:\\examenes.cfg\\exam.cfg"},
        {"D:exam.Cfg", "D:exam.Cfg"},
        {"\\\\servidor\\zem\\exam.txt", "\\\\servidor\\zem\\exam.txt.cfg"},
    };
    for (const auto& [chosen, name] : cases) {
        EXPECT_EQ(ConfigurationFileName(chosen), name) << chosen.toStdString();
    }
}

TEST(GradesFileName, WindowsPaths) {
    struct Case {
        QString chosen;
        bool complete;
        QString name;
    };
    // Both kinds of separator end a folder name, so the dots in "notas.2007" and "sub.dir" are not
    // taken as the file name's first dot.
    const std::vector<Case> cases = {
        {"C:\\Users\\ana\\notas.2007\\curso.final.ZEM", true,
         "C:\\Users\\ana\\notas.2007\\curso.zem"},
        {"C:\\Users\\ana\\notas.2007\\curso", false, "C:\\Users\\ana\\notas.2007\\curso.z--"},
        {"C:/Users/ana/notas.2007/curso.Z--", true, "C:/Users/ana/notas.2007/curso.zem"},
        {"C:\\notas.2007/sub.dir\\curso", true, "C:\\notas.2007/sub.dir\\curso.zem"},
        {"C:\\notas/sub.dir\\curso.zem", false, "C:\\notas/sub.dir\\curso.z--"},
        {"D:curso.final.zem", false, "D:curso.z--"},
        {"D:curso", true, "D:curso.zem"},
        {"\\\\servidor\\notas.2007\\curso.zem", false, "\\\\servidor\\notas.2007\\curso.z--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GradesFileName(c.chosen, c.complete), c.name) << c.chosen.toStdString();
    }
}
#endif

}  // namespace
}  // namespace zem
