// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameText.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <optional>
#include <string>

using namespace vantrel;

namespace {

std::string byteString(int b)
{
    // The length is passed explicitly, so b = 0 gives a string holding one NUL byte instead of an
    // empty one. Values from 128 up keep their bit pattern through the cast whether char is signed
    // or not.
    return std::string(1, char(b));
}

} // namespace

// Qt runs a test once for each row that the function of the same name ending in _data adds. The
// tests first pin the conversion between single game bytes and UTF-8, then the stricter rules for
// what a place may hold, and last where a text stops being UTF-8. They share no state, so they can
// run alone or in any order.
class TestGameText : public QObject
{
    Q_OBJECT

private slots:
    void everyByteComesBackUnchanged()
    {
        // All 256 bytes are also gathered into one string, because the checks in the loop convert
        // a single byte at a time and would not notice a conversion that stops at NUL or confuses
        // neighbouring sequences.
        std::string all;
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = GameTextToUtf8(byteString(b));
            // The size counts UTF-16 units, not UTF-8 bytes: 0x80 becomes three bytes of UTF-8 but
            // still one unit. A failure prints the byte in hexadecimal.
            QVERIFY2(QString::fromStdString(utf8).size() == 1, qPrintable(QString::number(b, 16)));
            QCOMPARE(Utf8ToGameText(utf8), std::optional<std::string>(byteString(b)));
            all += char(b);
        }
        QCOMPARE(Utf8ToGameText(GameTextToUtf8(all)), std::optional<std::string>(all));
    }

    void knownBytes_data()
    {
        // A round trip would also pass with a wrong mapping that happens to be reversible, so
        // these rows fix the actual code points on both sides of the range where Windows-1252
        // departs from Latin-1.
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("NUL") << 0x00 << 0x0000;
        QTest::newRow("euro sign") << 0x80 << 0x20AC;
        // Windows-1252 assigns no character to five bytes. Each maps to the control code point of
        // the same number, so that a file containing one can be converted and written back
        // unchanged.
        QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
        QTest::newRow("undefined 0x8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 0x8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 0x90") << 0x90 << 0x0090;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("o diaeresis") << 0xF6 << 0x00F6;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }

    void knownBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        const QString text = QString::fromStdString(GameTextToUtf8(byteString(byte)));
        // One QChar is enough because every code point in the rows lies in the BMP.
        QCOMPARE(text, QString(QChar(char16_t(codePoint))));
    }

    // Where Qt has the code page (through ICU), its conversion and ours agree on
    // every byte and on which characters have a byte at all.
    void agreesWithQtsCodec()
    {
        QStringDecoder decoder("windows-1252");
        QStringEncoder encoder("windows-1252");
        if (!decoder.isValid() || !encoder.isValid()) {
            QSKIP("This Qt has no windows-1252 codec (built without ICU)");
        }
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            QCOMPARE(QString::fromStdString(GameTextToUtf8(byteString(b))), decoder.decode(byte));
        }
        for (char32_t c = 0; c < 0x10000; ++c) {
            // Surrogates are halves of UTF-16 pairs, not characters, and have no valid UTF-8 form,
            // so there is nothing to compare for them.
            if (c >= 0xD800 && c < 0xE000) {
                continue;
            }
            const QString text = QString::fromUcs4(&c, 1);
            // An encoder remembers that it met an error. With one encoder for the whole loop, the
            // first character without a byte would make hasError true for all the later ones.
            QStringEncoder fresh("windows-1252");
            // The call to encode returns a lazy object; storing it in a QByteArray makes the
            // conversion happen here, before hasError is asked.
            const QByteArray qtBytes = fresh.encode(text);
            const std::optional<std::string> ours = Utf8ToGameText(text.toStdString());
            // Decoding the bytes back guards against a substitute: a character counts as present
            // in Qt's code page only if the same character returns.
            const bool qtHas = !fresh.hasError() && decoder.decode(qtBytes) == text;
            QVERIFY2(ours.has_value() == qtHas, qPrintable(QString::number(uint(c), 16)));
            if (ours) {
                QCOMPARE(QByteArray::fromStdString(*ours), qtBytes);
            }
        }
    }

    void textsAndPlaces_data()
    {
        // The column encodable says whether the text converts at all, and place whether the
        // converted bytes may stand in a place. Rows that are not encodable leave bytes empty,
        // since it is then never compared.
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<bool>("encodable");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("place");
        QTest::newRow("empty") << QByteArray("") << true << QByteArray("") << true;
        QTest::newRow("ASCII") << QByteArray("Celtic") << true << QByteArray("Celtic") << true;
        QTest::newRow("accents and euro") << QByteArray("Malmö €") << true << QByteArray("Malm\xF6 \x80") << true;
        QTest::newRow("undefined byte's stand-in") << QByteArray("\xC2\x81") << true << QByteArray("\x81") << true;
        // The length is given because a QByteArray built from a plain literal would end at the
        // NUL.
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << true << QByteArray("a\0b", 3) << true;
        QTest::newRow("CR ends the line") << QByteArray("a\rb") << true << QByteArray("a\rb") << false;
        // The octal escape stops after three digits. Written as \x1A, the escape would take in the
        // following b as another hexadecimal digit.
        QTest::newRow("0x1A ends the data") << QByteArray("a\032b") << true << QByteArray("a\032b") << false;
        QTest::newRow("Polish") << QByteArray("KS Łódź") << false << QByteArray() << false;
        QTest::newRow("Chinese") << QByteArray("中") << false << QByteArray() << false;
        QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x8F\x86") << false << QByteArray() << false;
        // From here on the input is not valid UTF-8, and the whole text is refused instead of
        // being repaired or shortened. C0 AF is a two-byte form of the one-byte slash, ED A0 80
        // encodes U+D800, and F4 90 80 80 would be U+110000.
        QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false << QByteArray() << false;
        QTest::newRow("truncated sequence") << QByteArray("Malm\xC3") << false << QByteArray() << false;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false << QByteArray() << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false << QByteArray() << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false << QByteArray() << false;
        QTest::newRow("0xFF") << QByteArray("\xFF") << false << QByteArray() << false;
    }

    void textsAndPlaces()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(bool, encodable);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, place);
        const std::string text = utf8.toStdString();
        const std::optional<std::string> got = Utf8ToGameText(text);
        QCOMPARE(got.has_value(), encodable);
        if (got) {
            QCOMPARE(QByteArray::fromStdString(*got), bytes);
            QCOMPARE(IsPlaceBytes(*got), place);
        }
        // PlaceBytes joins both steps, so it must succeed exactly where the text converts and
        // IsPlaceBytes agrees. No row contains a LF, because there the two differ: IsPlaceBytes
        // accepts it while PlaceBytes refuses a new one, as lineBreaks shows.
        const std::optional<std::string> stored = PlaceBytes(text);
        QCOMPARE(stored.has_value(), place);
        if (stored) {
            QCOMPARE(QByteArray::fromStdString(*stored), bytes);
        }
        // A text that cannot be stored always has a reason; one that can, never.
        QCOMPARE(FindPlaceFault(text).Why == PlaceFault::None, place);
    }

    // The reason a front end words: the first character in the way, in text order,
    // named; line breaks only once every character could be stored.
    void placeFaults_data()
    {
        // The column character is the offending character in UTF-8, all of its bytes included. It
        // stays empty for a line break and for malformed UTF-8, where only the reason is reported.
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("why");
        QTest::addColumn<QByteArray>("character");
        QTest::newRow("storable") << QByteArray("Malmö €") << int(PlaceFault::None) << QByteArray();
        QTest::newRow("CR") << QByteArray("a\rb") << int(PlaceFault::Cr) << QByteArray("\r");
        QTest::newRow("0x1A") << QByteArray("a\032b") << int(PlaceFault::EndOfData) << QByteArray("\032");
        QTest::newRow("outside the set") << QByteArray("KS Łódź") << int(PlaceFault::NotInCharset) << QByteArray("Ł");
        QTest::newRow("outside the BMP") << QByteArray("a\xF0\x9F\x8F\x86") << int(PlaceFault::NotInCharset)
                                         << QByteArray("\xF0\x9F\x8F\x86");
        QTest::newRow("the first one wins") << QByteArray("ő\r") << int(PlaceFault::NotInCharset) << QByteArray("ő");
        QTest::newRow("a character before a line break")
            << QByteArray("\nЖ") << int(PlaceFault::NotInCharset) << QByteArray("Ж");
        QTest::newRow("line break") << QByteArray("a\nb") << int(PlaceFault::LineBreak) << QByteArray();
        QTest::newRow("not UTF-8") << QByteArray("a\xC0\xAF") << int(PlaceFault::NotUtf8) << QByteArray();
    }
    void placeFaults()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(int, why);
        QFETCH(QByteArray, character);
        const PlaceTextFault fault = FindPlaceFault(utf8.toStdString());
        QCOMPARE(int(fault.Why), why);
        QCOMPARE(QByteArray::fromStdString(fault.Character), character);
    }

    // A line break (LF) in a club's name: the file may hold one, and the game shows
    // it inside the name, so a new one is refused while one the place holds stays.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("held"); // the place's bytes now
        QTest::addColumn<bool>("stored");
        // The rows agree with comparing the number of LFs in the new text and in the place: 1
        // against 0 is refused, 1 against 1 is stored even when the text around it differs, 2
        // against 1 is refused, and 0 against 1 is stored.
        QTest::newRow("new LF") << QByteArray("A\nB") << QByteArray("AB") << false;
        QTest::newRow("LF into an empty place") << QByteArray("\n") << QByteArray() << false;
        QTest::newRow("the LF the place holds") << QByteArray("A\nB") << QByteArray("A\nB") << true;
        QTest::newRow("edited around it") << QByteArray("M\xC3\xA1laga\nCF") << QByteArray("x\ny") << true;
        QTest::newRow("a second LF") << QByteArray("A\nB\n") << QByteArray("A\nB") << false;
        QTest::newRow("the LF removed") << QByteArray("AB") << QByteArray("A\nB") << true;
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, held);
        QFETCH(bool, stored);
        const std::string text = utf8.toStdString();
        // The optional is dereferenced without a check, so every row of lineBreaks must be text
        // that converts.
        QVERIFY(IsPlaceBytes(*Utf8ToGameText(text))); // the file can hold it as it stands
        QCOMPARE(PlaceBytes(text, held.toStdString()).has_value(), stored);
        const PlaceTextFault fault = FindPlaceFault(text, held.toStdString());
        QCOMPARE(int(fault.Why), int(stored ? PlaceFault::None : PlaceFault::LineBreak));
    }

    // Where a table stops being UTF-8, so that its message can name the line.
    void firstNonUtf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The offset counts bytes from zero and points at the start of the bad sequence, not at
        // the byte where it breaks off; -1 means that the whole text is valid.
        QTest::addColumn<int>("offset");
        QTest::newRow("valid") << QByteArray("KS Łódź €") << -1;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80") << 1;
        QTest::newRow("truncated at the end") << QByteArray("Malm\xC3") << 4;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << 0;
        QTest::newRow("encoded surrogate") << QByteArray("ab\xED\xA0\x80") << 2;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
        // Ł, ó and ź take two bytes each and d takes one, so the bad byte stands at offset 7,
        // although only four characters precede it.
        QTest::newRow("after valid accents") << QByteArray("Łódź\xFF") << 7;
    }

    void firstNonUtf8()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, offset);
        const size_t at = FirstNonUtf8(std::string_view(text.constData(), size_t(text.size())));
        // The value npos does not fit the int column, so it is turned into the -1 of the rows
        // first.
        QCOMPARE(at == std::string_view::npos ? -1 : int(at), offset);
    }
};

QTEST_GUILESS_MAIN(TestGameText)
#include "tst_gametext.moc"
