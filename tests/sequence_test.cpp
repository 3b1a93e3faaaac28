// From the first screen to the tally and the end of the program.
#include "tests/pupil.h"

#include <QTimer>

class SequenceTest : public QObject {
    Q_OBJECT

private slots:
    void screensFollowInOrderAndGiveUpTheirWindows() {
        Pupil pupil;
        for (int question = 1; question < Quiz::screenCount; ++question) {
            const QWidget& screen = pupil.screen();
            QCOMPARE(screen.windowTitle(), "Form" + QString::number(question));
            QVERIFY(screen.isMaximized());
            // Hidden screens count too: on question 3 there must be three, so screens are created
            // when reached and then kept.
            QCOMPARE(QApplication::topLevelWidgets().size(), question);
            pupil.next();
            // Retried for a while, because the window may be given up only after more events have
            // run.
            QTRY_VERIFY(!screen.windowHandle());
        }
        QCOMPARE(&pupil.screen(), &pupil.quiz.screen(10));
    }

    void tally_data() {
        QTest::addColumn<QString>("run"); // + right, - wrong, blank skipped
        QTest::addColumn<QString>("tally");
        QTest::newRow("all right") << "++++++++++"
                                   << "1111111111";
        QTest::newRow("all wrong") << "----------"
                                   << "0000000000";
        // Skipped questions leave no gap: the wrong fourth answer becomes the third digit of the
        // tally.
        QTest::newRow("two skipped") << "++ -++ +-+"
                                     << "11011101";
        QTest::newRow("all skipped") << "          "
                                     << "";
    }

    void tally() {
        QFETCH(const QString, run);
        const Pupil pupil;
        for (int question = 1; question <= Quiz::screenCount; ++question) {
            const QStringList right = rightAnswer(question);
            // A choice is made wrong by pressing the result button with nothing chosen, a typed
            // answer by putting "7" in each box.
            const bool isChoice = right.front().startsWith("Option");
            if (run[question - 1] == '+')
                pupil.answer(right);
            else if (run[question - 1] == '-')
                pupil.answer(isChoice ? QStringList() : QStringList(right.size(), "7"));
            if (question < Quiz::screenCount)
                pupil.next();
        }
        // The tally must replace this text, even when all questions were skipped and the result is
        // empty.
        pupil.type("Text2", "stale");
        pupil.click("Command1");
        QTEST(pupil.text("Text2"), "tally");
    }

    void tallyJoinsHandwrittenMarksWholeAndInOrder() {
        // The spaces must survive, and the 40'000 letters exceed the 32767 characters a QLineEdit
        // takes by default.
        const QStringList marks{"a", " б ", "c", "d", QString(40'000, 'e'), "f", "g", "h", "10", "j "};
        const Pupil pupil;
        for (const QString& mark : marks) {
            pupil.click(pupil.markBoxName());
            pupil.paste(mark);
            // Moves on from the first nine screens and tallies on the tenth.
            pupil.click("Command1");
        }
        QCOMPARE(pupil.text("Text2"), marks.join(""));
    }

    void lastMarkReachesTheTallyOnlyAtItsNextPress() {
        const Pupil pupil(9);
        pupil.answer({"1", "2"});
        pupil.next();
        pupil.click("Command1");
        pupil.answer(rightAnswer(10));
        // Question 10 is now marked "1", but the tally still shows only the "0" from question 9.
        QCOMPARE(pupil.text("Text2"), "0");
        pupil.click("Command1");
        QCOMPARE(pupil.text("Text2"), "01");
    }

    void programEnds_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("exit button") << false;
        QTest::newRow("close box") << true;
    }

    void programEnds() {
        QFETCH(const bool, byCloseBox);
        const Pupil pupil(10);
        // The timer fires only once exec() below is running, so the program is ended from inside
        // its event loop.
        QTimer::singleShot(0, &pupil.screen(), [&] {
            if (byCloseBox)
                pupil.screen().close();
            else
                pupil.click("Command3");
        });
        // If the program fails to end, this makes exec() return 1 after 30 seconds, so the test
        // fails instead of hanging.
        QTimer::singleShot(30'000, &pupil.screen(), [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(visibleWindows().isEmpty());
    }
};

QUIZ_TEST_MAIN(SequenceTest)
#include "sequence_test.moc"
