#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/FileNames.h"

namespace zem {
namespace {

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
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_TRUE(IsSameFile(curso, curso));
    EXPECT_TRUE(IsSameFile(curso, dir.filePath(QStringLiteral("sub/../curso.zem"))));
    EXPECT_FALSE(IsSameFile(curso, otro));
    // Two files that do not exist are not the same file.
    EXPECT_FALSE(IsSameFile(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(IsSameFile(curso, QString()));
}

}  // namespace
}  // namespace zem
