/*
 * Builds a question with four options, of which the second is right, entirely in the constructor.
 */
#include "screens/forms.h"

// Question 3: the measure of a central angle.
Form3::Form3(Quiz& quiz) : QuestionScreen(quiz, 3, "Form3") {
    addQuestion("Label1", {480, 480, 9855, 855}, 21.75, colors::blue, "Чему равна градусная мера центрального угла?");
    addOption("Option1", {480, 1920, 9855, 735}, serif(14.25), "   180");
    // On an arc of 60 degrees a central angle measures 60, while an inscribed one measures half,
    // 30, which is what the third option describes.
    auto* wholeArc =
        addOption("Option2", {480, 3120, 9855, 855}, serif(14.25), "   Градусной мере дуги, на которую опирается.");
    addOption("Option3", {480, 4440, 9975, 855}, serif(14.25),
              "   Половине градусной меры дуги, на которую опирается.");
    addOption("Option4", {480, 5760, 9975, 855}, serif(14.25), "    90");
    addNextButton("Command1", {480, 8400, 3615, 615});
    addResultButton("Command2", {480, 7320, 2175, 615});
    addMarkBox("Text1", {3000, 7320, 615, 615}, serif(27.75));
    setAnswerKey(Choice{wholeArc});
}
