// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of every part share, on every system. The POSIX tests' child
// processes are in ChildProcess.h.

#include "model/Config.h"
#include "model/Nations.h"
#include "testsupport/FailureCode.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>

#include <string>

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

// How many rounds a test of things at once runs: few, unless VANTREL_ROUNDS
// asks for more (the stress tests, ctest -L stress).
inline int Rounds(int few)
{
    const int asked = qEnvironmentVariableIntValue("VANTREL_ROUNDS");
    return asked > 0 ? asked : few;
}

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
