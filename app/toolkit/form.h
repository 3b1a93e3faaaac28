// A top-level window that opens maximised and owns the controls placed on it.
#pragma once

#include "app/toolkit/units.h"

#include <QWidget>

#include <utility>

namespace toolkit {

class Form : public QWidget {
public:
    Form(const QString& name, const QString& caption, QColor backColor, Twips restoredWidth, Twips restoredHeight);

    // Controls take the focus in the order in which they are added: that is their TabIndex.
    template <class Control, class... Properties>
    Control* add(const QString& name, Bounds bounds, Properties&&... properties) {
        auto* control = new Control(*this, std::forward<Properties>(properties)...);
        control->setObjectName(name);
        control->setGeometry(toPixels(bounds));
        return control;
    }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void releaseWindowIfHidden();
};

} // namespace toolkit
