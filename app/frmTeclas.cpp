#include "app/frmTeclas.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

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
    {"Intro",
     "la próxima respuesta con un criterio sin vorgicar, con el foco en él; si no queda ninguna, "
     "lo mismo que \"verifica\""},
    {"F3",
     "cambia el orden: por estudiante (todas sus situaciones) o por situación (todos los "
     "estudiantes)"},
    {"Ctrl + Z", "deshace el último cambio de notas y muestra la respuesta que cambió"},
    {"Ctrl + Y  o  Ctrl + Mayús + Z", "rehace lo deshecho"},
    {"F1", "esta ayuda; en ella, vuelve a la ventana de vorgicación"},
    {"F2", "la planilla con todas las respuestas"},
    {"F4", "compara con la vorgicación del otro corrector"},
};

}  // namespace

frmTeclas::frmTeclas(QWidget* parent)
    : SideWindow("frmTeclas", QStringLiteral("Vorgicar con el teclado"), parent) {
    // The lines scroll, so that the window fits whatever room there is beside the grading window.
    auto* lines = new QWidget;
    auto* layout = new QVBoxLayout(lines);
    auto* intro = new QLabel(
        QStringLiteral("Con los criterios a la vista (pulse el ojo: el foco va al criterio R) y el "
                       "foco en uno de ellos:"),
        lines);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const KeyLine& line : kKeys) {
        auto* keys =
            new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(line.keys)), lines);
        auto* does = new QLabel(QString::fromUtf8(line.does), lines);
        does->setWordWrap(true);
        // Both from the top of their row: a label centres its text by default, and a description
        // on two lines would put its first line below the keys' line.
        keys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        does->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(keys, row, 0, Qt::AlignTop);
        grid->addWidget(does, row, 1, Qt::AlignTop);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* rest = new QLabel(
        QStringLiteral("En las listas y los botones cada tecla hace lo de siempre. Esc cierra esta "
                       "ventana; F1 o F2 vuelven a la ventana de vorgicación."),
        lines);
    rest->setWordWrap(true);
    layout->addWidget(rest);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(lines);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* window = new QVBoxLayout(this);
    window->addWidget(scroll, 1);
    AddCloseButton(*window);
    lines->adjustSize();
    resize(540, lines->heightForWidth(520) + 60);
}

}  // namespace zem
