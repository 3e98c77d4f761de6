// The real Qt message boxes, shown modally: a box that answered Yes for No would pass every test
// of the window, whose boxes are scripted; these would not.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/QtMessageBoxes.h"

namespace zem {
namespace {

// What MsgBox gave back, or kNoAnswer when the box ignored what was done to it.
constexpr int kNoAnswer = 0;

// Shows the real box of `style` through MsgBox and does `press` to it once it is up.
int AnswerRealBox(int style, const std::function<void(QMessageBox&)>& press) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // A desktop makes a new box the active window, with the focus on its default button;
        // the offscreen platform leaves that to the test. Alt's shortcuts need it.
        box->activateWindow();
        if (QTest::qWaitForWindowActive(box)) {
            press(*box);
        }
    });
    // A key answers after an animated press of a tenth of a second; a box still up seconds
    // later ignored it, and would otherwise wait for ever.
    bool gave_up = false;
    QTimer give_up;
    give_up.setSingleShot(true);
    QObject::connect(&give_up, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gave_up = true;
            box->done(0);
        }
    });
    give_up.start(5000);
    QtMessageBoxes boxes;
    const int answer =
        boxes.MsgBox(nullptr, QStringLiteral("¿Texto?"), style, QStringLiteral("Atención!"));
    return gave_up ? kNoAnswer : answer;
}

// A key goes where the grader's would: to the box's focused button, which leaves it to the box.
void PressKey(QMessageBox& box, Qt::Key key, Qt::KeyboardModifier modifier = Qt::NoModifier) {
    QWidget* focused = box.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &box, key, modifier);
}

TEST(MsgBoxStyle, DefaultButtonAnswers) {
    EXPECT_EQ(DefaultAnswer(MB_YESNOCANCEL + MB_ICONQUESTION + MB_DEFBUTTON3), IDCANCEL);  // 547
    EXPECT_EQ(DefaultAnswer(MB_YESNOCANCEL + MB_ICONQUESTION), IDYES);                     // 35
    EXPECT_EQ(DefaultAnswer(MB_OKCANCEL + MB_ICONWARNING), IDOK);                          // 49
    EXPECT_EQ(DefaultAnswer(MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2), IDNO);            // 292
    EXPECT_EQ(DefaultAnswer(MB_OK + MB_ICONWARNING), IDOK);                                // 48
}

struct BoxCase {
    int style;
    QStringList buttons;
    QString default_button;
    QString escape_button;
    QMessageBox::Icon icon;
};

TEST(QtMessageBoxes, SpanishButtonsDefaultAndEscapeWithoutQtsCatalogue) {
    const std::vector<BoxCase> cases = {
        {547, {"&Sí", "&No", "&Cancelar"}, "&Cancelar", "&Cancelar", QMessageBox::Question},
        {35, {"&Sí", "&No", "&Cancelar"}, "&Sí", "&Cancelar", QMessageBox::Question},
        {49, {"&Aceptar", "&Cancelar"}, "&Aceptar", "&Cancelar", QMessageBox::Warning},
        {292, {"&Sí", "&No"}, "&No", "&No", QMessageBox::Question},
        {48, {"&Aceptar"}, "&Aceptar", "&Aceptar", QMessageBox::Warning},
    };
    for (const BoxCase& c : cases) {
        const auto box = BuildMessageBox(nullptr, QStringLiteral("¿Texto?"), c.style,
                                         QStringLiteral("Atención!"));
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
        }
        texts.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(texts, expected) << c.style;
        EXPECT_EQ(box->defaultButton()->text(), c.default_button) << c.style;
        ASSERT_NE(box->escapeButton(), nullptr) << c.style;
        EXPECT_EQ(box->escapeButton()->text(), c.escape_button) << c.style;
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Atención!"));
        EXPECT_EQ(box->text(), QStringLiteral("¿Texto?"));
    }
}

// Each button clicked, Esc and Enter pressed, and the ID each gives back.
TEST(QtMessageBoxes, EachButtonAndKeyGivesItsAnswer) {
    struct Press {
        QString button;  // a button's text, or "Esc" or "Enter"
        int answer;
    };
    const std::vector<std::pair<int, std::vector<Press>>> cases = {
        {547,
         {{"&Sí", IDYES},
          {"&No", IDNO},
          {"&Cancelar", IDCANCEL},
          {"Esc", IDCANCEL},
          {"Enter", IDCANCEL}}},
        {35,
         {{"&Sí", IDYES},
          {"&No", IDNO},
          {"&Cancelar", IDCANCEL},
          {"Esc", IDCANCEL},
          {"Enter", IDYES}}},
        {49, {{"&Aceptar", IDOK}, {"&Cancelar", IDCANCEL}, {"Esc", IDCANCEL}, {"Enter", IDOK}}},
        {305,
         {{"&Aceptar", IDOK}, {"&Cancelar", IDCANCEL}, {"Esc", IDCANCEL}, {"Enter", IDCANCEL}}},
        {292, {{"&Sí", IDYES}, {"&No", IDNO}, {"Esc", IDNO}, {"Enter", IDNO}}},
        {36, {{"&Sí", IDYES}, {"&No", IDNO}, {"Esc", IDNO}, {"Enter", IDYES}}},
        {48, {{"&Aceptar", IDOK}, {"Esc", IDOK}, {"Enter", IDOK}}},
    };
    for (const auto& [style, presses] : cases) {
        for (const Press& press : presses) {
            const int answer = AnswerRealBox(style, [&](QMessageBox& box) {
                if (press.button == QLatin1String("Esc") ||
                    press.button == QLatin1String("Enter")) {
                    PressKey(box, press.button == QLatin1String("Esc") ? Qt::Key_Escape
                                                                       : Qt::Key_Return);
                    return;
                }
                for (QAbstractButton* candidate : box.buttons()) {
                    if (candidate->text() == press.button) {
                        candidate->click();
                    }
                }
            });
            EXPECT_EQ(answer, press.answer) << style << " " << press.button.toStdString();
        }
    }
}

// As in the system's own boxes, a button's first letter answers it, alone or with Alt.
TEST(QtMessageBoxes, EachButtonAnswersItsLetterWithAndWithoutAlt) {
    struct Letter {
        Qt::Key key;
        int answer;
    };
    const std::vector<Letter> yes_no = {{Qt::Key_S, IDYES}, {Qt::Key_N, IDNO}};
    const std::vector<Letter> yes_no_cancel = {
        {Qt::Key_S, IDYES}, {Qt::Key_N, IDNO}, {Qt::Key_C, IDCANCEL}};
    const std::vector<std::pair<int, std::vector<Letter>>> cases = {
        {MB_OK + MB_ICONWARNING, {{Qt::Key_A, IDOK}}},
        {MB_OKCANCEL + MB_ICONWARNING + MB_DEFBUTTON2, {{Qt::Key_A, IDOK}, {Qt::Key_C, IDCANCEL}}},
        {MB_YESNOCANCEL + MB_ICONQUESTION, yes_no_cancel},
        {MB_YESNOCANCEL + MB_ICONQUESTION + MB_DEFBUTTON3, yes_no_cancel},
        {MB_YESNO + MB_ICONQUESTION, yes_no},
        {MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2, yes_no},
    };
    for (const auto& [style, letters] : cases) {
        for (const Letter& letter : letters) {
            for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::AltModifier}) {
                const int answer = AnswerRealBox(
                    style, [&](QMessageBox& box) { PressKey(box, letter.key, modifier); });
                EXPECT_EQ(answer, letter.answer)
                    << style << " " << QKeySequence(letter.key | modifier).toString().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zem
