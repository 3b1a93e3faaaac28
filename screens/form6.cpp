/*
 * Builds a screen that pairs two figures with two degree boxes, and lists the boxes in the key in
 * the order in which they are judged.
 */
#include "assets/figures.h"
#include "screens/forms.h"

// Question 6: what a given angle leaves of a full turn, and of a straight angle.
Form6::Form6(Quiz& quiz) : QuestionScreen(quiz, 6, "Form6") {
    addQuestion("Label1", {480, 360, 9855, 1095}, 21.75, colors::blue,
                "По данным рисунков найти градусную меру углов, обозначенных буквой.");
    auto* leftLabel = addAnswerLabel("Label2", {720, 5160, 1695, 615}, "Ответ 1");
    auto* rightLabel = addAnswerLabel("Label3", {6720, 5160, 1695, 615}, "Ответ 2");
    auto* left = addDegreeBox("Text1", {2640, 5160, 1095, 615}, serif(24), leftLabel);
    auto* right = addDegreeBox("Text2", {8640, 5160, 1095, 615}, serif(24), rightLabel);
    addNextButton("Command1", {720, 8040, 3615, 615});
    addResultButton("Command2", {720, 6840, 2175, 615});
    addMarkBox("Text3", {3240, 6840, 615, 615}, sansSerif(24));
    addFigure("Picture1", {1200, 1920, 2415, 2775}, figures::restOfFullTurn(), colors::peach);
    addFigure("Picture2", {7200, 2040, 2415, 2775}, figures::restOfStraightAngle());
    // The figures give 315 and 30: 360 - 315 = 45 is left of the full turn, and 180 - 30 = 150 of
    // the straight angle.
    setAnswerKey(Degrees{{left, 45}, {right, 150}});
}
