// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of vantrel-cli learn from one run of the real program.

#include <QByteArray>
#include <QProcess>

struct Run {
    int Status = -1; // -1 when the program crashed or hung
    QByteArray Out;
    QByteArray Err;
};

// Starts process (its program and arguments set), gives it input on standard
// input and waits for it to end.
inline Run RunToEnd(QProcess &process, const QByteArray &input)
{
    process.start();
    process.write(input);
    process.closeWriteChannel();
    Run run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
        run.Status = process.exitCode();
    }
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}
