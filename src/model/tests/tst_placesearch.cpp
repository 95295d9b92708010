// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"
#include "model/PlaceSearch.h"

#include "testsupport/TestSupport.h"

#include <QtTest>

using namespace vantrel;
using namespace testsupport;

namespace {

// The sample's places, then edits as "Nation/slot=game bytes" apart by '|'.
NationTable sampleWith(const QByteArray &edits)
{
    NationTable table;
    ReadConfig(fixture.toStdString(), table, [] {});
    // Splitting an empty array gives one empty piece, which the check below drops, so a row
    // without edits gets the sample as it was read.
    for (const QByteArray &edit : edits.split('|')) {
        if (edit.isEmpty()) {
            continue;
        }
        const qsizetype slash = edit.indexOf('/');
        // For "Belgium/9=Zenit" the slash is at 7 and the '=' at 9, so the slot is the one
        // character from 8 and the name starts at 10.
        const qsizetype is = edit.indexOf('=');
        int nation = 0;
        while (NationLayout[nation].ListText != edit.left(slash)) {
            ++nation;
        }
        // The name goes in as raw game bytes, untrimmed. "Spain/2=" stores an empty string, which
        // is how a row empties a place.
        table[nation].Slots[edit.mid(slash + 1, is - slash - 1).toInt()] = edit.mid(is + 1).toStdString();
    }
    return table;
}

QByteArray placeText(PlaceRef place)
{
    // Gives the same "Nation/slot" form that the edits use, so the expected results below can be
    // written as plain text.
    return QByteArray(NationLayout[place.Nation].ListText) + '/' + QByteArray::number(place.Slot);
}

} // namespace

class TestPlaceSearch : public QObject
{
    Q_OBJECT

private slots:
    void findPlacesIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<QByteArray>("edits");
        QTest::addColumn<QString>("what");
        // The places expected, in order, with a space between them.
        QTest::addColumn<QByteArray>("found");
        QTest::newRow("no accent finds one") << QByteArray() << "atletico" << QByteArray("Spain/2");
        QTest::newRow("upper case and accent") << QByteArray() << "ATLÉTICO" << QByteArray("Spain/2");
        QTest::newRow("two in one nation") << QByteArray() << "madrid" << QByteArray("Spain/0 Spain/2");
        QTest::newRow("across nations, file order")
            << QByteArray() << "fc " << QByteArray("France/3 France/7 Germany/2 Germany/4 Portugal/0 Spain/1");
        QTest::newRow("ø typed as o") << QByteArray() << "lillestrom" << QByteArray("Norway/5");
        QTest::newRow("ø typed as ø") << QByteArray() << "KØBENHAVN" << QByteArray("Denmark/1");
        QTest::newRow("ñ typed as n") << QByteArray() << "la coruna" << QByteArray("Spain/8");
        QTest::newRow("two accents in one word") << QByteArray() << "vitoria guimaraes" << QByteArray("Portugal/3");
        QTest::newRow("Ö at the start") << QByteArray() << "orebro" << QByteArray("Sweden/4");
        // The sample's edit is plain "Besiktas" because ş has no byte in Windows-1252. The typed ş
        // has to fold to s for the two to meet.
        QTest::newRow("a letter beyond Windows-1252 typed")
            << QByteArray("Spain/9=Besiktas") << "Beşiktaş" << QByteArray("Spain/9");
        // The literal is split after \xdf because 'b' and 'a' are hex digits too and would be read
        // as part of the escape.
        QTest::newRow("ß and ss") << QByteArray("Germany/6=Fu\xdf"
                                                "ball")
                                  << "FUSSBALL" << QByteArray("Germany/6");
        // 0x8A is Š in Windows-1252 but a control character in Latin-1, so this row fails if the
        // names are decoded as Latin-1.
        QTest::newRow("Windows-1252's own letters") << QByteArray("Spain/9=\x8a"
                                                                  "ibenik")
                                                    << "sibenik" << QByteArray("Spain/9");
        QTest::newRow("part of a word") << QByteArray() << "onnai" << QByteArray("France/2");
        QTest::newRow("nothing matches") << QByteArray() << "Zenit" << QByteArray();
        // Every name contains the empty string, so a plain substring test would return all the
        // places here.
        QTest::newRow("empty finds nothing") << QByteArray() << "" << QByteArray();
        // The name is written to a slot beyond those that the nation uses. A search over the whole
        // Slots array would find it.
        QTest::newRow("an unused slot is no place") << QByteArray("Belgium/9=Zenit") << "zenit" << QByteArray();
        QTest::newRow("a place emptied") << QByteArray("Spain/2=") << "atletico" << QByteArray();
    }

    void findPlacesIgnoresCaseAndAccents()
    {
        QFETCH(QByteArray, edits);
        QFETCH(QString, what);
        QFETCH(QByteArray, found);
        QByteArrayList places;
        for (PlaceRef place : FindPlaces(sampleWith(edits), what.toStdString())) {
            places.append(placeText(place));
        }
        // Comparing the joined text checks the order and any duplicates as well as the places. No
        // places join to an empty array, which equals the QByteArray() of the rows that expect
        // nothing.
        QCOMPARE(places.join(' '), found);
    }

    void findPlacesTakesTextThatIsNotUtf8AsIs()
    {
        // A Latin-1 "é" typed where UTF-8 was meant matches nothing, not "e".
        QVERIFY(FindPlaces(sampleWith({}), "atl\xe9tico").empty());
        // The same name is found by the part after the accented letter, so it is the stray byte
        // alone that makes the search above fail. The place is given by index: nation 10, slot 2,
        // which is Spain/2 in the rows above.
        const std::vector<PlaceRef> spain2{{10, 2}};
        QCOMPARE(FindPlaces(sampleWith({}), "tico madrid"), spain2);
    }

    void findSameClubsPairsEveryTwoPlaces_data()
    {
        QTest::addColumn<QByteArray>("edits");
        QTest::addColumn<QByteArray>("pairs");
        // With no pairs in the sample itself, those in the rows below come from their edits alone.
        QTest::newRow("the sample holds none") << QByteArray() << QByteArray();
        QTest::newRow("trimmed and in any case")
            << QByteArray("England/6=  chelsea ") << QByteArray("England/2=England/6");
        QTest::newRow("in another nation") << QByteArray("Spain/9=Ajax") << QByteArray("Holland/0=Spain/9");
        // Chelsea is at England/2 in the sample, so the edits make three equal places and 3 * 2 /
        // 2 = 3 pairs, each with the earlier place first.
        QTest::newRow("three times, three pairs")
            << QByteArray("England/4=Chelsea|Spain/0=CHELSEA")
            << QByteArray("England/2=England/4 England/2=Spain/0 England/4=Spain/0");
        // The edits name Spain first, yet the Belgian pair is expected first: the order follows
        // the places, not the edits.
        QTest::newRow("pairs in file order of the first")
            << QByteArray("Spain/9=Ajax|England/8=Club Brugge") << QByteArray("Belgium/0=England/8 Holland/0=Spain/9");
        // 0xD8 is Ø and 0xF8 is ø, so case has to be folded beyond ASCII.
        QTest::newRow("a capital with an accent")
            << QByteArray("Denmark/2=BR\xd8NDBY IF") << QByteArray("Denmark/0=Denmark/2");
        QTest::newRow("Windows-1252's own pairs") << QByteArray("Spain/8=\x8a"
                                                                "ibenik|Spain/9=\x9a"
                                                                "IBENIK")
                                                  << QByteArray("Spain/8=Spain/9");
        QTest::newRow("a non-breaking space is a space")
            << QByteArray("Spain/9=\xa0Rangers") << QByteArray("Scotland/0=Spain/9");
        // Unlike the search, which lets o stand for ø, this comparison keeps accents apart.
        QTest::newRow("another accent is another club") << QByteArray("Denmark/2=Brondby IF") << QByteArray();
        QTest::newRow("a space inside counts") << QByteArray("Denmark/2=Br\xf8ndbyIF") << QByteArray();
        // All three are equal once trimmed and would make three pairs if blank places were
        // compared.
        QTest::newRow("empty places are no club") << QByteArray("Spain/8=|Spain/9=  |Sweden/0=\t") << QByteArray();
        QTest::newRow("an unused slot is no place") << QByteArray("Belgium/9=Club Brugge") << QByteArray();
    }

    void findSameClubsPairsEveryTwoPlaces()
    {
        QFETCH(QByteArray, edits);
        QFETCH(QByteArray, pairs);
        QByteArrayList found;
        for (const SamePlaces &same : FindSameClubs(sampleWith(edits))) {
            found.append(placeText(same.First) + '=' + placeText(same.Second));
        }
        QCOMPARE(found.join(' '), pairs);
    }
};

// Runs the tests without creating an application object. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestPlaceSearch)
#include "tst_placesearch.moc"
