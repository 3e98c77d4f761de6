#include "app/frmTeclas.h"

#include <QGridLayout>
#include <QLabel>

namespace zem {

namespace {

struct KeyLine {
    const char* keys;
    const char* does;
};

// Spanish keyboards name the page keys "Av Pág" and "Re Pág".
constexpr KeyLine kKeys[] = {
    {"0  1  2  3",
     "la nota del criterio; pasa al criterio siguiente, y después de J a la "
     "respuesta siguiente"},
    {"-", "\"Sin vorg.\" en el criterio, y pasa al siguiente"},
    {"=  o  N", "NR en los tres criterios, y pasa a la respuesta siguiente"},
    {"Av Pág / Re Pág", "la situación siguiente / anterior"},
    {"Ctrl + Av Pág / Re Pág", "el estudiante siguiente / anterior"},
    {"Intro", "la próxima respuesta sin terminar"},
    {"F3",
     "cambia el orden: por estudiante (todas sus situaciones) o por situación (todos los "
     "estudiantes)"},
    {"F1", "esta ayuda"},
    {"F2", "la planilla con todas las respuestas"},
};

}  // namespace

frmTeclas::frmTeclas(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmTeclas"));
    setWindowTitle(QStringLiteral("Vorgicar con el teclado"));
    auto* grid = new QGridLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Con los criterios a la vista (pulse el ojo; con la barra espaciadora el "
                       "foco va al criterio R) y el foco en uno de ellos:"),
        this);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 2);
    int row = 1;
    for (const KeyLine& line : kKeys) {
        auto* keys =
            new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(line.keys)), this);
        auto* does = new QLabel(QString::fromUtf8(line.does), this);
        does->setWordWrap(true);
        grid->addWidget(keys, row, 0, Qt::AlignTop);
        grid->addWidget(does, row, 1);
        ++row;
    }
    auto* rest = new QLabel(
        QStringLiteral("En las listas y los botones cada tecla hace lo de siempre."), this);
    rest->setWordWrap(true);
    grid->addWidget(rest, row, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    resize(520, sizeHint().height());
}

}  // namespace zem
