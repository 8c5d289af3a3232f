// The batch writer of the imports: amounts read to the cent, the check for
// UTF-8 text, and the undo step that keeps the rows it added as a range of
// IDs with a check value: undo takes exactly those rows back, redo brings
// them again, and rows changed since make undo a conflict that leaves the
// book alone.
#include <QBuffer>
#include <QSqlRecord>
#include <QtTest>

#include "import/importrun.h"
#include "store/database.h"
#include "store/money.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"
#include "testsupport.h"

namespace {

// Every table of the book but the history, with its statement and its rows,
// and every index with its statement.
QStringList snapshot()
{
    QStringList out = TestBook::column(QStringLiteral(
        "SELECT name || ': ' || COALESCE(sql, '') FROM sqlite_master WHERE type = 'index' "
        "AND tbl_name <> 'Vek_UndoHistory' ORDER BY name"));
    const QStringList tables = TestBook::column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'Vek_UndoHistory' ORDER BY name"));
    for (const QString &table : tables) {
        out << QStringLiteral("# ") + table;
        out << TestBook::rows(table, true);
    }
    return out;
}

// Rows with every kind of value a batch binds: fractional and whole amounts,
// a fee and a rate, texts beyond ASCII and with quotes, a partner link on
// some rows.
QStringList importedRow(int i)
{
    QStringList fields = longRecord(QStringLiteral("2026-%1-%2 10:%3:00")
                                        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(i % 60, 2, 10, QLatin1Char('0')),
                                    i % 2 ? 17 : 0, i % 3 ? QStringLiteral("0") : QString::number(i * 1.25, 'f', 2),
                                    i % 3 ? QStringLiteral("%1.%2").arg(i).arg(i % 100) : QStringLiteral("0"),
                                    i % 5 ? QString() : QStringLiteral("Cash"), i % 5 ? -1 : 0);
    for (int k = 6; k < 21; ++k)
        fields[k] = QStringLiteral("f%1 «%2» '%3'").arg(k).arg(i).arg(QChar(0x20ac));
    fields[4] = QStringLiteral("%1.5").arg(i % 7);
    fields[5] = i % 4 ? QStringLiteral("0.%1").arg(i % 10) : QStringLiteral("2");
    fields[10] = QString::number(i % 9);
    fields[21] = QStringLiteral("9");
    fields[22] = QString::number(i % 3);
    return fields;
}

// Imports rows into the account as one undo step, as the imports do.
void importRows(const QString &account, int type, int rows)
{
    UndoStep step(QStringLiteral("Import of %1 records").arg(rows));
    QVERIFY(step.isActive());
    {
        RecordBatch batch(account, type);
        QVERIFY2(batch.ready(), qPrintable(batch.error()));
        for (int i = 0; i < rows; ++i)
            QVERIFY2(batch.insert(importedRow(i)), qPrintable(batch.error()));
        QVERIFY2(batch.finish(), qPrintable(batch.error()));
    }
    QVERIFY2(step.commit(), qPrintable(step.error()));
}

} // namespace

class TestImportBatch : public QObject
{
    Q_OBJECT

private slots:
    void amountsToTheCent_data();
    void amountsToTheCent();
    void firstLineThatIsNotUtf8_data();
    void firstLineThatIsNotUtf8();
    void commitWritesRowsHeldBack();
    void undoAndRedoTakeExactlyTheImport_data();
    void undoAndRedoTakeExactlyTheImport();
    void undoWithAReaderOpen();
    void changedImportIsAConflict_data();
    void changedImportIsAConflict();
};

void TestImportBatch::amountsToTheCent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // typeof and value; empty: refused
    QTest::newRow("whole") << "12" << "integer 12";
    QTest::newRow("whole with cents") << "12.00" << "integer 12";
    QTest::newRow("one decimal") << "0.5" << "real 0.5";
    QTest::newRow("plus sign") << "+3.25" << "real 3.25";
    QTest::newRow("minus zero") << "-0" << "integer 0";
    QTest::newRow("negative") << "-7.01" << "real -7.01";
    QTest::newRow("point without decimals") << "5." << "integer 5";
    QTest::newRow("third decimal rounds") << "0.285" << "real 0.29";
    QTest::newRow("blanks around") << " 4.5 " << "real 4.5";
    QTest::newRow("exponent") << "1e3" << "integer 1000";
    QTest::newRow("the largest amount") << "1000000000000" << "integer 1000000000000";
    QTest::newRow("a cent beyond it") << "1000000000000.01" << "";
    QTest::newRow("fourteen digits") << "12345678901234" << "";
    QTest::newRow("two points") << "1.2.3" << "";
    QTest::newRow("sign alone") << "-" << "";
}

// The income of a row as the batch stores it.
void TestImportBatch::amountsToTheCent()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    {
        RecordBatch batch(QStringLiteral("Cash"), 0);
        QCOMPARE(batch.insert(longRecord("2026-01-01 10:00:00", 0, text, "0", QString(), -1)), !stored.isEmpty());
    }
    QCOMPARE(TestBook::value(QStringLiteral("SELECT typeof(Income) || ' ' || Income FROM Cash")).toString(), stored);
}

void TestImportBatch::firstLineThatIsNotUtf8_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("badLine");
    // Long lines, with a character at either side of 64 KiB into the line.
    for (int length : {65533, 65534}) {
        const QByteArray piece(length, 'a');
        QTest::addRow("character across two pieces, %d", length) << "x\n" + piece + "\xc3\xa4" + "bbb\n" << 0;
        QTest::addRow("character cut at a piece's end, ASCII after, %d", length)
            << "x\n" + piece + "\xc3" + "bbb\n" << 2;
    }
    QTest::newRow("plain ASCII") << QByteArray("a|b\nc|d\n") << 0;
    QTest::newRow("character cut by the line end") << QByteArray("x\n\xc3\nabc\n") << 2;
    QTest::newRow("stray continuation byte") << QByteArray("x\ny\n\xa4\n") << 3;
    // Lines counted over pieces that need no decoding.
    QTest::newRow("fault after many plain lines") << QByteArray("ab\n").repeated(30000) + "c\xe9\n" << 30001;
}

void TestImportBatch::firstLineThatIsNotUtf8()
{
    QFETCH(QByteArray, content);
    QFETCH(int, badLine);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(ImportRun::firstNonUtf8Line(buffer), badLine);
}

// Rows go in groups; those of a group not yet full are written before the
// transaction commits, even while the batch is still open.
void TestImportBatch::commitWritesRowsHeldBack()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    SqlTransaction transaction;
    RecordBatch batch(QStringLiteral("Cash"), 0);
    for (int i = 0; i < 45; ++i)
        QVERIFY2(batch.insert(importedRow(i)), qPrintable(batch.error()));
    QVERIFY(transaction.commit());
    QCOMPARE(TestBook::column(QStringLiteral("SELECT COUNT(*) || ' ' || MIN(ID) || ' ' || MAX(ID) FROM Cash")),
             QStringList{QStringLiteral("45 0 44")});
    // Made inside the transaction, the batch writes nothing after it.
    QVERIFY(!batch.insert(importedRow(45)));
}

void TestImportBatch::undoAndRedoTakeExactlyTheImport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::newRow("cash, a few rows") << 0 << 7;
    QTest::newRow("passbook, a few rows") << 1 << 7;
    // Enough rows for the batch to rebuild the table's indexes.
    QTest::newRow("cash, many rows") << 0 << 6000;
    QTest::newRow("bank card, many rows") << 2 << 6000;
    QTest::newRow("credit card, many rows") << 3 << 6000;
    QTest::newRow("debit and credit, many rows") << 4 << 6000;
}

void TestImportBatch::undoAndRedoTakeExactlyTheImport()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Target"), type));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Target"), type, longRecord("2025-12-31 23:59:59", 0, "10", "0", "Target", -1)));
    const QStringList before = snapshot();

    importRows(QStringLiteral("Target"), type, rows);
    const QStringList imported = snapshot();
    // The kept balance is the sum of every row, those before and those added
    // (with their fees), however the batch came to it.
    qint64 summed = 0;
    int summedType = -1;
    QVERIFY(store.summedBalance(QStringLiteral("Target"), &summed, &summedType));
    QCOMPARE(summedType, type);
    QCOMPARE(Money::toCents(
                 TestBook::value(QStringLiteral("SELECT AccBalances FROM Vek_AccProp WHERE AccName = 'Target'")).toDouble()),
             summed);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Target")).toInt(), rows + 1);
    // The step holds the range, not a copy of every row.
    QVERIFY(TestBook::value(QStringLiteral("SELECT length(Changes) FROM Vek_UndoHistory")).toInt() < 2000);
    QCOMPARE(TestBook::value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(snapshot(), before);
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
    QCOMPARE(snapshot(), imported);
    // Once redone the step takes the rows back again, and brings them again.
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(snapshot(), before);
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
    QCOMPARE(snapshot(), imported);
}

// A statement still reading (a ledger page, a list) does not stop the check
// of a second import's rows.
void TestImportBatch::undoWithAReaderOpen()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    importRows(QStringLiteral("Cash"), 0, 3);
    importRows(QStringLiteral("Cash"), 0, 3);
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QSqlQuery reader;
    SQL_OK(reader, QStringLiteral("SELECT ID FROM Vek_ItemOfInExp"));
    QVERIFY(reader.next());
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Cash")).toInt(), 0);
}

void TestImportBatch::changedImportIsAConflict_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("remark changed") << "UPDATE Target SET Description = Description || '!' WHERE ID = 3";
    QTest::newRow("amount changed") << "UPDATE Target SET Expense = Expense + 0.01 WHERE ID = 2";
    QTest::newRow("partner changed") << "UPDATE Target SET AccNamID = 5 WHERE ID = 4";
    QTest::newRow("record deleted") << "DELETE FROM Target WHERE ID = 5";
    QTest::newRow("last record replaced")
        << "DELETE FROM Target WHERE ID = 7; INSERT INTO Target(ID, ExchangeDate, ItemOfInExp, Income, Expense, "
           "AccName, AccNamID) VALUES(7, '2026-01-01 00:00:00', 0, 1, 0, 'Target', -1)";
}

void TestImportBatch::changedImportIsAConflict()
{
    QFETCH(QString, change);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Target"), 0));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Target"), 0, longRecord("2025-12-31 23:59:59", 0, "10", "0", "Target", -1)));
    importRows(QStringLiteral("Target"), 0, 7);

    // Changed behind the history's back, as another program would.
    QSqlQuery query;
    for (const QString &sql : change.split(QStringLiteral("; ")))
        SQL_OK(query, sql);
    const QStringList changed = snapshot();
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Conflict);
    QCOMPARE(snapshot(), changed);
    QVERIFY(UndoHistory::undoLabel().isEmpty());
}

QTEST_GUILESS_MAIN(TestImportBatch)
#include "tst_importbatch.moc"
