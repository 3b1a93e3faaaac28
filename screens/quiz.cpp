/*
 * Makes the screens on demand and keeps them, so a screen shown again still holds its answers. The
 * makers stand in question order, and screen numbers count from 1.
 */
#include "screens/quiz.h"

#include "screens/forms.h"

namespace {

template <class Screen>
std::unique_ptr<QuestionScreen> make(Quiz& quiz) {
    return std::make_unique<Screen>(quiz);
}

constexpr std::array makers{make<Form1>, make<Form2>, make<Form3>, make<Form4>, make<Form5>,
                            make<Form6>, make<Form7>, make<Form8>, make<Form9>, make<Form10>};
static_assert(makers.size() == Quiz::screenCount);

} // namespace

void Quiz::start() {
    screen(1).show();
}

QuestionScreen& Quiz::screen(int number) {
    // Number 0 wraps to a huge index, so at() throws for it as it does for 11.
    const auto index = static_cast<std::size_t>(number - 1);
    std::unique_ptr<QuestionScreen>& instance = screens_.at(index);
    if (!instance)
        instance = makers.at(index)(*this);
    return *instance;
}

QString Quiz::tally() {
    QString marks;
    // Makes the screens not yet opened as well.
    for (int number = 1; number <= screenCount; ++number)
        marks += screen(number).markBox().text();
    return marks;
}
