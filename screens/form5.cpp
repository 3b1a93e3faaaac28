/*
 * Builds a screen with two figures and a degree box for each, and sets the number each box must
 * hold. The labels are made before the boxes because addDegreeBox ties a box to its label.
 */
#include "assets/figures.h"
#include "screens/forms.h"

// Question 5: the central angle of one part of a circle cut into equal parts.
Form5::Form5(Quiz& quiz) : QuestionScreen(quiz, 5, "Form5") {
    addQuestion("Label1", {360, 360, 10215, 1095}, 20.25, colors::blue,
                "Каждая из окружностей разделена на равные части. Найти градусную меру отмеченных углов.");
    auto* leftLabel = addAnswerLabel("Label2", {720, 5760, 1695, 615}, "Ответ 1");
    auto* rightLabel = addAnswerLabel("Label3", {6360, 5760, 1695, 615}, "Ответ 2");
    auto* left = addDegreeBox("Text1", {2640, 5760, 975, 615}, serif(18), leftLabel);
    auto* right = addDegreeBox("Text2", {8280, 5760, 975, 615}, serif(18), rightLabel);
    addNextButton("Command1", {720, 8280, 3615, 615});
    addResultButton("Command2", {720, 7080, 2175, 615});
    addMarkBox("Text3", {3120, 7080, 615, 615}, sansSerif(24));
    addFigure("Picture1", {840, 1920, 2895, 3135}, figures::circleInSixParts(), colors::peach);
    addFigure("Picture2", {6480, 2040, 2895, 3135}, figures::circleInFourParts(), colors::peach);
    // Six equal parts give 360 / 6 = 60 and four give 360 / 4 = 90. If both texts are unreadable,
    // the earlier entry is the one asked for again.
    setAnswerKey(Degrees{{left, 60}, {right, 90}});
}
