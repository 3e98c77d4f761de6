/*
 * Builds the window that compares this grader's sheet with another corrector's grades for the same
 * exam. Compare stores the other grades and recomputes. From then on, the session's signals keep
 * the comparison current: GradesChanged recomputes, SheetReplaced refreshes or ends the
 * comparison, and Cleared ends it. Each Recompute calls CompareSheets and passes the result to the
 * figures model, the mean-difference chart, the notices list and the differences list. Choosing a
 * difference emits AnswerChosen, and CsvText writes the same comparison as CSV text.
 */
#include "app/frmComparacion.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "agreement/AgreementCsv.h"
#include "agreement/Differences.h"
#include "app/ComparisonNotices.h"
#include "app/ElidedLabel.h"
#include "app/FigureTexts.h"
#include "app/KappaBands.h"
#include "app/MeanDifferenceChart.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

constexpr int kWidestColumn = 160;
// The threshold, in points, that the differences list starts at.
constexpr int kDefaultThreshold = 2;
// Notices shown before the list starts to scroll.
constexpr int kNoticesInSight = 3;
constexpr int kGap = 12;
constexpr int kPageMargin = 4;
// Below this the window's contents scroll as a whole: the tables keep a few rows in sight.
constexpr int kSmallestContents = 230;
// Index of the third tab added, Diferencias, whose title carries the count.
constexpr int kDifferencesTab = 2;

// The chart's bars: each situation's mean differences, as numbers to draw and as the table
// writes them.
std::vector<DifferenceBars> BarsOf(const Comparison& comparison) {
    // One entry per situation, in the comparison's order.
    std::vector<DifferenceBars> bars;
    for (const SituationFigures& situation : comparison.situations) {
        DifferenceBars situation_bars{FromWindows1252(situation.situation.label), {}, {}};
        for (std::size_t c = 0; c < situation.criteria.size(); ++c) {
            const std::optional<Ratio>& difference = situation.criteria[c].mean_difference;
            if (difference) {
                // A criterion with no mean difference keeps the value it was initialized with.
                situation_bars.values[c] = difference->Value();
            }
            // Text is set for every criterion, with or without a value, at four decimal places.
            situation_bars.texts[c] = FigureText(difference, 4);
        }
        bars.push_back(std::move(situation_bars));
    }
    return bars;
}

QLabel* Tinted(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    // Black text keeps the label readable on the band colour, whatever the palette.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMargin(3);
    return label;
}

}  // namespace

frmComparacion::frmComparacion(const GradingSession& session, QWidget* parent)
    : SideWindow("frmComparacion", QStringLiteral("Comparación con el otro corrector"), parent),
      session_(session) {
    // Everything but the buttons scrolls as a whole where the room beside the grading window is
    // too small for it; with room enough, only the tables scroll.
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(Header(contents));
    lstAvisos = new QListWidget(contents);
    lstAvisos->setObjectName(QStringLiteral("lstAvisos"));
    lstAvisos->setAccessibleName(QStringLiteral("Avisos de la comparación"));
    layout->addWidget(lstAvisos);
    tabs_ = new QTabWidget(contents);
    tabs_->setObjectName(QStringLiteral("tabComparacion"));
    tabs_->addTab(FiguresPage(), QStringLiteral("&Acuerdo"));
    tabs_->addTab(ChartPage(), QStringLiteral("&Gráfico"));
    tabs_->addTab(DifferencesPage(), QStringLiteral("&Diferencias"));
    layout->addWidget(tabs_, 1);
    // Below this height the scroll area scrolls the contents instead of squeezing the tables.
    contents->setMinimumHeight(kSmallestContents);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(contents);
    // Resizable, so with room enough the contents fill the area and only the tables scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* window = new QVBoxLayout(this);
    window->addWidget(scroll, 1);
    window->addLayout(Buttons());
    // Connected once every widget exists. Empty must run after them because it touches every
    // label, list and button; it starts the window with no comparison and Exportar off.
    FollowTheGradersSheet();
    Empty();
}

// The exam and this grader's file on one line, the other corrector and the file on the next.
QLayout* frmComparacion::Header(QWidget* contents) {
    lblComparacion = new ElidedLabel("lblComparacion", contents);
    QFont bold = lblComparacion->font();
    bold.setBold(true);
    lblComparacion->setFont(bold);
    lblOtroCorrector = new ElidedLabel("lblOtroCorrector", contents);
    // A fixed height keeps the other corrector's line at one line.
    lblOtroCorrector->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblArchivo = new ElidedLabel("lblArchivo", contents);
    // A long name is cut before the file goes out of sight.
    lblArchivo->setMinimumWidth(30 * lblArchivo->fontMetrics().averageCharWidth());
    auto* other = new QHBoxLayout;
    other->addWidget(lblOtroCorrector);
    other->addSpacing(kGap);
    // The file label takes the width left on its line.
    other->addWidget(lblArchivo, 1);
    auto* header = new QVBoxLayout;
    header->addWidget(lblComparacion);
    header->addLayout(other);
    return header;
}

// "Exportar…", the colours of the figures' rows, and "Cerrar".
QLayout* frmComparacion::Buttons() {
    auto* row = new QHBoxLayout;
    cmdExportar = new QPushButton(QStringLiteral("&Exportar…"), this);
    cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    cmdExportar->setAutoDefault(false);
    cmdExportar->setToolTip(
        QStringLiteral("Graba las cifras del acuerdo en un archivo CSV para una planilla de "
                       "cálculo"));
    // A click is only forwarded as ExportAsked; CsvText gives the text to write.
    connect(cmdExportar, &QPushButton::clicked, this, &frmComparacion::ExportAsked);
    row->addWidget(cmdExportar);
    row->addSpacing(kGap);
    row->addWidget(BandLegend());
    // AddCloseButton adds its own row, stretched and ending in Cerrar, at the right end of this
    // row.
    AddCloseButton(*row);
    return row;
}

QWidget* frmComparacion::FiguresPage() {
    auto* page = new QWidget(this);
    tblCifras = new QTableView(page);
    tblCifras->setObjectName(QStringLiteral("tblCifras"));
    tblCifras->setAccessibleName(QStringLiteral("Cifras del acuerdo"));
    tblCifras->setModel(&figures_);
    tblCifras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection's fill would hide the colour of the row's band.
    tblCifras->setSelectionMode(QAbstractItemView::NoSelection);
    tblCifras->setTabKeyNavigation(false);
    tblCifras->verticalHeader()->hide();
    tblCifras->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tblCifras->horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    tblCifras->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one line of the font tall, plus 6 pixels.
    tblCifras->verticalHeader()->setDefaultSectionSize(tblCifras->fontMetrics().height() + 6);
    // Spans follow the figures' rows, so they are rebuilt whenever the model resets.
    connect(&figures_, &QAbstractItemModel::modelReset, this, &frmComparacion::SpanSituations);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addWidget(tblCifras, 1);
    return page;
}

// A situation's label once, beside its three criteria; "Total" once beside the four totals.
void frmComparacion::SpanSituations() {
    // Old spans go first, since a new comparison may have another number of situations.
    tblCifras->clearSpans();
    for (int row = 0; row < figures_.rowCount(); ++row) {
        if (const int span = figures_.SituationSpan(row); span > 1) {
            tblCifras->setSpan(row, AgreementModel::kSituation, span, 1);
        }
    }
    tblCifras->resizeColumnsToContents();
}

QWidget* frmComparacion::BandLegend() {
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("leyendaCifras"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Kappa cuadrático:"), legend));
    // Thresholds as the legend writes them; the colour and tooltip of each come from BandColour
    // and BandDescription for the same band.
    const std::pair<KappaBand, const char*> bands[] = {
        {KappaBand::kLow, "menor que 0,40: acuerdo bajo"},
        {KappaBand::kModerate, "de 0,40 a 0,70: moderado"},
        {KappaBand::kHigh, "0,70 o más: alto"},
    };
    for (const auto& [band, text] : bands) {
        QLabel* label = Tinted(QString::fromUtf8(text), BandColour(band), legend);
        label->setToolTip(BandDescription(band));
        row->addWidget(label);
    }
    return legend;
}

QWidget* frmComparacion::ChartPage() {
    auto* page = new QWidget(this);
    auto* reading = new QLabel(
        QStringLiteral("Cada barra es la diferencia media de un criterio en una situación: su nota "
                       "menos la del otro corrector. Hacia arriba, usted puso notas más altas; "
                       "hacia abajo, más bajas."),
        page);
    reading->setWordWrap(true);
    grfDiferencias = new MeanDifferenceChart(page);
    // The chart scrolls inside its page when it is larger than the room left below the
    // explanation.
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(grfDiferencias);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addWidget(reading);
    layout->addWidget(scroll, 1);
    return page;
}

QWidget* frmComparacion::DifferencesPage() {
    auto* page = new QWidget(this);
    auto* threshold = new QLabel(QStringLiteral("Diferencia de al &menos"), page);
    spnUmbral = new QSpinBox(page);
    spnUmbral->setObjectName(QStringLiteral("spnUmbral"));
    // Differences of 1 to 3 points, the whole range between grades 0 and 3.
    spnUmbral->setRange(1, 3);
    spnUmbral->setValue(kDefaultThreshold);
    spnUmbral->setAccessibleName(QStringLiteral("Diferencia de al menos, en puntos"));
    threshold->setBuddy(spnUmbral);
    // Each change of threshold rebuilds the list at once.
    connect(spnUmbral, &QSpinBox::valueChanged, this, &frmComparacion::ShowDifferences);
    lblCuantas = new QLabel(page);
    lblCuantas->setObjectName(QStringLiteral("lblCuantas"));
    auto* row = new QHBoxLayout;
    row->addWidget(threshold);
    row->addWidget(spnUmbral);
    row->addWidget(new QLabel(
        QStringLiteral("puntos en algún criterio, o NR en una sola de las vorgicaciones"), page));
    row->addStretch(1);
    row->addWidget(lblCuantas);

    tblDiferencias = new QTableView(page);
    tblDiferencias->setObjectName(QStringLiteral("tblDiferencias"));
    tblDiferencias->setAccessibleName(QStringLiteral("Respuestas vorgicadas distinto"));
    tblDiferencias->setModel(&differences_);
    tblDiferencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblDiferencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblDiferencias->setSelectionMode(QAbstractItemView::SingleSelection);
    tblDiferencias->setTabKeyNavigation(false);
    tblDiferencias->verticalHeader()->hide();
    tblDiferencias->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblDiferencias->verticalHeader()->setDefaultSectionSize(tblDiferencias->fontMetrics().height() +
                                                            6);
    // One line a row; the student's name takes the room left, cut with "…" where it needs more.
    tblDiferencias->setWordWrap(false);
    tblDiferencias->horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    tblDiferencias->horizontalHeader()->setSectionResizeMode(DifferencesModel::kStudent,
                                                             QHeaderView::Stretch);
    // Columns are fitted again each time the list is replaced.
    connect(&differences_, &QAbstractItemModel::modelReset, tblDiferencias,
            [this] { tblDiferencias->resizeColumnsToContents(); });
    // A click on a row, or Enter on the current one, shows its answer in the grading window.
    connect(tblDiferencias, &QTableView::clicked, this, &frmComparacion::Choose);
    // clicked serves the mouse and activated serves Enter, and both lead to the same answer.
    connect(tblDiferencias, &QTableView::activated, this, &frmComparacion::Choose);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addLayout(row);
    layout->addWidget(tblDiferencias, 1);
    return page;
}

void frmComparacion::FollowTheGradersSheet() {
    // A grade rebuilds the comparison without touching the header.
    connect(&session_, &GradingSession::GradesChanged, this, &frmComparacion::Recompute);
    connect(&session_, &GradingSession::SheetReplaced, this, &frmComparacion::OnSheetReplaced);
    // A cleared session leaves nothing to compare with, so the window empties and closes.
    connect(&session_, &GradingSession::Cleared, this, [this] {
        Empty();
        close();
    });
}

// Another file of the same exam is compared anew; another exam ends the comparison.
void frmComparacion::OnSheetReplaced() {
    // Matched by exam id. The same exam keeps the other grades, refreshes the header for the new
    // file and recomputes. No other grades, no listed sheet or a different exam empties the window
    // and closes it.
    if (other_ && session_.IsListed() && session_.Sheet().strIdZEM == other_->sheet.strIdZEM) {
        ShowHeader();
        Recompute();
        return;
    }
    Empty();
    close();
}

void frmComparacion::Compare(OtherGrades other) {
    // Replaces any earlier comparison. other_ must be set before ShowHeader, which reads it.
    other_ = std::move(other);
    ShowHeader();
    Recompute();
}

void frmComparacion::Recompute() {
    // Without the other grades or a listed sheet, nothing is recomputed and the shown figures stay
    // as they were.
    if (!other_ || !session_.IsListed()) {
        return;
    }
    comparison_ =
        CompareSheets({session_.Sheet(), session_.Index()}, {other_->sheet, other_->index});
    figures_.Show(comparison_);
    grfDiferencias->Show(BarsOf(comparison_));
    // Notices and differences read comparison_, so they come after it is rebuilt.
    ShowNotices();
    ShowDifferences();
}

void frmComparacion::Empty() {
    // With other_ empty, ShowDifferences and Recompute return at once until Compare is called
    // again.
    other_.reset();
    comparison_ = {};
    figures_.Clear();
    differences_.Show({});
    grfDiferencias->Show({});
    lstAvisos->clear();
    // Hidden as well as cleared, so the list takes no room.
    lstAvisos->hide();
    for (ElidedLabel* label : {lblComparacion, lblOtroCorrector, lblArchivo}) {
        label->SetWholeText({});
    }
    lblCuantas->clear();
    // Drops the count from the tab's title.
    tabs_->setTabText(kDifferencesTab, QStringLiteral("&Diferencias"));
    // Export stays off until ShowHeader runs for a new comparison.
    cmdExportar->setEnabled(false);
}

void frmComparacion::ShowHeader() {
    const GradeSheet& mine = session_.Sheet();
    // Reads other_, which every caller has just set or checked.
    const GradeSheet& other = other_->sheet;
    lblComparacion->SetWholeText(
        QStringLiteral("ZEM %1: su vorgicación (%2, corrector %3) comparada con la del otro "
                       "corrector")
            .arg(FromWindows1252(mine.strIdZEM), FromWindows1252(mine.strCorrector),
                 FromWindows1252(mine.strCorrNo)));
    lblOtroCorrector->SetWholeText(
        QStringLiteral("Otro corrector: %1, corrector %2")
            .arg(FromWindows1252(other.strCorrector), FromWindows1252(other.strCorrNo)));
    lblArchivo->SetWholeText(
        QStringLiteral("Archivo: %1")
            .arg(QDir::toNativeSeparators(QFileInfo(other_->path).absoluteFilePath())));
    cmdExportar->setEnabled(true);
}

void frmComparacion::ShowNotices() {
    lstAvisos->clear();
    for (const ComparisonNotice& notice : ComparisonNotices(comparison_.matching)) {
        auto* item = new QListWidgetItem(notice.shown, lstAvisos);
        item->setToolTip(notice.whole);
        item->setData(Qt::AccessibleTextRole, notice.whole);
    }
    // As tall as its notices, up to a few; more scroll.
    const int rows = std::min(lstAvisos->count(), kNoticesInSight);
    // Tall enough for up to three rows plus the frame, taking every row as tall as the first. Two
    // notices give two row heights plus two frame widths; a fourth notice scrolls.
    lstAvisos->setFixedHeight(rows * lstAvisos->sizeHintForRow(0) + 2 * lstAvisos->frameWidth());
    // Hidden when there are no notices.
    lstAvisos->setVisible(rows > 0);
}

// The list at the threshold chosen. The keyboard's place stays at the same row, so that after
// regrading an answer that now agrees, Enter goes on to the next.
void frmComparacion::ShowDifferences() {
    if (!other_) {
        return;
    }
    // The current row is read before the list is replaced.
    const int row = tblDiferencias->currentIndex().row();
    differences_.Show(
        ListDifferences(comparison_.matching, session_.Sheet(), other_->sheet, spnUmbral->value()));
    const int count = differences_.rowCount();
    // Singular for one answer, plural for every other count, including 0.
    lblCuantas->setText(count == 1 ? QStringLiteral("1 respuesta")
                                   : QStringLiteral("%1 respuestas").arg(count));
    tabs_->setTabText(kDifferencesTab, QStringLiteral("&Diferencias (%1)").arg(count));
    if (count > 0 && row >= 0) {
        // Clamped to the last row: if row 5 was current and only 4 rows remain, row 3 becomes
        // current. With no earlier current row, none is set.
        tblDiferencias->setCurrentIndex(differences_.index(std::min(row, count - 1), 0));
    }
}

void frmComparacion::Choose(const QModelIndex& index) {
    // Only indexes for which AnswerOf gives an answer emit AnswerChosen.
    if (const std::optional<AnswerAt> at = differences_.AnswerOf(index)) {
        emit AnswerChosen(*at);
    }
}

std::string frmComparacion::CsvText() const {
    // The header line, then the comparison's lines; the exam id is converted from Windows-1252 and
    // passed on as a std::string.
    return AgreementCsvHeader() +
           AgreementCsvLines(FromWindows1252(session_.Sheet().strIdZEM).toStdString(), comparison_);
}

QSize frmComparacion::WantedSize() const {
    // The full length of the figures table's columns, plus both frame edges, room for a vertical
    // scroll bar and 60 pixels. Columns 500 long, a 1-pixel frame and a 16-pixel bar give 500 + 2
    // + 16 + 60 = 578, which is raised to 640. The height is always 470.
    const int width = tblCifras->horizontalHeader()->length() + 2 * tblCifras->frameWidth() +
                      tblCifras->verticalScrollBar()->sizeHint().width() + 60;
    return {std::max(width, 640), 470};
}

}  // namespace zem
