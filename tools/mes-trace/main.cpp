/*
 * Runs MesTraceCommand on the command-line arguments minus the program name and exits with the
 * code it returns.
 */
#include "tools/mes-trace/mestracecommand.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return MesTraceCommand().run(args, stdout, stderr);
}
