// What the ten screens share: the window, the look of each kind of control, marking and moving on. A screen's
// constructor adds its controls in focus order, with bounds in twips, and sets its answer key.
#pragma once

#include "app/toolkit/controls.h"
#include "app/toolkit/form.h"
#include "assets/figure.h"
#include "screens/colors.h"

#include <optional>
#include <variant>
#include <vector>

class Quiz;

using toolkit::Bounds;
using toolkit::sansSerif;
using toolkit::serif;

using DegreeBox = toolkit::TextBox;
using MarkBox = toolkit::TextBox;
using TallyBox = toolkit::TextBox;

// The option that must be selected.
struct Choice {
    const toolkit::OptionButton* option;
};

// The number that each box must hold.
struct DegreeKey {
    DegreeBox* box;
    double degrees;
};
using Degrees = std::vector<DegreeKey>;

using AnswerKey = std::variant<Choice, Degrees>;

class QuestionScreen : public toolkit::Form {
public:
    const MarkBox& markBox() const { return *markBox_; }

protected:
    QuestionScreen(Quiz& quiz, int number, const QString& caption);

    void addQuestion(const QString& name, Bounds bounds, double points, QColor foreColor, const QString& caption);
    toolkit::OptionButton* addOption(const QString& name, Bounds bounds, const QFont& font, const QString& caption);
    toolkit::Label* addAnswerLabel(const QString& name, Bounds bounds, const QString& caption,
                                   std::optional<QColor> foreColor = {});
    DegreeBox* addDegreeBox(const QString& name, Bounds bounds, const QFont& font, toolkit::Label* label,
                            std::optional<QColor> foreColor = {});
    void addNextButton(const QString& name, Bounds bounds);
    void addResultButton(const QString& name, Bounds bounds);
    void addMarkBox(const QString& name, Bounds bounds, const QFont& font);
    void addFigure(const QString& name, Bounds bounds, const Figure& figure, std::optional<QColor> backColor = {});
    toolkit::TextBox* addTextBox(const QString& name, Bounds bounds, const QFont& font,
                                 std::optional<QColor> foreColor = {});

    void setAnswerKey(AnswerKey key);

private:
    void moveOn();
    void mark(const Choice& key);
    void mark(const Degrees& key);

    Quiz& quiz_;
    int number_;
    AnswerKey answerKey_;
    MarkBox* markBox_ = nullptr;
};
