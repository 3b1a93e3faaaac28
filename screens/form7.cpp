/*
 * Builds a screen with two figures and two degree boxes; a press of the result button compares
 * both boxes with the key set in the last step.
 */
#include "assets/figures.h"
#include "screens/forms.h"

// Question 7: a central and an inscribed angle on one arc, each found from the other.
Form7::Form7(Quiz& quiz) : QuestionScreen(quiz, 7, "Form7") {
    addQuestion("Label1", {480, 480, 9855, 1095}, 21.75, colors::blue,
                "По данным рисунков найти градусную меру углов, обозначенных буквой.");
    auto* leftLabel = addAnswerLabel("Label2", {1560, 5280, 1695, 615}, "Ответ 1");
    auto* rightLabel = addAnswerLabel("Label3", {6600, 5280, 1695, 615}, "Ответ 2");
    auto* central = addDegreeBox("Text1", {3480, 5280, 1095, 615}, serif(24), leftLabel);
    auto* inscribed = addDegreeBox("Text2", {8520, 5280, 1095, 615}, serif(24), rightLabel);
    addNextButton("Command1", {1080, 8280, 3615, 615});
    addResultButton("Command2", {1200, 6960, 2175, 615});
    addMarkBox("Text3", {3720, 6960, 615, 615}, sansSerif(24));
    addFigure("Picture1", {1680, 2040, 2655, 3015}, figures::centralFromInscribed());
    addFigure("Picture2", {6840, 2040, 2775, 3015}, figures::inscribedFromCentral());
    // An inscribed angle is half the central angle on its arc. The left figure gives 75, so the
    // central angle is 2 * 75 = 150; the right one gives 60, so the inscribed angle is 30.
    setAnswerKey(Degrees{{central, 150}, {inscribed, 30}});
}
