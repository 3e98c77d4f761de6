// The least a Qt program can do to ask the start-up question: the yardstick the program's own
// start-up is measured against. No translations, no window, no platform objects.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Atención!"),
                    QStringLiteral("Ha guardado ya en disco alguna vorgicación para este ZEM ? "),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return 0;
}
