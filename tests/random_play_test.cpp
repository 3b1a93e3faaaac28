// Whole runs of random clicks, keys and hostile texts. Each row is named after its seed, so a failure prints it and
// `random_play_test nothingIsLost:"seed 7"` plays it again.
#include "tests/pupil.h"

#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// The list must not be empty. The same seed gives the same picks only while the lists keep their
// length and order.
template <class List>
auto pick(QRandomGenerator& random, const List& list) {
    return list.at(random.bounded(list.size()));
}

// Returns the name of the control that got a key or a text, if it was not a click.
QString doSomething(const Pupil& pupil, QRandomGenerator& random) {
    static const QList keys{Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Space,  Qt::Key_Return, Qt::Key_Up,
                            Qt::Key_Down,   Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Menu,   Qt::Key_Home,
                            Qt::Key_Delete, Qt::Key_0,         Qt::Key_5};
    static const QStringList texts{"45",
                                   "150",
                                   "-",
                                   "1e400",
                                   "6\n0\r\n",
                                   "٤٥",
                                   "４５",
                                   "😀👩‍🏫",
                                   "\u202e54\u202c",
                                   "<b>1</b>",
                                   QString(QChar(0)),
                                   QString(33'000, '9')};

    // Read before acting, because a key such as Tab can move the focus away from the control that
    // received it.
    QString focused = pupil.focus();
    switch (random.bounded(5)) {
    case 0:
        pupil.paste(pick(random, texts));
        return focused;
    case 1:
    case 2: {
        const Qt::Key key = pick(random, keys);
        // Qt's codes below Key_Escape are the characters themselves, so Key_5 carries "5" while
        // Tab and the arrows carry no text.
        pupil.press(key, {}, key < Qt::Key_Escape ? QString(QChar(key)) : QString());
        return focused;
    }
    case 3:
        pupil.clickAt(pick(random, pupil.controls())->geometry().center());
        return {};
    default:
        // The upper bounds are excluded, giving x 1 to 712 and y 1 to 600. The braces make x the
        // first draw, which keeps a seed repeatable.
        pupil.clickAt({random.bounded(1, 713), random.bounded(1, 601)});
        return {};
    }
}

} // namespace

// Keeps a record of what each line edit should hold and compares it with the screen after every
// random step.
class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void nothingIsLost_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void nothingIsLost() {
        QFETCH(const unsigned, seed);
        QRandomGenerator random(seed);
        const Pupil pupil;
        QString earlierMarks;
        for (int question = 1; question <= Quiz::screenCount; ++question) {
            // Held for the whole question, since pupil.screen() gives the next screen once this
            // one closes, and the checks below must still read the old one.
            const QWidget& screen = pupil.screen();
            QCOMPARE(screen.objectName(), "Form" + QString::number(question));
            const QString markBox = pupil.markBoxName();
            const auto textOf = [&](const QString& box) { return screen.findChild<QLineEdit*>(box)->text(); };
            QMap<QString, QString> known;
            // Also demands that each screen opens with its boxes empty.
            for (const auto* box : screen.findChildren<QLineEdit*>())
                known[box->objectName()] = "";

            // The earlier screens are played until a step closes them; the last has no successor,
            // so it gets 100 steps.
            for (int step = 0; screen.isVisible() && (question < Quiz::screenCount || step < 100); ++step) {
                // New spies each step count only that step's presses, whether made by mouse or by
                // key.
                const QSignalSpy nextOrTally(&pupil.control("Command1"), SIGNAL(clicked()));
                const QSignalSpy result(&pupil.control("Command2"), SIGNAL(clicked()));
                const QString typedInto = doSomething(pupil, random);

                // The box that got the input is taken as it now stands, so this step tests the
                // others. After a click the name is empty and matches no box.
                if (known.contains(typedInto))
                    known[typedInto] = textOf(typedInto);
                // While the hint shows, the record stays as it was, so a changed mark fails the
                // comparison below.
                if (!result.isEmpty() && !pupil.seesHint()) {
                    known[markBox] = textOf(markBox);
                    QVERIFY(known[markBox] == "0" || known[markBox] == "1");
                }
                // On the last screen Command1 writes the tally: earlier marks "10" and a current
                // "1" make "101".
                if (question == Quiz::screenCount && !nextOrTally.isEmpty())
                    known["Text2"] = earlierMarks + known[markBox];
                for (const auto& [box, text] : known.asKeyValueRange())
                    QCOMPARE(textOf(box), text);
            }
            earlierMarks += known[markBox];
        }
        // Tallies once more, as the last mark may be newer than the last tally.
        pupil.click("Command1");
        QCOMPARE(pupil.text("Text2"), earlierMarks);
    }
};

QUIZ_TEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
