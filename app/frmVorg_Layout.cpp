// The window's controls: positions and sizes in twips (15 to a pixel), fonts, pictures, tab
// order, and the connection of each control's event to its handler.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "app/FittedTexts.h"
#include "app/GradeOptions.h"
#include "app/Pictures.h"
#include "app/SansFamilies.h"
#include "app/Texts.h"
#include "app/frmVorg.h"

namespace zem {

namespace {

// Every geometry below is written in twips and turned into pixels by Pixels. An x of 4080 becomes
// 272 px.
constexpr int kTwipsPerPixel = 15;
constexpr qreal kWindowFontPoints = 8.25;
const QColor kDarkBlue(0, 0, 192);

// Divides each of x, y, width and height on its own with integer division, so any remainder is
// dropped. A criterion frame's {120, 2400, 3855, 735} becomes {8, 160, 257, 49}, and a label width
// of 1935 becomes 129.
QRect Pixels(QRect twips) {
    return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
            twips.height() / kTwipsPerPixel};
}

// The family list from SansFamilies comes first. The SansSerif style hint lets font matching fall
// back to some sans-serif face when none of those families is installed.
QFont SansFont(qreal points, bool bold) {
    QFont font;
    font.setFamilies(SansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each option's top and height inside its frame, the same for every option: 240 and 375 twips give
// 16 and 25 px. Each option's left and width come from its kGradeOptions entry.
constexpr int kOptionTop = 240;
constexpr int kOptionHeight = 375;

// The platform's sans-serif may be wider than the font the layout was drawn for: a fixed
// caption that would not fit its control gets a slightly smaller font instead of losing its end.
void FitCaption(QWidget* control) {
    // Lowers the size in 0.25-point steps while the control's size hint is wider than the control.
    // The width must already be set, so every caller sets the geometry first. From 8.25 points
    // this takes at most seven steps, down to 6.5. A caption still too wide at that size keeps 6.5
    // points and is cut.
    constexpr qreal kSmallestPoints = 6.5;
    QFont font = control->font();
    while (control->sizeHint().width() > control->width() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control->setFont(font);
    }
}

// Tab stops at a group's selected option only, and the arrow keys move within the group, as in
// the option groups the window was first drawn with.
void KeepTabStopOnSelectedOption(QButtonGroup* group) {
    // Only the checked option gets StrongFocus, so Tab reaches it. The others get ClickFocus, so
    // Tab passes them by.
    const auto update = [group] {
        for (QAbstractButton* option : group->buttons()) {
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    // idToggled also fires when code checks an option, as ShowCriterion does, so the tab stop
    // follows the shown grade too. The direct call covers the option that AddCriterion checked
    // before this connection existed.
    QObject::connect(group, &QButtonGroup::idToggled, group, update);
    update();
}

}  // namespace

// The order matters. criteria_ must hold all three groups before ConnectHandlers, SetTabOrder and
// ListenToGradingKeys index into it. commands_ is filled only after every control exists, because
// it looks controls up by object name. The command states and the session's display follow last.
void frmVorg::BuildControls() {
    setFont(SansFont(kWindowFontPoints, false));
    setWindowIcon(Picture("window"));

    lblIdZEM = AddLabel("lblIdZEM", texts::kIdZEM, {120, 120, 2175, 255}, 12, true);
    lblfechaZEM = AddLabel("lblfechaZEM", texts::kFecha, {3840, 120, 3015, 255}, 12, true);
    lblCorrector = AddLabel("lblCorrector", texts::kCorrector, {120, 480, 3615, 255}, 12, true);
    lblIdCorrector = AddLabel("lblIdCorrector", "Id Corrector: ", {3840, 480, 2895, 255}, 12, true);
    lblCorrNo = AddLabel("lblCorrNo", "Corrector 1/2: ", {120, 840, 1935, 255}, 12, true);
    // Both list captions are kept so that AddList can name each list after the caption above it.
    // Label3 needs no such link.
    QLabel* situations_caption = AddCaption(
        "Label2", QStringLiteral("situación / pregunta [áreas]"), {4920, 1200, 2775, 255}, true);
    QLabel* students_caption =
        AddCaption("Label1", QStringLiteral("estudiante"), {120, 1440, 1095, 255}, true);
    AddCaption("Label3", QStringLiteral("[E: AEDS - I: SIC - B: AB - A: AC - C: CC]"),
               {4920, 1440, 2895, 255}, false);

    // A list's 555 twips give 37 px, sized for an 18-point bold font.
    cmbEstudiantes = AddList("cmbEstudiantes", {120, 1680, 4695, 555}, students_caption);
    cmbSituaciones = AddList("cmbSituaciones", {4920, 1680, 2895, 555}, situations_caption);

    // With an empty caption AddButton shows the icon only, so the accessible name is set here
    // instead of coming from the button's text.
    cmdVer = AddButton("cmdVer", {}, "ver", {7920, 1680, 615, 495});
    cmdVer->setAccessibleName(QStringLiteral("ver"));
    cmdConfig = AddButton("cmdConfig", "configura", "configura", {7680, 120, 855, 855});
    cmdGrabar = AddButton("cmdGrabar", "graba", "graba", {8760, 120, 855, 855});
    cmdVerifica = AddButton("cmdVerifica", "verifica", "verifica", {9840, 120, 855, 855});
    cmdReset = AddButton("cmdReset", "reset", "reset", {10920, 120, 855, 855});
    cmdRecuperar = AddButton("cmdRecuperar", "recupera", "recupera", {8760, 1320, 855, 855});
    cmdImprimir = AddButton("cmdImprimir", "imprime", "imprime", {9840, 1320, 855, 855});
    cmdFin = AddButton("cmdFin", "finaliza", "finaliza", {10920, 1320, 855, 855});
    // This must come after AddButton, which sets every icon to 32 by 32.
    cmdFin->setIconSize({36, 34});

    // The order R, P, J fixes the indexes 0, 1 and 2. optR_Click, optP_Click, optJ_Click,
    // CriterionOf and FocusCriterion all rely on these indexes.
    criteria_ = {
        AddCriterion("fraR", "optR", QStringLiteral("respuesta es &pertinente al contexto"),
                     {120, 2400, 3855, 735}, kColumnR),
        AddCriterion("fraP", "optP", QStringLiteral("rta. es &consistente con la consigna"),
                     {4080, 2400, 3855, 735}, kColumnP),
        AddCriterion("fraJ", "optJ", QStringLiteral("la explicación es &justificada"),
                     {8040, 2400, 3855, 735}, kColumnJ),
    };

    ConnectHandlers();
    SetTabOrder();
    ListenToGradingKeys();
    AddViewCommands();
    AddHistoryCommands();
    // The grading keys have no control of their own: their rule sets grading_keys_.
    for (const CommandRule& rule : kCommandRules) {
        // A rule's control is found by object name among this window's descendants. A name that
        // matches no child gives a null pointer, as the grading-keys rule gets on purpose.
        commands_.emplace_back(std::string_view(rule.control) == kGradingKeys
                                   ? nullptr
                                   : findChild<QObject*>(QString::fromLatin1(rule.control)),
                               &rule);
    }
    UpdateCommandStates();
    FollowSession();
}

// The keys that grade are read on the option buttons.
void frmVorg::ListenToGradingKeys() {
    // Each option reports its key presses to eventFilter. CriterionOf then finds which group the
    // watched option belongs to.
    for (Criterion& criterion : criteria_) {
        for (QRadioButton* option : criterion.options) {
            option->installEventFilter(this);
        }
    }
}

QLabel* frmVorg::AddLabel(const char* name, const QString& caption, QRect twips, qreal points,
                          bool bold) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    // PlainText shows a caption exactly as given, even if it looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(SansFont(points, bold));
    label->setGeometry(Pixels(twips));
    return label;
}

// A dark blue caption of the window's own.
QLabel* frmVorg::AddCaption(const char* name, const QString& caption, QRect twips, bool bold) {
    QLabel* label = AddLabel(name, caption, twips, kWindowFontPoints, bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kDarkBlue);
    label->setPalette(palette);
    FitCaption(label);
    return label;
}

QToolButton* frmVorg::AddButton(const char* name, const QString& caption, const char* picture,
                                QRect twips) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(Picture(picture));
    button->setIconSize({32, 32});
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(Pixels(twips));
    return button;
}

// A list is named by the caption above it, for screen readers too.
QComboBox* frmVorg::AddList(const char* name, QRect twips, QLabel* caption) {
    auto* list = new FittedComboBox(this);
    // The buddy link passes a click or mnemonic on the caption to the list.
    caption->setBuddy(list);
    list->setAccessibleName(caption->text());
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);  // a typed text would leave the list without a current entry
    list->setFont(SansFont(18, true));
    list->setGeometry(Pixels(twips));
    return list;
}

frmVorg::Criterion frmVorg::AddCriterion(const char* frame_name, const char* option_name,
                                         const QString& caption, QRect twips, Column column) {
    // Each button's id in the group is its index in kGradeOptions. The idClicked index therefore
    // picks kGradeOptions[index].code directly in GradeClicked. Options are named like "optR(0)".
    Criterion criterion;
    criterion.column = column;
    criterion.frame = new CriterionFrame(caption, this);
    criterion.frame->setObjectName(QString::fromLatin1(frame_name));
    criterion.frame->setFont(SansFont(kWindowFontPoints, true));
    criterion.frame->setGeometry(Pixels(twips));
    // The group is parented to the frame, so it is destroyed with it.
    criterion.group = new QButtonGroup(criterion.frame);
    for (int index = 0; index < static_cast<int>(kGradeOptions.size()); ++index) {
        const GradeOption& grade = kGradeOptions[index];
        auto* option = new QRadioButton(QString::fromUtf8(grade.caption), criterion.frame);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(option_name)).arg(index));
        option->setGeometry(Pixels({grade.left, kOptionTop, grade.width, kOptionHeight}));
        FitCaption(option);
        criterion.group->addButton(option, index);
        criterion.options[index] = option;
    }
    // The not-graded option is checked before the tab-stop rule is installed. That rule's first
    // update then gives this option the group's tab stop.
    criterion.options[kNotGradedOption]->setChecked(true);
    KeepTabStopOnSelectedOption(criterion.group);
    // A frame takes no clicks until ShowCriterion shows a cell with a code that some option stands
    // for.
    criterion.frame->setEnabled(false);
    return criterion;
}

void frmVorg::ConnectHandlers() {
    connect(cmdConfig, &QToolButton::clicked, this, &frmVorg::cmdConfig_Click);
    connect(cmdRecuperar, &QToolButton::clicked, this, &frmVorg::cmdRecuperar_Click);
    connect(cmdGrabar, &QToolButton::clicked, this, [this] { cmdGrabar_Click(); });
    connect(cmdVerifica, &QToolButton::clicked, this, &frmVorg::cmdVerifica_Click);
    connect(cmdImprimir, &QToolButton::clicked, this, &frmVorg::cmdImprimir_Click);
    connect(cmdReset, &QToolButton::clicked, this, &frmVorg::cmdReset_Click);
    connect(cmdFin, &QToolButton::clicked, this, &frmVorg::cmdFin_Click);
    connect(cmdVer, &QToolButton::clicked, this, &frmVorg::EyePressed);
    // `activated` is the user's pick, also of the entry already current; code selects in the
    // session, and the lists follow it without running these handlers.
    connect(cmbEstudiantes, &QComboBox::activated, this, &frmVorg::cmbEstudiantes_Click);
    connect(cmbSituaciones, &QComboBox::activated, this, &frmVorg::cmbSituaciones_Click);
    // idClicked fires on a user's click but not on setChecked. This lets ShowCriterion check an
    // option without storing a grade.
    connect(criteria_[0].group, &QButtonGroup::idClicked, this, &frmVorg::optR_Click);
    connect(criteria_[1].group, &QButtonGroup::idClicked, this, &frmVorg::optP_Click);
    connect(criteria_[2].group, &QButtonGroup::idClicked, this, &frmVorg::optJ_Click);
}

void frmVorg::SetTabOrder() {
    // The binding needs criteria_ to hold exactly three criteria. Tab still stops only at each
    // group's checked option, because the others have ClickFocus.
    const auto& [r, p, j] = criteria_;
    const std::vector<QWidget*> order = {
        cmbEstudiantes, r.options[4], r.options[0], r.options[1], r.options[2], r.options[3],
        cmdReset,       cmdFin,       cmdRecuperar, cmdGrabar,    cmdConfig,    cmbSituaciones,
        p.options[3],   p.options[2], p.options[1], p.options[0], p.options[4], j.options[4],
        j.options[0],   j.options[1], j.options[2], j.options[3], cmdImprimir,  cmdVer,
        r.options[5],   p.options[5], j.options[5], cmdVerifica,
    };
    // Each call links a widget to the one before it, making the whole list a single tab chain. The
    // 28 widgets take 27 calls.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace zem
