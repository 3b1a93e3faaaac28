/*
 * Lays out the four statements of question 4 and makes the third the answer: an inscribed angle is
 * half the arc it rests on, so an arc of 150 gives 75.
 */
#include "screens/forms.h"

// Question 4: the measure of an inscribed angle.
Form4::Form4(Quiz& quiz) : QuestionScreen(quiz, 4, "Form4") {
    addQuestion("Label1", {480, 360, 9975, 855}, 21.75, colors::blue, "Чему равна градусная мера вписанного угла?");
    addOption("Option1", {480, 1560, 9975, 855}, serif(14.25), "   Градусной мере дуги, на которую опирается.");
    addOption("Option2", {480, 2880, 9975, 855}, serif(14.25), "   90");
    auto* halfArc = addOption("Option3", {480, 4320, 10095, 855}, serif(14.25),
                              "  Половине  градусной меры  дуги, на которую опирается.");
    addOption("Option4", {480, 5760, 10215, 855}, serif(14.25), "   180");
    // Added before the result button, though it stands lower on the screen, so Tab reaches it
    // first.
    addNextButton("Command1", {480, 8400, 3615, 615});
    addResultButton("Command2", {480, 7200, 2175, 615});
    addMarkBox("Text1", {3000, 7200, 615, 615}, serif(27.75));
    setAnswerKey(Choice{halfArc});
}
