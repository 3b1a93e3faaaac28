#include "screens/marking.h"

#include "app/toolkit/number.h"

Verdict judgeDegrees(std::span<const TypedDegrees> answers, const QLocale& locale) {
    Mark mark = Mark::Right;
    for (std::size_t box = 0; box < answers.size(); ++box) {
        const std::optional<double> degrees = toolkit::textToDouble(answers[box].text, locale);
        if (!degrees)
            return NotANumber{box};
        // No early return: a later box may hold no number, and then there is no mark at all.
        if (*degrees != answers[box].key)
            mark = Mark::Wrong;
    }
    return mark;
}

QString markText(Mark mark) {
    return QString::number(static_cast<int>(mark));
}
