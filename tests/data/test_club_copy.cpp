// Moving a club between a file and a database server: every table's rows arrive exactly as
// they were (texts of dates and moments, 64-bit integers, reals, empty text against no value,
// the order in which rows were stored), and a database that already holds a club is refused.
// The server cases run when the tests are pointed at one (KESTRAVA_TEST_POSTGRES).
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include "data/club_copy.h"
#include "data/club_settings.h"
#include "data/database.h"
#include "data/errors.h"
#include "data/schema.h"
#include "data/server_access.h"
#include "data/sql_dialect.h"
#include "file_faults.h"
#include "scripted_prompts.h"
#include "setup/club_setup.h"
#include "test_server.h"

namespace {
// Every column of every club table filled, with the values that are easy to change on the way:
// moments, large integers, reals with many digits, empty text and no value at all; a deleted
// row so that the row numbers have a gap, and rows stored out of key order.
void fillClub(TdmZOLF& db) {
    int n = 0;
    for (const TableDef& t : ClubSchema()) {
        for (int row = 0; row < 4; ++row) {
            QStringList cols;
            QStringList marks;
            QVariantList values;
            for (const ColumnDef& c : t.columns) {
                cols << QLatin1String(c.name);
                marks << QStringLiteral("?");
                const QString type = QString::fromLatin1(c.type).toLower();
                ++n;
                if (row == 1 && cols.size() % 3 == 0) {
                    values << QVariant();  // no value
                } else if (type.contains(QLatin1String("int"))) {
                    values << QVariant(qlonglong(row == 2 ? 5000000000123LL : n * (row - 1)));
                } else if (type.contains(QLatin1String("real")) ||
                           type.contains(QLatin1String("double"))) {
                    values << QVariant(row == 2 ? 1234.5678901234567 : 0.1 * n);
                } else if (row == 1 && cols.size() % 3 == 1) {
                    values << QVariant(QString(""));  // empty text
                } else if (QLatin1String(c.name).contains(QLatin1String("Date"))) {
                    values << QVariant(
                        QStringLiteral("2026-05-%1 07:3%2:05.250").arg(10 + row).arg(row));
                } else {
                    values << QVariant(QStringLiteral("%1 é%2").arg(3 - row).arg(n));
                }
            }
            db.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(t.name), cols.join(QStringLiteral(", ")),
                             marks.join(QStringLiteral(", "))),
                    values);
        }
        db.exec(QStringLiteral("delete from %1 where rowid=2").arg(QLatin1String(t.name)));
    }
    SetClubSetting(db, QStringLiteral("DistanceMethod"), QStringLiteral("geodesic"));
    db.exec(QStringLiteral(
        "create table if not exists KST_EntryHistory (Id integer primary key autoincrement, "
        "Moment TEXT not null, LiberCode TEXT not null, LiberDate TEXT not null, "
        "Workflow TEXT not null, PRingNo TEXT, Field TEXT, OldValue TEXT, NewValue TEXT, "
        "UserName TEXT, Note TEXT)"));
    db.exec(
        QStringLiteral("create index if not exists KST_EntryHistory_Race on "
                       "KST_EntryHistory (LiberCode, LiberDate)"));
    for (int i = 0; i < 3; ++i) {
        db.exec(QStringLiteral("insert into KST_EntryHistory (Moment, LiberCode, LiberDate, "
                               "Workflow, PRingNo, OldValue) values (?, 'R1', '2026-05-10', "
                               "'manual', ?, ?)"),
                {QStringLiteral("2026-05-10 1%1:00:00").arg(i), QString(), QString("")});
    }
    db.exec(QStringLiteral(
        "create table if not exists KST_Pool (LiberCode TEXT not null, LiberDate TEXT not null, "
        "Name TEXT not null, Seq integer, Stake bigint, PrizeRule TEXT, Split TEXT, "
        "BirdsPerPrize integer, Deduction integer, CountFirst integer, "
        "primary key (LiberCode, LiberDate, Name))"));
    db.exec(
        QStringLiteral("insert into KST_Pool values ('R1', '2026-05-10', 'Zeta', 2, "
                       "9000000000, 'Split', '50,30,20', null, 0, 1)"));
    db.exec(
        QStringLiteral("insert into KST_Pool values ('R1', '2026-05-10', 'Alpha', 1, "
                       "250, 'PerN', '', 4, 10, 0)"));
}

// Every row of a table, in stored order, each value with its kind so that a number stored as
// text, or empty text stored as no value, shows.
QStringList rowsOf(TdmZOLF& db, const QString& table) {
    QSqlQuery q = db.select(QStringLiteral("select * from %1 order by rowid").arg(table));
    QStringList rows;
    while (q.next()) {
        QStringList row;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            if (r.fieldName(i).compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            const QVariant v = q.value(i);
            if (v.isNull()) {
                row << QStringLiteral("null");
            } else if (v.typeId() == QMetaType::QString) {
                row << QStringLiteral("'%1'").arg(v.toString());
            } else if (v.typeId() == QMetaType::Double) {
                row << QString::number(v.toDouble(), 'g', 17);
            } else {
                row << QString::number(v.toLongLong());
            }
        }
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// Logins are the whole server's, not one database's: names of this run only.
QString loginName(const char* prefix) {
    return QStringLiteral("%1_%2")
        .arg(QLatin1String(prefix))
        .arg(QCoreApplication::applicationPid());
}

QStringList copiedTables() {
    QStringList tables = ClubTableNames();
    tables << QStringLiteral("KST_Setting") << QStringLiteral("KST_EntryHistory")
           << QStringLiteral("KST_Pool");
    return tables;
}

void compareClubs(TdmZOLF& original, TdmZOLF& copy) {
    for (const QString& table : copiedTables()) {
        const QStringList want = rowsOf(original, table);
        QVERIFY2(!want.isEmpty(), qPrintable(table));
        QCOMPARE(rowsOf(copy, table), want);
    }
}
}  // namespace

class TestClubCopy : public QObject {
    Q_OBJECT
  private slots:
    void fileToFileKeepsEveryRow();
    void targetHoldingRowsIsRefusedUntouched();
    void toServerAndBack();
    void setupCopyActions();
    void copyToSharedServerGivesTheClubItsLogin();
    void newClubOnSharedServerIsOfferedItsLogin();
};

void TestClubCopy::fileToFileKeepsEveryRow() {
    QTemporaryDir dir;
    TdmZOLF original(dir.filePath(QStringLiteral("club.db")));
    fillClub(original);
    NoProgress none;
    const QString copyFile = dir.filePath(QStringLiteral("copy.db"));
    const QList<CopiedTable> counts = CopyClubToFile(original, copyFile, none);
    QCOMPARE(counts.size(), copiedTables().size());
    for (const CopiedTable& c : counts) {
        QCOMPARE(c.targetRows, c.sourceRows);
    }
    TdmZOLF copy(copyFile);
    compareClubs(original, copy);
    QCOMPARE(ClubSetting(copy, QStringLiteral("DistanceMethod")), QStringLiteral("geodesic"));
    // The history numbers go on after the copied ones.
    copy.exec(
        QStringLiteral("insert into KST_EntryHistory (Moment, LiberCode, LiberDate, "
                       "Workflow) values ('m', 'R1', 'd', 'manual')"));
    QCOMPARE(copy.value(QStringLiteral("select max(Id) from KST_EntryHistory")).toLongLong(), 4);
}

void TestClubCopy::targetHoldingRowsIsRefusedUntouched() {
    QTemporaryDir dir;
    TdmZOLF original(dir.filePath(QStringLiteral("club.db")));
    fillClub(original);
    NoProgress none;
    auto refusedInto = [&](TdmZOLF& target) {
        target.exec(
            QStringLiteral("insert into ZOL_LoftData (LoftNo, LoftName) values "
                           "('0123', 'Kept')"));
        const QStringList before = rowsOf(target, QStringLiteral("ZOL_LoftData"));
        try {
            CopyClubDatabase(original, target, none);
            QFAIL("a database holding a club was copied into");
        } catch (const DbError& e) {
            QVERIFY2(e.text().contains(QLatin1String("ZOL_LoftData")), qPrintable(e.text()));
        }
        QCOMPARE(rowsOf(target, QStringLiteral("ZOL_LoftData")), before);
        QCOMPARE(target.value(QStringLiteral("select count(*) from ZOL_PigData")).toInt(), 0);
    };
    TdmZOLF file(dir.filePath(QStringLiteral("other.db")));
    refusedInto(file);
    if (TestsOnServer()) {
        TestServerDatabase server;
        TdmZOLF onServer(server.url());
        refusedInto(onServer);
    }
}

void TestClubCopy::toServerAndBack() {
    if (!TestsOnServer()) {
        QSKIP("no test server named (KESTRAVA_TEST_POSTGRES)");
    }
    QTemporaryDir dir;
    TdmZOLF original(dir.filePath(QStringLiteral("club.db")));
    fillClub(original);
    NoProgress none;
    TestServerDatabase server;
    const QString back = dir.filePath(QStringLiteral("back.db"));
    {
        TdmZOLF onServer(server.url());
        const QList<CopiedTable> counts = CopyClubDatabase(original, onServer, none);
        QCOMPARE(counts.size(), copiedTables().size());
        compareClubs(original, onServer);
        // New rows on the server get numbers after the copied ones.
        onServer.exec(QStringLiteral("insert into ZOL_LoftData (LoftNo) values ('new')"));
        QCOMPARE(onServer
                     .value(QStringLiteral("select LoftNo from ZOL_LoftData order by rowid "
                                           "desc limit 1"))
                     .toString(),
                 QStringLiteral("new"));
        onServer.exec(QStringLiteral("delete from ZOL_LoftData where LoftNo='new'"));
        CopyClubToFile(onServer, back, none);
    }
    TdmZOLF copy(back);
    compareClubs(original, copy);
    // The pool's key came along: the same pool cannot be stored twice.
    QVERIFY(
        !copy.tryExec(QStringLiteral("insert into KST_Pool (LiberCode, LiberDate, Name) "
                                     "values ('R1', '2026-05-10', 'Zeta')")));
}

void TestClubCopy::setupCopyActions() {
    QTemporaryDir dir;
    TdmZOLF original(dir.filePath(QStringLiteral("club.db")));
    fillClub(original);
    NoProgress none;
    {
        // Cancelled: nothing asked further, nothing written.
        ScriptedPrompts prompts;
        QVERIFY(!CopyClubToNewFile(original, prompts, none));
        QVERIFY(!CopyClubToServer(original, prompts, QStringLiteral("ABC"), none));
        QCOMPARE(prompts.of(QStringLiteral("message")), QStringList());
    }
    {
        // A copy to a file shows the rows of every table.
        ScriptedPrompts prompts;
        const QString file = dir.filePath(QStringLiteral("copy.db"));
        prompts.fileNames << file;
        QVERIFY(CopyClubToNewFile(original, prompts, none));
        const QStringList shown = prompts.of(QStringLiteral("message"));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QLatin1String("ZOL_PigData: 3 rows")),
                 qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(QLatin1String("KST_Pool: 2 rows")),
                 qPrintable(shown.first()));
    }
    {
        // A disk that fills: the error names the file the club was to be copied to.
        ScriptedPrompts prompts;
        const QString file = dir.filePath(QStringLiteral("full.db"));
        prompts.fileNames << file;
        {
            FileSizeLimit full(4096);
            QVERIFY(!CopyClubToNewFile(original, prompts, none));
        }
        const QStringList errors = prompts.of(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QDir::toNativeSeparators(file)),
                 qPrintable(errors.first()));
    }
    {
        // A password typed into the server's address is refused without being repeated, and
        // nothing is reached.
        ScriptedPrompts prompts;
        prompts.fileNames << QStringLiteral("postgresql://secretary:Secret77@127.0.0.1:1/club");
        QVERIFY(!CopyClubToServer(original, prompts, QStringLiteral("ABC"), none));
        const QStringList errors = prompts.of(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY(!errors.first().contains(QLatin1String("Secret77")));
    }
    if (TestsOnServer()) {
        TestServerDatabase server;
        ScriptedPrompts prompts;
        prompts.fileNames << server.url();
        QVERIFY2(CopyClubToServer(original, prompts, QStringLiteral("ABC"), none),
                 qPrintable(prompts.shown.join(QLatin1Char('\n'))));
        TdmZOLF onServer(server.url());
        QCOMPARE(rowsOf(onServer, QStringLiteral("ZOL_PigData")),
                 rowsOf(original, QStringLiteral("ZOL_PigData")));
        // A second copy into the same database is refused.
        prompts.fileNames << server.url();
        QVERIFY(!CopyClubToServer(original, prompts, QStringLiteral("ABC"), none));
        QCOMPARE(prompts.of(QStringLiteral("error")).size(), 1);
    }
}

void TestClubCopy::copyToSharedServerGivesTheClubItsLogin() {
    if (!TestsOnServer()) {
        QSKIP("no test server named (KESTRAVA_TEST_POSTGRES)");
    }
    QTemporaryDir dir;
    TdmZOLF club(dir.filePath(QStringLiteral("north.db")));
    club.exec(QStringLiteral("insert into ZOL_ClubData (ClubID, ClubName) values ('NORTH', 'N')"));
    club.exec(QStringLiteral("insert into ZOL_LoftData (LoftNo) values ('N1'), ('N2')"));
    club.exec(
        QStringLiteral("insert into ZOL_PigData (LoftNo, PRingNo) values ('N1', "
                       "'GB-26-1'), ('N2', 'GB-26-2')"));
    club.exec(
        QStringLiteral("insert into ZOL_RaceData (ClubID, LiberCode, LiberDate) values "
                       "('NORTH', 'AN', '2026-06-14')"));
    SetClubSetting(club, QStringLiteral("DistanceMethod"), QStringLiteral("geodesic"));
    TestServerDatabase server;
    {
        // Set up for several clubs, with the settings the owner's set-up stores.
        TdmZOLF shared(server.url());
        SetUpServerAccess(shared);
        SetClubSetting(shared, QStringLiteral("DistanceMethod"), QStringLiteral("flat"));
        SetClubSetting(shared, QStringLiteral("FederationName"), QStringLiteral("Fed"));
    }
    const QString login = loginName("north");
    const QString password = QStringLiteral("Kestrel 42!");
    ScriptedPrompts prompts;
    // The address; then a name the server cannot take; then two passwords that differ; then
    // the login as it should be.
    prompts.fileNames << server.url() << QStringLiteral("North Secretary") << login << login;
    prompts.secrets << password << password << password << QStringLiteral("Kestrel 24!") << password
                    << password;
    NoProgress none;
    QVERIFY2(CopyClubToServer(club, prompts, QStringLiteral("NORTH"), none),
             qPrintable(prompts.shown.join(QLatin1Char('\n'))));
    QCOMPARE(prompts.of(QStringLiteral("error")).size(), 2);
    QVERIFY(prompts.secrets.isEmpty());
    const QStringList messages = prompts.of(QStringLiteral("message"));
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.first().contains(QLatin1String("NORTH holds the 2 lofts")),
             qPrintable(messages.first()));
    QVERIFY2(messages.last().contains(QStringLiteral("postgresql://%1@").arg(login)),
             qPrintable(messages.last()));
    QVERIFY(!prompts.shown.join(QLatin1Char('\n')).contains(QLatin1String("Kestrel")));

    // The club's own setting replaced the owner's; the owner's other setting stayed.
    TdmZOLF owner(server.url());
    QCOMPARE(ClubSetting(owner, QStringLiteral("DistanceMethod")), QStringLiteral("geodesic"));
    QCOMPARE(ClubSetting(owner, QStringLiteral("FederationName")), QStringLiteral("Fed"));
    // Another club comes to the same server later.
    QCOMPARE(ClubLoginNeeded(owner, QStringLiteral("NORTH")), ClubLoginNeed::None);
    owner.exec(QStringLiteral("insert into ZOL_ClubData (ClubID, ClubName) values ('SOUTH', 'S')"));
    owner.exec(QStringLiteral("insert into ZOL_LoftData (LoftNo) values ('S1')"));
    owner.exec(
        QStringLiteral("insert into ZOL_PigData (LoftNo, PRingNo) values ('S1', 'GB-26-9')"));
    owner.exec(
        QStringLiteral("insert into ZOL_RaceData (ClubID, LiberCode, LiberDate) values "
                       "('SOUTH', 'AS', '2026-06-14')"));
    QCOMPARE(ClaimCopiedClub(owner, QStringLiteral("SOUTH")), 1);

    // The new login reaches its club's rows, and changes them, but none of the other club's.
    std::unique_ptr<TdmZOLF> north = OpenAs(server.url(), login, password);
    const struct {
        const char* sql;
        qint64 rows;
    } reaches[] = {
        {"select count(*) from ZOL_ClubData", 1},
        {"select count(*) from ZOL_LoftData", 2},
        {"select count(*) from ZOL_PigData", 2},
        {"select count(*) from ZOL_RaceData", 1},
        {"select count(*) from ZOL_PigData where LoftNo = 'S1'", 0},
    };
    for (const auto& r : reaches) {
        QCOMPARE(north->value(QLatin1String(r.sql)).toLongLong(), r.rows);
    }
    north->exec(
        QStringLiteral("update ZOL_PigData set Comment = 'Blue' where PRingNo = 'GB-26-1'"));
    north->exec(QStringLiteral("update ZOL_PigData set Comment = 'Red'"));
    QCOMPARE(owner.value(QStringLiteral("select Comment from ZOL_PigData where LoftNo = 'S1'"))
                 .toString(),
             QString());
    QCOMPARE(owner.value(QStringLiteral("select count(*) from ZOL_PigData where Comment = 'Red'"))
                 .toInt(),
             2);
}

void TestClubCopy::newClubOnSharedServerIsOfferedItsLogin() {
    if (!TestsOnServer()) {
        QSKIP("no test server named (KESTRAVA_TEST_POSTGRES)");
    }
    TestServerDatabase server;
    TdmZOLF owner(server.url());
    SetUpServerAccess(owner);
    ClubSetupFields fields;
    fields.clubChoice = QLatin1String(kCustomClub);
    fields.clubName = QStringLiteral("West");
    fields.clubId = QStringLiteral("WEST");
    fields.association = QStringLiteral("A1");
    const QString login = loginName("west");
    owner.exec(
        QStringLiteral("insert into ZOL_ClubData (ClubID, ClubName, AssociationCode) "
                       "values ('NORTH', 'North', 'A1')"));
    {
        // Setting up a new club offers its login at once; saving the club again asks nothing.
        ScriptedPrompts prompts;
        prompts.fileNames << login;
        prompts.secrets << QStringLiteral("west pass") << QStringLiteral("west pass");
        QVERIFY(StoreClubSetup(owner, prompts, fields));
        QCOMPARE(prompts.of(QStringLiteral("text")).size(), 1);
        QCOMPARE(ClubLoginNeeded(owner, QStringLiteral("WEST")), ClubLoginNeed::None);
        QVERIFY(OpenAs(server.url(), login, QStringLiteral("west pass"))->isOpen());
        ScriptedPrompts again;
        QVERIFY(StoreClubSetup(owner, again, fields));
        QCOMPARE(again.shown, QStringList());
        // The club already on the server keeps its record.
        QCOMPARE(owner
                     .value(QStringLiteral("select string_agg(ClubID, ',' order by ClubID) "
                                           "from ZOL_ClubData"))
                     .toString(),
                 QStringLiteral("NORTH,WEST"));
    }
    {
        // Cancelled: the way to add the login later is shown.
        ScriptedPrompts prompts;
        OfferClubLogin(owner, prompts, QStringLiteral("EAST"));
        QCOMPARE(prompts.of(QStringLiteral("message")).size(), 1);
        QVERIFY(prompts.of(QStringLiteral("message"))
                    .first()
                    .contains(QLatin1String("--add-club-login LOGIN --club EAST")));
    }
    {
        // A login that may not create logins is told what the administrator runs, and asked
        // nothing.
        const QString plain = loginName("helper");
        CreateFederationLogin(owner, plain, QStringLiteral("helper pass"));
        std::unique_ptr<TdmZOLF> helper =
            OpenAs(server.url(), plain, QStringLiteral("helper pass"));
        ScriptedPrompts prompts;
        OfferClubLogin(*helper, prompts, QStringLiteral("EAST"));
        QCOMPARE(prompts.of(QStringLiteral("text")), QStringList());
        QCOMPARE(prompts.of(QStringLiteral("message")).size(), 1);
        QVERIFY(prompts.of(QStringLiteral("message"))
                    .first()
                    .contains(QLatin1String("--add-club-login LOGIN --club EAST")));
        QCOMPARE(prompts.of(QStringLiteral("error")), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestClubCopy)
#include "test_club_copy.moc"
