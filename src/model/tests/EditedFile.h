// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sample euro.cfg as a text editor leaves it, for the tests of mends.

#include "model/GameText.h"
#include "testsupport/TestSupport.h"

#include <QByteArrayList>

namespace testsupport {

// The lines of the sample (CR LF) and how each ends, edited as a text editor
// would: lines removed, inserted, replaced, ended otherwise, saved as UTF-8. Line
// numbers count from 1 in the lines as they stand at each edit.
class EditedFile
{
public:
    EditedFile()
    {
        m_lines = readFile(fixture).split('\n');
        m_lines.removeLast(); // after the last line end
        for (QByteArray &line : m_lines) {
            line.chop(1); // its CR
            m_ends.append("\r\n");
        }
    }
    EditedFile &remove(int line)
    {
        m_lines.removeAt(line - 1);
        m_ends.removeAt(line - 1);
        return *this;
    }
    EditedFile &insert(int line, const QByteArray &text, const QByteArray &end = "\r\n")
    {
        m_lines.insert(line - 1, text);
        m_ends.insert(line - 1, end);
        return *this;
    }
    EditedFile &replace(int line, const QByteArray &text)
    {
        m_lines[line - 1] = text;
        return *this;
    }
    EditedFile &endAll(const QByteArray &end)
    {
        m_ends.fill(end);
        return *this;
    }
    EditedFile &endLine(int line, const QByteArray &end)
    {
        m_ends[line - 1] = end;
        return *this;
    }
    // Saved as UTF-8: the texts so far, and with mark a byte order mark before them.
    EditedFile &utf8(bool mark = false)
    {
        for (QByteArray &line : m_lines) {
            line = QByteArray::fromStdString(GameTextToUtf8(line.toStdString()));
        }
        m_head = mark ? "\xEF\xBB\xBF" : "";
        return *this;
    }
    EditedFile &append(const QByteArray &bytes)
    {
        m_tail += bytes;
        return *this;
    }
    QByteArray bytes() const
    {
        QByteArray file = m_head;
        for (qsizetype k = 0; k < m_lines.size(); ++k) {
            file += m_lines[k] + m_ends[k];
        }
        return file + m_tail;
    }

private:
    QByteArrayList m_lines;
    QByteArrayList m_ends;
    QByteArray m_head;
    QByteArray m_tail;
};

} // namespace testsupport
