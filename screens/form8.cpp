/*
 * Builds a screen with one figure and three options, and makes the option of 90 the answer.
 */
#include "assets/figures.h"
#include "screens/forms.h"

// Question 8: one piece of a central angle, chosen from three values.
Form8::Form8(Quiz& quiz) : QuestionScreen(quiz, 8, "Form8") {
    addQuestion("Label1", {360, 480, 9855, 1095}, 21.75, colors::blue,
                "По данным рисунка найти градусную меру угла, обозначенного буквой.");
    // Added before the options, so the screen opens with the focus here.
    addNextButton("Command1", {960, 8040, 3615, 615});
    addOption("Option1", {6000, 2400, 1575, 735}, serif(18), "   60");
    addOption("Option2", {6000, 3720, 1575, 735}, serif(18), "   75");
    auto* ninety = addOption("Option3", {6000, 4920, 1575, 735}, serif(18), "   90");
    addResultButton("Command2", {960, 6600, 2175, 615});
    addMarkBox("Text1", {3480, 6600, 615, 615}, sansSerif(24));
    addFigure("Picture1", {2040, 2400, 2775, 3135}, figures::splitCentralAngle());
    // The inscribed 75 rests on an arc of 150, and the central 60 leaves 150 - 60 = 90 of it.
    setAnswerKey(Choice{ninety});
}
