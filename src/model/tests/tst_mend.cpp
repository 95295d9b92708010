// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"
#include "model/GameText.h"
#include "model/Mend.h"

#include "model/tests/EditedFile.h"
#include "testsupport/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace testsupport;

namespace {

// The line each nation's heading stands on in the sample.
constexpr int headings[NationCount] = {1, 9, 16, 27, 38, 47, 56, 67, 75, 83, 89, 101};

// "France 27>28, ..., Sweden 101>102": the headings of nation and every one
// after it, moved by lines.
QByteArray movedFrom(int nation, int by)
{
    // Only headings from the given nation on are listed, because a line added or removed inside a
    // nation leaves that nation's own heading where it was. The format must match movedText byte
    // for byte, as the test compares the two results directly.
    QByteArrayList moved;
    for (int i = nation; i < NationCount; ++i) {
        moved.append(QByteArray(NationLayout[i].ListText) + ' ' + QByteArray::number(headings[i]) + '>'
                     + QByteArray::number(headings[i] + by));
    }
    return moved.join(", ");
}

QByteArray foundText(const Mend &mend)
{
    // The names are indexed by the numeric value of What, so their order must follow that
    // enumeration. A new kind needs its name at the same position, or the lookup reads the wrong
    // entry or past the end.
    static constexpr const char *kinds[] = {"lf", "crcrlf", "utf8", "moved"};
    QByteArrayList found;
    for (const MendFound &f : mend.Found) {
        found.append(QByteArray(kinds[int(f.What)]) + ' ' + QByteArray::number(f.FirstLine) + ' '
                     + QByteArray::number(f.Lines));
    }
    return found.join("; ");
}

QByteArray movedText(const Mend &mend)
{
    QByteArrayList moved;
    for (const NationMoved &m : mend.Moved) {
        // From is the line the layout expects and To the line where the file has the heading, so
        // France pushed down by one reads "France 27>28".
        moved.append(QByteArray(NationLayout[m.Nation].ListText) + ' ' + QByteArray::number(m.From) + '>'
                     + QByteArray::number(m.To));
    }
    return moved.join(", ");
}

// "England -1, 9 slots, dropped 26 30".
QByteArray offText(const Mend &mend)
{
    QByteArrayList off;
    for (const NationOff &o : mend.Off) {
        // The number brings its own minus sign but no plus, so the plus is added for positive
        // counts only. Slots is reported by its size, not by which slots it names.
        QByteArray text = QByteArray(NationLayout[o.Nation].ListText) + ' ' + (o.Lines > 0 ? "+" : "")
                          + QByteArray::number(o.Lines) + ", " + QByteArray::number(o.Slots.size()) + " slots";
        // Lines are dropped when a nation has more than its places can take. A nation that is
        // short has none, and its text ends after the slots.
        if (!o.Dropped.empty()) {
            text += ", dropped";
            for (uint64_t line : o.Dropped) {
                text += ' ' + QByteArray::number(line);
            }
        }
        off.append(text);
    }
    return off.join("; ");
}

// The places of the mended file that differ from the sample's, "Nation/slot=text"
// in UTF-8 apart by '|'.
QByteArray changedPlaces(const NationTable &mended, const NationTable &sample)
{
    QByteArrayList changed;
    // All FieldCount slots are compared, not just those the nation uses, so a text that strays
    // into an unused slot shows up as well.
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < FieldCount; ++j) {
            if (mended[i].Slots[j] != sample[i].Slots[j]) {
                changed.append(QByteArray(NationLayout[i].ListText) + '/' + QByteArray::number(j) + '='
                               + QByteArray::fromStdString(GameTextToUtf8(mended[i].Slots[j])));
            }
        }
    }
    return changed.join('|');
}

} // namespace

// Each row applies edits to the sample through EditedFile and states in short texts what FindMend
// should report. The one test turns the resulting Mend into the same texts with the helpers above,
// compares them, and then reads the mended bytes back through ReadConfig to show that they load as
// the places the Mend promised.
class TestMend : public QObject
{
    Q_OBJECT

private slots:
    void mendUndoesWhatATextEditorBroke_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("found");   // "none": no mend
        QTest::addColumn<QByteArray>("moved");   // headings: layout's line > file's line
        QTest::addColumn<QByteArray>("off");     // nations whose places may be off
        QTest::addColumn<QByteArray>("changed"); // places unlike the sample's; none: the sample's bytes

        const QByteArray none = "none";
        const QByteArray afterEngland = movedFrom(3, 1);
        const QByteArray englandShort = movedFrom(3, -1);
        // clang-format off
        QTest::newRow("FeatherPad: UTF-8 with LF")
            << EditedFile().endAll("\n").utf8().bytes() << QByteArray("lf 1 107; utf8 4 12") << QByteArray()
            << QByteArray() << QByteArray();
        QTest::newRow("LF alone")
            << EditedFile().endAll("\n").bytes() << QByteArray("lf 1 107") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("UTF-8 with a byte order mark")
            << EditedFile().utf8(true).bytes() << QByteArray("utf8 1 13") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("CR CR LF")
            << EditedFile().endAll("\r\r\n").bytes() << QByteArray("crcrlf 1 107") << QByteArray() << QByteArray()
            << QByteArray();
        QTest::newRow("CR CR LF but one line")
            << EditedFile().endAll("\r\r\n").endLine(50, "\r\n").bytes() << QByteArray("crcrlf 1 106") << QByteArray()
            << QByteArray() << QByteArray();
        // The closing 0x1A is not a line of its own: the count stays 107, and the mended bytes
        // equal the sample without it.
        QTest::newRow("CR CR LF and a 0x1A ending the file")
            << EditedFile().endAll("\r\r\n").append("\x1A").bytes() << QByteArray("crcrlf 1 107") << QByteArray()
            << QByteArray() << QByteArray();
        QTest::newRow("an empty line between England and France")
            << EditedFile().insert(27, "").bytes() << QByteArray("moved 27 9") << afterEngland << QByteArray()
            << QByteArray();
        QTest::newRow("empty lines before the first heading")
            << EditedFile().insert(1, "").insert(1, "").bytes() << QByteArray("moved 1 12") << movedFrom(0, 2)
            << QByteArray() << QByteArray();
        QTest::newRow("the empty line between England and France deleted")
            << EditedFile().remove(26).bytes() << QByteArray("moved 27 9") << englandShort << QByteArray() << QByteArray();
        QTest::newRow("England's Arsenal deleted")
            << EditedFile().remove(20).bytes() << QByteArray("moved 27 9") << englandShort
            << QByteArray("England -1, 9 slots")
            << QByteArray("England/3=Liverpool|England/4=Aston Villa|England/5=Leeds United|England/6=Wimbledon|"
                          "England/7=Tottenham Hotspur|England/8=");
        QTest::newRow("Holland's empty place deleted")
            << EditedFile().remove(54).bytes() << QByteArray("moved 56 6") << movedFrom(6, -1)
            << QByteArray("Holland -1, 7 slots") << QByteArray();
        QTest::newRow("a club inserted among England's places")
            << EditedFile().insert(20, "Everton").bytes() << QByteArray("moved 27 9") << afterEngland
            << QByteArray("England +1, 9 slots, dropped 26")
            << QByteArray("England/3=Everton|England/4=Arsenal|England/5=Liverpool|England/6=Aston Villa|"
                          "England/7=Leeds United|England/8=Wimbledon");
        // The line is inserted after endAll, so it alone keeps its LF: one line is counted as lf
        // and the other 107 as crcrlf.
        QTest::newRow("all three and LF: UTF-8, CR CR LF, an empty line ended by LF")
            << EditedFile().endAll("\r\r\n").insert(27, "", "\n").utf8().bytes()
            << QByteArray("lf 27 1; crcrlf 1 107; utf8 4 12; moved 27 9") << afterEngland << QByteArray()
            << QByteArray();
        QTest::newRow("all three with LF throughout")
            << EditedFile().endAll("\n").insert(27, "", "\n").utf8().bytes() << QByteArray("lf 1 108; utf8 4 12; moved 27 9")
            << afterEngland << QByteArray() << QByteArray();
        QTest::newRow("UTF-8, LF and Arsenal deleted")
            << EditedFile().remove(20).endAll("\n").utf8().bytes() << QByteArray("lf 1 106; utf8 4 12; moved 27 9")
            << englandShort << QByteArray("England -1, 9 slots")
            << QByteArray("England/3=Liverpool|England/4=Aston Villa|England/5=Leeds United|England/6=Wimbledon|"
                          "England/7=Tottenham Hotspur|England/8=");
        QTest::newRow("a LF in a place and an empty line inserted")
            << EditedFile().replace(19, "Chel\nsea").insert(27, "").bytes() << QByteArray("moved 27 9") << movedFrom(3, 2)
            << QByteArray() << QByteArray("England/2=Chel\nsea");
        QTest::newRow("LF and a short file")
            << EditedFile().remove(107).endAll("\n").bytes() << QByteArray("lf 1 106") << QByteArray() << QByteArray()
            << QByteArray("Sweden/5=");

        // No row from here on gets a mend. Several pair damage that is mended by itself, such as
        // LF or CR CR LF, with something that stops the mend, which shows that a file is never
        // mended by half.
        QTest::newRow("the sample needs none") << EditedFile().bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("a LF in a place, as the game reads it")
            << EditedFile().replace(19, "Chel\nsea").bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("a lone CR among LF")
            << EditedFile().endAll("\n").endLine(30, "\r").bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("CR CR CR LF")
            << EditedFile().endAll("\r\r\r\n").bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("a heading renamed, with LF")
            << EditedFile().replace(47, "*Netherlands").endAll("\n").bytes() << none << QByteArray() << QByteArray()
            << QByteArray();
        QTest::newRow("a heading twice, and a line deleted")
            << EditedFile().remove(20).replace(22, "*Spain").bytes() << none << QByteArray() << QByteArray()
            << QByteArray();
        QTest::newRow("a heading deleted, CR CR LF")
            << EditedFile().remove(47).endAll("\r\r\n").bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("text before the first heading, UTF-8")
            << EditedFile().insert(1, "euro.cfg").utf8().bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("text after the last place, headings in place, UTF-8")
            << EditedFile().insert(108, "Extra").utf8().bytes() << none << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("a line not empty between nations, CR CR LF")
            << EditedFile().replace(26, "x").endAll("\r\r\n").bytes() << none << QByteArray() << QByteArray()
            << QByteArray();
        // Unlike the closing 0x1A further up, this one has text behind it, and then even the line
        // ends are left alone.
        QTest::newRow("a 0x1A with text after it, CR CR LF")
            << EditedFile().endAll("\r\r\n").append("\x1A" "more").bytes() << none << QByteArray() << QByteArray()
            << QByteArray();
        // The replacement comes after utf8() because its bytes are UTF-8 already. U+015F has no
        // byte in Windows-1252, so the file cannot be converted back without losing it.
        QTest::newRow("UTF-8 with a character beyond Windows-1252")
            << EditedFile().utf8().replace(19, "Be\xc5\x9fikta\xc5\x9f").bytes() << none << QByteArray() << QByteArray()
            << QByteArray();
        QTest::newRow("empty") << QByteArray() << none << QByteArray() << QByteArray() << QByteArray();
        // clang-format on
    }

    void mendUndoesWhatATextEditorBroke()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, found);
        QFETCH(QByteArray, moved);
        QFETCH(QByteArray, off);
        QFETCH(QByteArray, changed);
        const std::optional<Mend> mend = FindMend(file.toStdString());
        // Rows without a mend end here, so their other columns are not looked at.
        if (found == "none") {
            QVERIFY(!mend);
            return;
        }
        QVERIFY(mend);
        QCOMPARE(foundText(*mend), found);
        QCOMPARE(movedText(*mend), moved);
        QCOMPARE(offText(*mend), off);

        NationTable sample;
        ReadConfig(fixture.toStdString(), sample, [] {});
        QCOMPARE(changedPlaces(mend->Places, sample), changed);
        // Equal places alone would not reveal a wrong line end or a misplaced empty line, so where
        // no place differs the bytes must equal the sample's.
        if (changed.isEmpty()) {
            QCOMPARE(QByteArray::fromStdString(mend->Bytes), readFile(fixture));
        }

        // The mended file is the game's layout: read back with nothing a save
        // would drop, the same places, and nothing left to mend.
        QTemporaryDir dir;
        const QString path = dir.filePath("euro.cfg");
        writeFile(path, QByteArray::fromStdString(mend->Bytes));
        NationTable read;
        const ReadReport report = ReadConfig(path.toStdString(), read, [] {});
        QVERIFY(report.Losses.empty());
        QVERIFY(!report.LfWithoutCr);
        QCOMPARE(tablePlaces(read), tablePlaces(mend->Places));
        // Mending must be finished in one pass: the result of a mend is not offered for mending
        // again.
        QVERIFY(!FindMend(mend->Bytes));
    }
};

QTEST_APPLESS_MAIN(TestMend)
#include "tst_mend.moc"
