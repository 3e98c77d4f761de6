#include "app/frmPlanilla.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/FittedTexts.h"
#include "app/StatisticsPage.h"

namespace zem {

namespace {

constexpr int kWidestColumn = 160;
constexpr int kWidestName = 240;

// Paints a cell with its state colour always, never a selection's fill, and frames the answer
// the grading window is on.
class PlanillaDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
        if (index.data(PlanillaModel::kCurrentRole).toBool()) {
            painter->save();
            painter->setPen(QPen(Qt::black, 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }
};

}  // namespace

frmPlanilla::frmPlanilla(const GradingSession& session, QWidget* parent)
    : SideWindow("frmPlanilla", QStringLiteral("Planilla"), parent), model_(session) {
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("lblProgreso"));
    table_ = new QTableView(this);
    table_->setHorizontalHeader(new FittedHeaderView(Qt::Horizontal, table_));
    table_->setVerticalHeader(new FittedHeaderView(Qt::Vertical, table_));
    table_->setObjectName(QStringLiteral("tblPlanilla"));
    table_->setAccessibleName(QStringLiteral("Planilla de vorgicaciones"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current answer is marked by the cells themselves; a selection's fill would hide the
    // state colour of the cell clicked.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setItemDelegate(new PlanillaDelegate(table_));
    table_->setTabKeyNavigation(false);
    // Sized to the contents once per sheet, not at every grade: a grade changes one cell, and
    // measuring the whole table again at each key would take longer than a frame.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    connect(&model_, &QAbstractItemModel::modelReset, table_,
            [this] { table_->resizeColumnsToContents(); });
    // A name or a label of 255 characters would make its header as wide as the screen: it is cut
    // with "…", and shown whole in its tooltip.
    table_->horizontalHeader()->setMaximumSectionSize(kWidestColumn);
    table_->verticalHeader()->setMaximumWidth(kWidestName);
    table_->resizeColumnsToContents();
    progress_->setBuddy(table_);

    // The planilla as it always was is the first tab; the exam's numbers the second.
    auto* sheet = new QWidget(this);
    auto* sheet_layout = new QVBoxLayout(sheet);
    sheet_layout->addWidget(progress_);
    sheet_layout->addWidget(table_, 1);
    sheet_layout->addWidget(Legend());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabPlanilla"));
    tabs_->addTab(sheet, QStringLiteral("&Planilla"));
    tabs_->addTab(new StatisticsPage(session, this), QStringLiteral("&Estadística"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    AddCloseButton(*layout);

    connect(&model_, &PlanillaModel::ProgressChanged, this, &frmPlanilla::ShowProgress);
    connect(&model_, &PlanillaModel::CurrentAnswerChanged, this,
            &frmPlanilla::FollowTheCurrentAnswer);
    // A click on a cell, or Enter on the current one, chooses its answer.
    connect(table_, &QTableView::clicked, this, &frmPlanilla::Choose);
    connect(table_, &QTableView::activated, this, &frmPlanilla::Choose);
    ShowProgress();
    FollowTheCurrentAnswer();
    resize(WantedSize());
}

// What the tab adds around the planilla's page on either side: its frame and the page's margins.
int frmPlanilla::PageFrame() const {
    const QMargins page = tabs_->widget(0)->layout()->contentsMargins();
    return page.left() + page.right() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

QSize frmPlanilla::WantedSize() const {
    constexpr int kRowsInSight = 21;
    const int width = table_->verticalHeader()->sizeHint().width() +
                      table_->horizontalHeader()->length() + table_->frameWidth() * 2 +
                      table_->verticalScrollBar()->sizeHint().width() + 2 * layout()->spacing() +
                      layout()->contentsMargins().left() + layout()->contentsMargins().right() +
                      PageFrame();
    const int height = table_->horizontalHeader()->sizeHint().height() +
                       kRowsInSight * table_->verticalHeader()->defaultSectionSize() +
                       progress_->sizeHint().height() + 160 + tabs_->tabBar()->sizeHint().height();
    return {std::max(width, 480), height};
}

// The keyboard's place in the table follows the grading window's answer, so that arrows and Enter
// start from there.
void frmPlanilla::FollowTheCurrentAnswer() {
    table_->horizontalHeader()->viewport()->update();
    table_->verticalHeader()->viewport()->update();
    const QModelIndex current = model_.CurrentCell();
    if (current.isValid()) {
        table_->setCurrentIndex(current);
        table_->scrollTo(current);
    }
}

void frmPlanilla::ShowProgress() {
    const auto [done, to_grade] = model_.Progress();
    progress_->setText(QStringLiteral("&Respuestas vorgicadas: %1 de %2").arg(done).arg(to_grade));
}

void frmPlanilla::Choose(const QModelIndex& index) {
    if (const std::optional<AnswerAt> at = model_.AnswerOf(index)) {
        emit AnswerChosen(*at);
    }
}

// Each state's colour beside its name and an example of its codes.
QWidget* frmPlanilla::Legend() {
    struct Entry {
        AnswerState state;
        const char* codes;
    };
    const Entry entries[] = {
        {AnswerState::kComplete, "2 1 3"},         {AnswerState::kNoResponse, "= = ="},
        {AnswerState::kPartlyGraded, "2 - -"},     {AnswerState::kNotStarted, "- - -"},
        {AnswerState::kPartlyNoResponse, "= 1 2"}, {AnswerState::kExcluded, "x x x"},
    };
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("leyenda"));
    // Two rows of three: in one row the six would keep the planilla wider than some screens.
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    int placed = 0;
    for (const Entry& entry : entries) {
        auto* label = new QLabel(QStringLiteral("%1  %2").arg(QLatin1String(entry.codes),
                                                              PlanillaModel::NameOf(entry.state)),
                                 legend);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, PlanillaModel::ColourOf(entry.state));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setMargin(3);
        grid->addWidget(label, placed / 3, placed % 3);
        ++placed;
    }
    grid->setColumnStretch(3, 1);
    return legend;
}

}  // namespace zem
