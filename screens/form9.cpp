/*
 * Builds a screen without a figure: a problem in words, two captions with a degree box each, the
 * buttons and the key.
 */
#include "screens/forms.h"

// Question 9: a word problem on a central and an inscribed angle.
Form9::Form9(Quiz& quiz) : QuestionScreen(quiz, 9, "Form9") {
    addQuestion(
        "Label1", {600, 360, 9855, 1575}, 20.25, colors::blue,
        "Центральный угол на 75  больше вписанного, опирающегося на ту же дугу. Найти градусную меру этих углов.");
    auto* inscribedLabel = addAnswerLabel("Label2", {480, 3240, 3735, 615}, "Вписанный угол равен:", colors::magenta);
    auto* centralLabel = addAnswerLabel("Label3", {480, 4440, 3735, 615}, "Центральный угол равен:", colors::magenta);
    auto* inscribed = addDegreeBox("Text1", {4560, 3240, 975, 615}, sansSerif(24), inscribedLabel, colors::black);
    auto* central = addDegreeBox("Text2", {4560, 4440, 975, 615}, sansSerif(24), centralLabel);
    addNextButton("Command1", {480, 7680, 3615, 615});
    addResultButton("Command2", {600, 6240, 2175, 615});
    addMarkBox("Text3", {3120, 6240, 615, 615}, sansSerif(24));
    // With x for the inscribed angle, the central one is both x + 75 and 2x, so x = 75 and 2x =
    // 150. The same numbers in swapped boxes are wrong.
    setAnswerKey(Degrees{{inscribed, 75}, {central, 150}});
}
