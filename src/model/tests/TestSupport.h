// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Config.h"
#include "model/Nations.h"
#include "model/tests/FailureCode.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>

#include <cerrno>
#include <grp.h>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// The 84 places of a table (the window's, Nations, unless given) in file order.
inline QList<QByteArray> tablePlaces(const NationTable &table = Nations)
{
    QList<QByteArray> places;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            places.append(QByteArray::fromStdString(table[i].Slots[j]));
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

// failureCode with the message as QByteArray, for QCOMPARE.
template<typename Op>
int failureCode(Op op, QByteArray *message)
{
    std::string text;
    const int code = failureCode(op, &text);
    *message = QByteArray::fromStdString(text);
    return code;
}

// The first user a test that runs as root drops to, to save as someone else.
constexpr uid_t OtherUser = 4242;

// What valueInChild returns when the child gave no answer: it could not become the
// user asked for, or it crashed or hung (an alarm ends a child after a minute).
constexpr int NoAnswer = std::numeric_limits<int>::min();

// A child process running as user uid (with group uid and the extra groups) when
// that is not who the test runs as: 0 in the child, its pid in the parent. A child
// that cannot become that user ends at once.
inline pid_t forkAs(uid_t uid, const std::vector<gid_t> &groups = {})
{
    const pid_t pid = fork();
    if (pid == 0 && uid != geteuid()
        && (setgroups(groups.size(), groups.data()) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) {
        _exit(1);
    }
    return pid;
}

// Runs fn in a child process (see forkAs) and returns its result, or NoAnswer.
// The result comes back through a pipe: an exit status keeps only 8 bits.
template<typename Fn>
int valueInChild(uid_t uid, Fn fn, const std::vector<gid_t> &groups = {})
{
    int ends[2];
    if (pipe(ends) != 0) {
        return NoAnswer;
    }
    const pid_t pid = forkAs(uid, groups);
    if (pid == 0) {
        close(ends[0]);
        alarm(60);
        const int value = fn();
        if (write(ends[1], &value, sizeof value) != sizeof value) {
            _exit(1);
        }
        _exit(0);
    }
    close(ends[1]);
    int value = 0;
    ssize_t got = -1;
    if (pid > 0) {
        do {
            got = read(ends[0], &value, sizeof value);
        } while (got < 0 && errno == EINTR);
        waitpid(pid, nullptr, 0);
    }
    close(ends[0]);
    return got == sizeof value ? value : NoAnswer;
}

// The IoError code op fails with in a child process (0 on success), or NoAnswer.
// Lets a test change limits and identity without touching the test process.
template<typename Op>
int codeInChild(uid_t uid, Op op, const std::vector<gid_t> &groups = {})
{
    return valueInChild(
        uid, [&] { return failureCode(op); }, groups);
}

inline void fillTable(const QList<QByteArray> &places, NationTable &table = Nations)
{
    qsizetype k = 0;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            table[i].Slots[j] = places.value(k++).toStdString();
        }
    }
}

} // namespace testsupport
