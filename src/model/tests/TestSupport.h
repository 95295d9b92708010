// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Config.h"
#include "model/Nations.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Lets QCOMPARE print std::string values when they differ.
namespace QTest {
template<>
inline char *toString(const std::string &s)
{
    return toString(QByteArray::fromStdString(s));
}
} // namespace QTest

namespace testsupport {

using namespace vantrel;

#ifdef VANTREL_TEST_DATA
// A euro.cfg like the game's: accented names in Windows-1252 and one empty place.
inline const QString fixture = QStringLiteral(VANTREL_TEST_DATA "/euro.cfg");
#endif

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The 84 places of Nations in file order.
inline QList<QByteArray> tablePlaces()
{
    QList<QByteArray> places;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            places.append(QByteArray::fromStdString(Nations[i].Slots[j]));
        }
    }
    return places;
}

// A euro.cfg made of the given places; headers and separators may be replaced to
// make files that deviate from the layout.
inline QByteArray buildFile(const QList<QByteArray> &places, const QByteArray &lineEnd = "\r\n",
                            const QList<QByteArray> &headers = {}, const QByteArray &separator = "")
{
    QByteArray file;
    qsizetype k = 0;
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            file += separator + lineEnd;
        }
        file += (headers.isEmpty() ? QByteArray(NationLayout[i].Header) : headers[i]) + lineEnd;
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            file += places.value(k++) + lineEnd;
        }
    }
    return file;
}

// Runs op and returns the IoError code it fails with, or 0 when it succeeds.
template<typename Op>
int failureCode(Op op, QByteArray *message = nullptr)
{
    try {
        op();
    } catch (const IoError &e) {
        if (message) {
            *message = e.what();
        }
        return e.code();
    }
    return 0;
}

// Runs op in a child process, as another user when uid is not 0, and returns the
// IoError code it failed with (0 on success). Lets a test change limits and
// identity without touching the test process itself.
template<typename Op>
int codeInChild(uid_t uid, Op op)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (uid != 0 && (setgid(uid) != 0 || setuid(uid) != 0)) {
            _exit(250);
        }
        _exit(failureCode(op) % 250);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void fillTable(const QList<QByteArray> &places)
{
    qsizetype k = 0;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            Nations[i].Slots[j] = places.value(k++).toStdString();
        }
    }
}

} // namespace testsupport
