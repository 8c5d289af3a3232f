// Test helper: takes the lock of the book named on the command line, says
// "locked" on stdout and holds it until it is killed.
#include <QCoreApplication>
#include <QTextStream>

#include "store/booklock.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BookLock lock(app.arguments().value(1));
    QTextStream out(stdout);
    if (lock.acquire() != BookLock::Result::Taken) {
        out << "refused: " << lock.problem() << Qt::endl;
        return 1;
    }
    out << "locked" << Qt::endl;
    return app.exec();
}
