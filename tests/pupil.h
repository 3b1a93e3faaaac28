// A fresh quiz and someone to play it. Clicks and keys go in through the window, as real ones do.
#pragma once

#include "app/toolkit/application.h"
#include "screens/quiz.h"

#include <QTest>

// QTEST_MAIN, with the toolkit set up as it is in the program.
#define QUIZ_TEST_MAIN(Test)                                                                                           \
    int main(int argc, char** argv) {                                                                                  \
        const QApplication application(argc, argv);                                                                    \
        toolkit::setUp();                                                                                              \
        Test test;                                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

class Pupil {
public:
    // Starts the quiz and skips ahead to that question.
    explicit Pupil(int question = 1);

    // The one window on show.
    QWidget& screen() const;
    QList<QWidget*> controls() const;
    QWidget& control(const QString& name) const;
    QString text(const QString& name) const;
    QString focus() const;
    QString markBoxName() const;
    QString mark() const;
    bool seesHint() const;

    void click(const QString& name) const;
    void clickAt(QPoint position) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) const;
    void send(QInputEvent&& event, quint64 timestamp = 0) const;
    // Replaces what the box holds.
    void type(const QString& name, const QString& text) const;
    void paste(const QString& text) const;

    // Clicks the option of that name, or types the texts into Text1 and Text2; then presses the result button.
    void answer(const QStringList& answer) const;
    void next() const;

    Quiz quiz;
};

QWidgetList visibleWindows();
QStringList rightAnswer(int question);
