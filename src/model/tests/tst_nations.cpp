// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Nations.h"

#include "model/tests/TestSupport.h"

#include <QtTest>

using namespace vantrel;

namespace {

// Marks every slot of every nation, the unused ones included, so that a wrong
// index or an overrun shows as a wrong text.
void fillTable(const char *tag)
{
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < FieldCount; ++j) {
            Nations[i].Slots[j] = j < NationLayout[i].SlotCount() ? QByteArray(tag).append(QByteArray::number(i * 100 + j)).toStdString()
                                                                  : std::string();
        }
    }
}

QList<int> usedFields(const QString &fields)
{
    QList<int> result;
    for (const QString &f : fields.split(',')) {
        result.append(f.toInt() - 1);
    }
    return result;
}

} // namespace

class TestNations : public QObject
{
    Q_OBJECT

private slots:
    void init() { Nations = NationTable(); }

    void layoutHasTwelveNationsAndEightyFourPlaces()
    {
        int total = 0;
        for (const NationInfo &n : NationLayout) {
            QCOMPARE(QByteArray(n.Header), QByteArray("*") + n.ListText);
            total += n.SlotCount();
        }
        QCOMPARE(total, PlaceCount);
    }

    // The fields carrying Slots[0], Slots[1], ... of each nation, as the window shows them.
    void slotsSitInTheirCompetitionFields_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("fields");
        QTest::newRow("Belgium") << 0 << "1,3,4,5,8,9";
        QTest::newRow("Denmark") << 1 << "1,3,4,5,8";
        QTest::newRow("England") << 2 << "1,2,3,4,5,6,7,8,10";
        QTest::newRow("France") << 3 << "1,2,3,4,5,6,7,8,9";
        QTest::newRow("Germany") << 4 << "1,2,3,4,5,6,8";
        QTest::newRow("Holland") << 5 << "1,2,3,4,5,6,8";
        QTest::newRow("Italy") << 6 << "1,2,3,4,5,6,7,8,9";
        QTest::newRow("Norway") << 7 << "1,3,4,5,8,9";
        QTest::newRow("Portugal") << 8 << "1,2,3,4,5,6";
        QTest::newRow("Scotland") << 9 << "1,3,4,5";
        QTest::newRow("Spain") << 10 << "1,2,3,4,5,6,7,8,9,10";
        QTest::newRow("Sweden") << 11 << "1,3,4,5,8,9";
    }

    void slotsSitInTheirCompetitionFields()
    {
        QFETCH(int, nation);
        QFETCH(QString, fields);
        const QList<int> expected = usedFields(fields);
        const NationInfo &info = NationLayout[nation];
        QCOMPARE(info.SlotCount(), expected.size());
        QList<int> derived;
        for (int j = 0; j < info.SlotCount(); ++j) {
            derived.append(info.FieldOfSlot(j));
        }
        QCOMPARE(derived, expected);

        // ShowNation after another nation: the nation's own fields hold its texts,
        // every other field is hidden and emptied.
        fillTable("t");
        FieldPanel panel;
        ShowNation(10, panel); // Spain fills all ten fields first
        ShowNation(nation, panel);
        for (int f = 0; f < FieldCount; ++f) {
            const int slot = expected.indexOf(f);
            QCOMPARE(panel.Fields[f].Visible, slot >= 0);
            QCOMPARE(panel.Fields[f].Text, slot >= 0 ? Nations[nation].Slots[slot] : std::string());
        }

        // ApplyNation reads exactly those fields, in slot order, and nothing else.
        const NationTable before = Nations;
        for (int f = 0; f < FieldCount; ++f) {
            panel.Fields[f].Text = "typed" + std::to_string(f);
        }
        ApplyNation(nation, panel);
        for (int i = 0; i < NationCount; ++i) {
            for (int j = 0; j < FieldCount; ++j) {
                const bool written = i == nation && j < expected.size();
                QCOMPARE(Nations[i].Slots[j], written ? "typed" + std::to_string(expected[j]) : before[i].Slots[j]);
            }
        }
    }

    void applyWithoutANationChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("none chosen") << -1;
        QTest::newRow("past the last") << NationCount;
    }

    void applyWithoutANationChangesNothing()
    {
        QFETCH(int, index);
        fillTable("kept");
        const NationTable before = Nations;
        FieldPanel panel;
        for (FieldPanel::Field &f : panel.Fields) {
            f.Text = "typed";
        }
        ApplyNation(index, panel);
        for (int i = 0; i < NationCount; ++i) {
            QVERIFY(Nations[i].Slots == before[i].Slots);
        }
    }
};

QTEST_GUILESS_MAIN(TestNations)
#include "tst_nations.moc"
