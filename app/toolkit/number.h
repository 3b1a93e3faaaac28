// Reading a number that the user typed.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace toolkit {

// The finite number that the text writes in this locale. Blanks may stand around it; digits may not be grouped.
std::optional<double> textToDouble(const QString& text, QLocale locale);

} // namespace toolkit
