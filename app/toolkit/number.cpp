#include "app/toolkit/number.h"

#include <cmath>

namespace toolkit {

std::optional<double> textToDouble(const QString& text, QLocale locale) {
    // With grouping allowed, an English locale reads "0,150" as 150.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double number = locale.toDouble(text, &isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace toolkit
