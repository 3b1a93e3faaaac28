/*
 * Builds a question with three options, of which the last is right, entirely in the constructor.
 */
#include "screens/forms.h"

// Question 2: which angle is called inscribed.
Form2::Form2(Quiz& quiz) : QuestionScreen(quiz, 2, "Form2") {
    addQuestion("Label1", {480, 360, 9975, 855}, 21.75, colors::blue, "Выберите верное утверждение.");
    addOption("Option1", {480, 1680, 9975, 855}, serif(14.25),
              "Вписанным углом называется угол, вершина которого лежит в центре окружности.");
    addOption("Option2", {480, 2880, 9975, 855}, serif(14.25),
              "Вписанным углом называется угол, сторона которого является диаметром окружности.");
    // An inscribed angle needs both conditions, the vertex on the circle and sides that cut it.
    // The first option describes a central angle instead, so the key must point here.
    auto* onCircle = addOption(
        "Option3", {480, 4080, 9975, 855}, serif(14.25),
        "Вписанным углом называется угол, вершина которого лежит на окружности, а стороны пересекают окружность.");
    addNextButton("Command1", {600, 7680, 3615, 615});
    addResultButton("Command2", {600, 5880, 2175, 615});
    addMarkBox("Text1", {3120, 5880, 615, 615}, serif(27.75));
    setAnswerKey(Choice{onCircle});
}
