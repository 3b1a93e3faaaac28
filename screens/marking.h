// Marks, and the judging of typed degrees: plain functions of values, with no window in sight.
#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>
#include <span>
#include <variant>

enum class Mark { Wrong = 0, Right = 1 };

// An answer that earns no mark, because this box (counted from 0) is the first that holds no number.
struct NotANumber {
    std::size_t box;
};

using Verdict = std::variant<Mark, NotANumber>;

struct TypedDegrees {
    QString text;
    double key;
};

// Right only if every text is exactly its own key.
Verdict judgeDegrees(std::span<const TypedDegrees> answers, const QLocale& locale);

QString markText(Mark mark);
