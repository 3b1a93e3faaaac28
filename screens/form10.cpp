/*
 * Builds a question answered by a typed number, and adds to it the button that shows the tally and
 * the one that ends the program.
 */
#include "app/toolkit/application.h"
#include "assets/figures.h"
#include "screens/forms.h"
#include "screens/quiz.h"

using toolkit::CommandButton;

// Question 10: an inscribed angle from a reflex central one. Then the tally and the exit.
Form10::Form10(Quiz& quiz) : QuestionScreen(quiz, 10, "") {
    addQuestion("Label2", {360, 360, 9855, 1095}, 21.75, colors::blue,
                "По данным рисунка найти градусную меру угла, обозначенного буквой.");
    auto* label = addAnswerLabel("Label1", {840, 5280, 1695, 615}, "Ответ ", colors::magenta);
    auto* inscribed = addDegreeBox("Text1", {2880, 5280, 1095, 615}, serif(24), label);
    // The handler reads tallyBox_ only when clicked, so the box may be made after the button. It
    // holds a reference to the quiz, which must therefore outlive this screen.
    auto* tallyButton =
        add<CommandButton>("Command1", {4920, 5520, 1695, 735}, "ИТОГ", serif(14.25, toolkit::Emphasis::Bold),
                           [this, &quiz] { tallyBox_->setText(quiz.tally()); });
    tallyBox_ = addTextBox("Text2", {6840, 5520, 3855, 735}, sansSerif(24));
    tallyBox_->setAccessibleName(tallyButton->text());
    addResultButton("Command2", {6480, 4200, 2175, 615});
    addMarkBox("Text4", {9120, 4200, 615, 615}, sansSerif(24));
    add<CommandButton>("Command3", {6840, 6960, 3375, 1455}, "ВЫХОД", serif(24), toolkit::end);
    addFigure("Picture1", {1320, 1920, 2535, 2895}, figures::inscribedFromReflex());
    // The figure prints 270, so the answer is (360 − 270) / 2 = 45.
    setAnswerKey(Degrees{{inscribed, 45}});
}
