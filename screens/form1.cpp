/*
 * Builds a question with three options, of which one is right, entirely in the constructor.
 */
#include "screens/forms.h"

// Question 1: which angle is called central.
Form1::Form1(Quiz& quiz) : QuestionScreen(quiz, 1, "Form1") {
    addQuestion("Label1", {360, 240, 10215, 735}, 21.75, colors::darkBlue, "Какой угол называется центральным?");
    // A central angle is defined by its vertex alone. This option's pointer is kept because the
    // answer key at the end needs it.
    auto* atCentre =
        addOption("Option1", {480, 1680, 10095, 735}, serif(14.25), "Вершина которого лежит в центре окружности.");
    addOption("Option2", {480, 2760, 10095, 735}, serif(14.25),
              "Вершина которого лежит на окружности, а стороны пересекают окружность.");
    addOption("Option3", {480, 3840, 10095, 735}, serif(14.25),
              "Угол, одна из сторон которого проходит через центр окружности.");
    addNextButton("Command1", {480, 7200, 3615, 615});
    addResultButton("Command2", {600, 5520, 2175, 615});
    addMarkBox("Text1", {3000, 5520, 615, 615}, serif(27.75));
    setAnswerKey(Choice{atCentre});
}
