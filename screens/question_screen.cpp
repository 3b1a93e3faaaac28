/*
 * Gives the question screens their controls and answers their buttons. A constructor adds controls
 * through the add functions and stores a key; a press of the result button later reads the
 * controls, compares them with that key and writes to the mark box. The next button hides this
 * screen and has the quiz show the following one.
 */
#include "screens/question_screen.h"

#include "screens/marking.h"
#include "screens/quiz.h"

#include <utility>

using namespace toolkit;

namespace {

constexpr Twips restoredWidth = 4680;
constexpr Twips restoredHeight = 3090;
// Shared by the button and the mark box beside it, so that a screen reader names the box by the
// caption to its left.
constexpr auto resultCaption = "Результат";

} // namespace

QuestionScreen::QuestionScreen(Quiz& quiz, int number, const QString& caption)
    : Form("Form" + QString::number(number), caption, colors::peach, restoredWidth, restoredHeight), quiz_(quiz),
      number_(number) {}

void QuestionScreen::addQuestion(const QString& name, Bounds bounds, double points, QColor foreColor,
                                 const QString& caption) {
    add<Label>(name, bounds, caption, serif(points, Emphasis::BoldItalic), Colors{foreColor, colors::mint});
}

OptionButton* QuestionScreen::addOption(const QString& name, Bounds bounds, const QFont& font, const QString& caption) {
    return add<OptionButton>(name, bounds, caption, font, Colors{colors::magenta, colors::mint});
}

Label* QuestionScreen::addAnswerLabel(const QString& name, Bounds bounds, const QString& caption,
                                      std::optional<QColor> foreColor) {
    return add<Label>(name, bounds, caption, serif(14.25), Colors{foreColor, colors::mint});
}

DegreeBox* QuestionScreen::addDegreeBox(const QString& name, Bounds bounds, const QFont& font, Label* label,
                                        std::optional<QColor> foreColor) {
    DegreeBox* box = addTextBox(name, bounds, font, foreColor);
    // The buddy link ties the caption to its box, so the label must already exist.
    label->setBuddy(box);
    return box;
}

void QuestionScreen::addNextButton(const QString& name, Bounds bounds) {
    add<CommandButton>(name, bounds, "Следующий вопрос", serif(14.25), [this] { moveOn(); });
}

void QuestionScreen::addResultButton(const QString& name, Bounds bounds) {
    // The key is looked up at the press, so it may be set after the button is added. The visit
    // picks the mark() overload by the kind of key.
    add<CommandButton>(name, bounds, resultCaption, serif(15.75),
                       [this] { std::visit([this](const auto& key) { mark(key); }, answerKey_); });
}

void QuestionScreen::addMarkBox(const QString& name, Bounds bounds, const QFont& font) {
    markBox_ = addTextBox(name, bounds, font);
    markBox_->setAccessibleName(resultCaption);
}

void QuestionScreen::addFigure(const QString& name, Bounds bounds, const Figure& figure,
                               std::optional<QColor> backColor) {
    // The figure is captured by copy, since painting happens after this call has returned.
    const Picture picture = [figure](QPainter& painter) { drawFigure(painter, figure); };
    add<PictureBox>(name, bounds, picture, backColor);
}

TextBox* QuestionScreen::addTextBox(const QString& name, Bounds bounds, const QFont& font,
                                    std::optional<QColor> foreColor) {
    return add<TextBox>(name, bounds, font, Colors{foreColor, colors::cream});
}

void QuestionScreen::setAnswerKey(AnswerKey key) {
    answerKey_ = std::move(key);
}

void QuestionScreen::moveOn() {
    hide();
    // The last screen has no successor: a request for screen 11 throws.
    quiz_.screen(number_ + 1).show();
}

void QuestionScreen::mark(const Choice& key) {
    // With nothing selected the mark is 0, not an empty box. The key must have been set, as a
    // default one holds a null option.
    markBox_->setText(markText(key.option->value() ? Mark::Right : Mark::Wrong));
}

void QuestionScreen::mark(const Degrees& key) {
    std::vector<TypedDegrees> answers;
    for (const auto& [box, degrees] : key)
        answers.push_back({box->text(), degrees});

    // Built from the default locale at each press, so that locale decides whether 150,0 or 150.0
    // is a number.
    const Verdict verdict = judgeDegrees(answers, QLocale());
    // The answers were copied in key order, so the box index fits the key too. The old mark stays
    // as it was.
    if (const auto* unread = std::get_if<NotANumber>(&verdict))
        key[unread->box].box->askAgain("Введите число");
    else
        markBox_->setText(markText(std::get<Mark>(verdict)));
}
