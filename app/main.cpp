#include "app/toolkit/application.h"
#include "screens/quiz.h"

#include <QApplication>

int main(int /*argc*/, char** argv) {
    // The quiz takes no command line, and Qt would act on any options of its own that it found there.
    int nameOnly = 1;
    const QApplication application(nameOnly, argv);
    toolkit::setUp();

    Quiz quiz;
    quiz.start();
    return QApplication::exec();
}
