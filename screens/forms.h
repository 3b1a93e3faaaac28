// The ten screens. Each is described by its constructor, in the file of its name.
#pragma once

#include "screens/question_screen.h"

// make<Screen> in quiz.cpp builds a screen from a Quiz& alone, so a screen listed there needs this
// constructor. The base class keeps the reference, so the quiz must outlive the screen.
struct Form1 : QuestionScreen {
    explicit Form1(Quiz& quiz);
};

struct Form2 : QuestionScreen {
    explicit Form2(Quiz& quiz);
};

struct Form3 : QuestionScreen {
    explicit Form3(Quiz& quiz);
};

struct Form4 : QuestionScreen {
    explicit Form4(Quiz& quiz);
};

struct Form5 : QuestionScreen {
    explicit Form5(Quiz& quiz);
};

struct Form6 : QuestionScreen {
    explicit Form6(Quiz& quiz);
};

struct Form7 : QuestionScreen {
    explicit Form7(Quiz& quiz);
};

struct Form8 : QuestionScreen {
    explicit Form8(Quiz& quiz);
};

struct Form9 : QuestionScreen {
    explicit Form9(Quiz& quiz);
};

struct Form10 : QuestionScreen {
    explicit Form10(Quiz& quiz);

private:
    // Null until it is set, so nothing may read through it before then.
    TallyBox* tallyBox_ = nullptr;
};
