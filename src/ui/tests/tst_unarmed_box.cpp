// SPDX-License-Identifier: GPL-3.0-or-later
// A window test that meets a message box it did not arm for: the kit's watchdog
// (FormParts.h) ends it at once, naming the box and its text, instead of leaving
// it to wait for an answer until CTest's timeout. CTest passes this test when
// that is what it prints.
#include "ui/tests/FormParts.h"

#include <QMessageBox>
#include <QtTest>

class TestUnarmedBox : public QObject
{
    Q_OBJECT

private slots:
    void aBoxNoOneAnswers()
    {
        QMessageBox::warning(nullptr, QStringLiteral("Vantrel"), QStringLiteral("No one armed for this box."));
        QFAIL("the box was answered, though no one armed for it");
    }
};

QTEST_MAIN(TestUnarmedBox)
#include "tst_unarmed_box.moc"
