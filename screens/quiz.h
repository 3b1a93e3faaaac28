// One run of the quiz. The screens and what their controls hold are its whole state.
#pragma once

#include "screens/question_screen.h"

#include <array>
#include <memory>

class Quiz {
public:
    static constexpr int screenCount = 10;

    Quiz() = default;
    // The screens refer back to their quiz, so it stays where it is.
    Q_DISABLE_COPY_MOVE(Quiz)

    void start();

    // The one instance of Form1 … Form10, made hidden on first use.
    QuestionScreen& screen(int number);

    // The texts of the mark boxes, joined in question order.
    QString tally();

private:
    std::array<std::unique_ptr<QuestionScreen>, screenCount> screens_;
};
