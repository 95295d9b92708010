// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Nations.h"
#include "model/PlaceNames.h"

#include "testsupport/TestSupport.h"

#include <QtTest>

using namespace vantrel;

namespace {

// Marks every slot of every nation, the unused ones included, so that a wrong
// index or an overrun shows as a wrong text.
void fillTable(NationTable &table, const char *tag)
{
    // The number i * 100 + j is unique because a nation has fewer than 100 slots. With the tag
    // "t", England's slot 3 becomes "t203", so a misplaced text tells where it came from.
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < FieldCount; ++j) {
            table[i].Slots[j] = j < NationLayout[i].SlotCount()
                                    ? QByteArray(tag).append(QByteArray::number(i * 100 + j)).toStdString()
                                    : std::string();
        }
    }
}

// The rows count fields from 1 as the window does, the code from 0: "1,3,4" gives 0, 2, 3. The
// position in the list is the slot, the value its field.
QList<int> usedFields(const QString &fields)
{
    QList<int> result;
    for (const QString &f : fields.split(',')) {
        result.append(f.toInt() - 1);
    }
    return result;
}

} // namespace

// The layout table is checked first, and the later tests build on it: moving texts between slots
// and fields, refusing a nation index out of range, and turning slots into names and back. Tests
// that change texts mostly use tables of their own; the shared Nations is touched where the
// versions without a table argument are tested.
class TestNations : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls this before every test and every data row, so texts put into the shared Nations by
    // one row cannot reach the next.
    void init() { Nations = NationTable(); }

    void layoutHasTwelveNationsAndEightyFourPlaces()
    {
        int total = 0;
        for (const NationInfo &n : NationLayout) {
            QCOMPARE(QByteArray(n.Header), QByteArray("*") + n.ListText);
            total += n.SlotCount();
        }
        // The nations' slot counts must add up to PlaceCount, so changing one nation's layout
        // without the constant fails here.
        QCOMPARE(total, PlaceCount);
    }

    // The fields carrying Slots[0], Slots[1], ... of each nation, as the window shows them.
    void slotsSitInTheirCompetitionFields_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("fields");
        // Belgium has no field 2, so its slot 1 sits in field 3. Such gaps are why a slot number
        // cannot be used as a field number.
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
        NationTable table;
        fillTable(table, "t");
        FieldPanel panel;
        ShowNation(table, 10, panel); // Spain fills all ten fields first
        ShowNation(table, nation, panel);
        for (int f = 0; f < FieldCount; ++f) {
            // A field the nation does not use is missing from the list, and indexOf then gives -1.
            // That one value decides both expectations: hidden, and emptied of Spain's text.
            const int slot = expected.indexOf(f);
            QCOMPARE(panel.Fields[f].Visible, slot >= 0);
            QCOMPARE(panel.Fields[f].Text, slot >= 0 ? table[nation].Slots[slot] : std::string());
        }

        // ApplyNation reads exactly those fields, in slot order, and nothing else.
        const NationTable before = table;
        for (int f = 0; f < FieldCount; ++f) {
            // Each text names its own field, so a slot filled from the wrong one is noticed.
            // Belgium's slot 4 sits in field index 7 and must receive "typed7".
            panel.Fields[f].Text = "typed" + std::to_string(f);
        }
        ApplyNation(table, nation, panel);
        for (int i = 0; i < NationCount; ++i) {
            for (int j = 0; j < FieldCount; ++j) {
                // The check on j also protects expected[j], which is read only when written is
                // true.
                const bool written = i == nation && j < expected.size();
                QCOMPARE(table[i].Slots[j], written ? "typed" + std::to_string(expected[j]) : before[i].Slots[j]);
            }
        }

        // Without a table both work on Nations, the window's table, and on nothing else.
        fillTable(Nations, "w");
        ShowNation(nation, panel);
        for (int f = 0; f < FieldCount; ++f) {
            const int slot = expected.indexOf(f);
            QCOMPARE(panel.Fields[f].Text, slot >= 0 ? Nations[nation].Slots[slot] : std::string());
        }
        // This copy is taken after the first ApplyNation, so the comparison below detects any
        // write to the local table by the version that works on Nations.
        const NationTable applied = table;
        panel.Fields[info.FieldOfSlot(0)].Text = "into Nations";
        ApplyNation(nation, panel);
        for (int i = 0; i < NationCount; ++i) {
            QVERIFY(table[i].Slots == applied[i].Slots);
        }
        QCOMPARE(Nations[nation].Slots[0], "into Nations");
    }

    void applyWithoutANationChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        // The two rows are the nearest invalid indexes on either side of the valid range 0 to
        // NationCount - 1. Every field holds "typed", so a write to any nation would show.
        QTest::newRow("none chosen") << -1;
        QTest::newRow("past the last") << NationCount;
    }

    void applyWithoutANationChangesNothing()
    {
        QFETCH(int, index);
        NationTable table;
        fillTable(table, "kept");
        const NationTable before = table;
        FieldPanel panel;
        for (FieldPanel::Field &f : panel.Fields) {
            f.Text = "typed";
        }
        ApplyNation(table, index, panel);
        for (int i = 0; i < NationCount; ++i) {
            QVERIFY(table[i].Slots == before[i].Slots);
        }
    }

    // A place's name as messages give it, and the names that find it again.
    void placesAreNamedAsPeopleCountThem_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        // Place numbers start again at 1 in each competition: Spain's slot 4 is its fifth place
        // overall but the second of the UEFA Cup.
        QTest::newRow("first place") << 0 << 0 << "Belgium / Champions League / place 1";
        QTest::newRow("after an empty group") << 0 << 5 << "Belgium / InterToto Cup / place 2";
        QTest::newRow("mid-nation") << 10 << 4 << "Spain / UEFA Cup / place 2";
        QTest::newRow("England's ninth under Unknown") << 2 << 8 << "England / Unknown / place 1";
        QTest::newRow("Scotland's last") << 9 << 3 << "Scotland / UEFA Cup / place 2";
        QTest::newRow("Spain's last") << 10 << 9 << "Spain / Unknown / place 1";
    }

    void placesAreNamedAsPeopleCountThem()
    {
        QFETCH(int, nation);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(PlaceName(nation, slot)), name);
        const QStringList parts = name.split(" / ");
        // The competition is looked up in upper case and the nation in lower case, which shows
        // that both searches ignore case. The call to mid(6) skips "place " and leaves the number.
        const int group = FindCompetition(parts[1].toUpper().toStdString());
        QCOMPARE(FindNation(parts[0].toLower().toStdString()), nation);
        QCOMPARE(SlotOfPlace(nation, group, parts[2].mid(6).toInt()), slot);
    }

    // Every place has a name of its own that leads back to it; no other name does.
    void everyPlaceNameLeadsBackToItsSlot()
    {
        QSet<QString> names;
        for (int i = 0; i < NationCount; ++i) {
            for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
                const Place place = PlaceOfSlot(i, j);
                QCOMPARE(place.Nation, i);
                // Number counts from 1 while the group's field list counts from 0, hence the
                // subtraction. Both ways from slot to field must agree.
                QCOMPARE(NationLayout[i].FieldOfSlot(j), Groups[place.Group].Fields[place.Number - 1]);
                QCOMPARE(SlotOfPlace(i, place.Group, place.Number), j);
                names.insert(QString::fromStdString(PlaceName(i, j)));
            }
            for (int g = 0; g < GroupCount; ++g) {
                // Numbers just outside a group's range give -1: 0 below it, and one more than the
                // nation has there. For a competition in which the nation has no place, that
                // already refuses number 1.
                QCOMPARE(SlotOfPlace(i, g, 0), -1);
                QCOMPARE(SlotOfPlace(i, g, NationLayout[i].Places[g] + 1), -1);
            }
        }
        // A set keeps equal names once, so reaching PlaceCount proves that no two places share a
        // name.
        QCOMPARE(names.size(), PlaceCount);
        QCOMPARE(FindNation("Wales"), -1);
        // A shortened name or one with extra punctuation finds nothing; the whole name has to
        // match.
        QCOMPARE(FindNation("Spai"), -1);
        QCOMPARE(FindCompetition("UEFA"), -1);
        QCOMPARE(FindCompetition("UEFA Cup:"), -1);
        QCOMPARE(QString::fromStdString(NationNames()).split(", ").size(), NationCount);
        QCOMPARE(QString::fromStdString(CompetitionNames()),
                 "Champions League, Cup Winners Cup, UEFA Cup, InterToto Cup, Unknown");
    }
};

QTEST_GUILESS_MAIN(TestNations)
#include "tst_nations.moc"
