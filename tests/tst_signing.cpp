// SPDX-License-Identifier: GPL-3.0-or-later
// Signing: the system's PAM stack asked for the signer's own password
// (pam_wrapper with pam_matrix: a PAM stack and accounts of the test's own),
// the rules of who signs what and in which order, what a signature binds,
// and the lock after repeated wrong passwords.
#include "apprig.h"
#include "archive/sender.h"
#include "archive/serverstore.h"
#include "archive/store.h"
#include "archive/writer.h"
#include "common/mainpanel.h"
#include "kinetics/form14.h"
#include "kinetics/frmtimefm5.h"
#include "pdftools.h"
#include "pgserver.h"
#include "photometric/frmabsfm1.h"
#include "sign/pamsignin.h"
#include "sign/signature.h"
#include "sign/signaturecheck.h"
#include "sign/signdialog.h"
#include "sign/signer.h"
#include "sign/signingservice.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnoket;
using namespace varnoket::sign;

namespace {

archive::Record record(const QString &id, const QString &kind = QStringLiteral("result"))
{
    archive::Record r;
    r.id = id;
    r.kind = kind;
    // The hash is the first character of the id repeated 64 times, the length of a SHA-256 in
    // hexadecimal: id "a" gives 64 times a. Ids that begin alike share a hash, and an empty id is
    // not allowed, since front() needs a character.
    r.hash = QString(64, id.front());
    return r;
}

// The default digest is the same for all signatures made here, so they count as signatures of one
// version of a set. The remaining fields keep their defaults.
Signature signature(Meaning m, const QString &account, const QString &digest = QStringLiteral("d1"))
{
    Signature s;
    s.meaning = m;
    s.account = account;
    s.digest = digest;
    return s;
}

// The station a test's archive file is written by.
const archive::Station LabPc{QStringLiteral("lab-pc"), QStringLiteral("ann"), QStringLiteral("1.0.0")};

// An event of a result set, as the windows hand one over.
archive::Event setEvent(const QString &kind, const QString &set, const QJsonObject &data = {})
{
    // Station, time and hash are not set here. Callers that need an operator or a sample add them
    // to the returned event.
    archive::Event e;
    e.kind = kind;
    e.resultSet = set;
    e.data = data;
    return e;
}

// An archive and a PAM stack of the test's own, as the signing flow sees them.
struct World {
    // Records stay in the order in which they were added. Refusals and signatures land in the same
    // list as results, as they do in an archive.
    QList<archive::Record> records;
    QHash<QString, QByteArray> passwords{
        {QStringLiteral("ann"), "a"}, {QStringLiteral("bob"), "b"}, {QStringLiteral("cat"), "c"}};
    // The clock stands still except where sign() or a test moves it, so lock times can be worked
    // out exactly and do not depend on how fast the test runs.
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    int asked = 0; // passwords PAM was asked about

    void add(const QString &kind, const QString &set, const QJsonObject &data)
    {
        // Ids count up from 1 by position in the list, and the hash follows from the id, so a
        // further result changes the digest of the set.
        archive::Record r = record(QString::number(records.size() + 1), kind);
        r.resultSet = set;
        r.timeUtc = archive::utcText(now);
        r.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
        records << r;
    }
    // Supplies the signing flow with this world in place of PAM, the archive and the clock. The
    // functions capture this, so the world must outlive them. They are filled in by position:
    // records of one set, all records, password check, full name, append, current time, and the
    // account name as the system spells it.
    SigningPorts ports()
    {
        return {[this](const QString &set) {
                    QList<archive::Record> out;
                    for (const archive::Record &r : records)
                        if (r.resultSet == set)
                            out << r;
                    return out;
                },
                [this] { return records; },
                [this](const QString &account, QByteArray &password) {
                    // The count goes up before the password is compared, so it tells whether PAM
                    // was asked at all, whatever the answer.
                    ++asked;
                    return SignIn{passwords.value(account) == password ? SignIn::Outcome::Accepted
                                                                       : SignIn::Outcome::Refused,
                                  passwords.value(account) == password
                                      ? QString()
                                      : QStringLiteral("Authentication failure"),
                                  {}};
                },
                [](const QString &account) { return account.toUpper(); },
                [this](const QString &kind, const QString &set, const QJsonObject &data) {
                    add(kind, set, data);
                },
                [this] { return now; },
                [](const QString &typed) { return typed.toLower(); }};
    }
    // Runs one attempt on set-1 with the default policy. The clock then moves on by ten seconds,
    // after refused attempts too, so consecutive attempts have distinct times: 09:00:00, 09:00:10
    // and so on.
    SignOutcome sign(Meaning m, const QString &account, const QByteArray &password)
    {
        SignRequest request{QStringLiteral("set-1"), m, account, QStringLiteral("ok"), password};
        const SignOutcome out = signSet(request, ports(), Policy{});
        // The password check of this world leaves the password as it is, so an empty one here must
        // have been wiped by signSet() itself. This holds for attempts turned down before any
        // password check as well.
        if (!request.password.isEmpty())
            qFatal("the password was not wiped");
        now = now.addSecs(10);
        return out;
    }
    // The kinds in order of writing let a test compare the whole history at once, including that
    // nothing extra was recorded.
    QStringList kinds() const
    {
        QStringList out;
        for (const archive::Record &r : records)
            out << r.kind;
        return out;
    }
};

// Signs `set` through the service and waits for its answer.
QString signThrough(SigningService &service, const QString &set, Meaning m, const char *account,
                    const char *password)
{
    // The spy is made before the request, so the answer cannot be missed. The wait runs the event
    // loop, which an answer from the service's thread needs to be delivered. After 20 seconds a
    // plain text comes back, which makes the caller's comparison fail legibly.
    QSignalSpy done(&service, &SigningService::finished);
    service.sign({set, m, QString::fromLatin1(account), QString(), QByteArray(password)});
    if (!done.wait(20000))
        return QStringLiteral("no answer");
    return done.takeFirst().at(0).value<SignOutcome>().message;
}

} // namespace

// The tests go from single rules to the complete flow, then to files, windows and the server. A
// failure near the top therefore often explains those further down.
class tst_signing : public QObject {
    Q_OBJECT
private slots:
    void signInThroughPam_data();
    void signInThroughPam();
    void whoSignsWhat_data();
    void whoSignsWhat();
    void aChangedSetCarriesNoEarlierSignature();
    void policyFromTheSettings();
    void lockAfterRefusals_data();
    void lockAfterRefusals();
    void measuredReviewedApproved();
    void accountAsTheSystemNamesIt_data();
    void accountAsTheSystemNamesIt();
    void oneAccountWhateverItsCase();
    void wrongPasswordsRecordedAndLocked();
    void serviceSignsIntoTheArchive();
    void verificationNamesBrokenSignatures();
    void signWindow();
    void mainWindowSignsAfterSave();
    void timeScanGoesOnWhileSigning();
    void anotherStationsSetFromTheServer();
};

void tst_signing::signInThroughPam_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("outcome");
    const auto accepted = int(SignIn::Outcome::Accepted);
    const auto refused = int(SignIn::Outcome::Refused);
    // Refused means that PAM answered and said no. Unavailable means that no decision about the
    // password could be had, which must not look like a wrong password.
    const auto unavailable = int(SignIn::Outcome::Unavailable);
    QTest::newRow("the account's own password") << "varnoket"
                                                << "ann" << QByteArray("ann-secret") << accepted;
    QTest::newRow("another account's password") << "varnoket"
                                                << "ann" << QByteArray("bob-secret") << refused;
    QTest::newRow("no password") << "varnoket"
                                 << "ann" << QByteArray() << refused;
    QTest::newRow("an account PAM does not know") << "varnoket"
                                                  << "mallory" << QByteArray("x") << refused;
    // The explicit length 15 counts 10 characters, the NUL and 4 more; without it the array would
    // end at the NUL. PAM takes C strings and would see just the correct "ann-secret", so such a
    // password has to be refused before it gets there.
    QTest::newRow("a NUL cut into the password") << "varnoket"
                                                 << "ann" << QByteArray("ann-secret\0tail", 15) << refused;
    // The password is the right one, so the outcome can come from nothing but the unknown service.
    QTest::newRow("no such service") << "nowhere"
                                     << "ann" << QByteArray("ann-secret") << unavailable;
}

void tst_signing::signInThroughPam()
{
    // Without the wrapper the call would go to the PAM configuration of the machine the test runs
    // on, where these accounts mean nothing.
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    QFETCH(QString, service);
    QFETCH(QString, account);
    QFETCH(QByteArray, password);
    QFETCH(int, outcome);
    // authenticate() empties the array it is given. A copy is passed so that the original is still
    // there to search the message for.
    QByteArray typed = password;
    const SignIn s = authenticate(service, account, typed);
    QCOMPARE(int(s.outcome), outcome);
    // The program's copy is gone, and PAM's words never carry it.
    QVERIFY(typed.isEmpty());
    // An empty password is left out because every text contains the empty string. Six characters
    // are enough to notice a leaked part, such as "ann-se".
    if (!password.isEmpty())
        QVERIFY2(!s.problem.toUtf8().contains(password.left(6)), qPrintable(s.problem));
    // A reason is given exactly when the sign-in was not accepted.
    QCOMPARE(s.problem.isEmpty(), s.accepted());
}

void tst_signing::whoSignsWhat_data()
{
    // The column holds the signatures already in force on the set when the new one is asked for.
    QTest::addColumn<QList<Signature>>("signed_");
    QTest::addColumn<int>("meaning");
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("reviewerMayApprove");
    QTest::addColumn<QString>("refusal");
    const auto m = int(Meaning::Measured);
    const auto r = int(Meaning::Reviewed);
    const auto a = int(Meaning::Approved);
    const Signature ann = signature(Meaning::Measured, QStringLiteral("ann"));
    const Signature bob = signature(Meaning::Reviewed, QStringLiteral("bob"));
    const QList<Signature> none;
    QTest::newRow("the analyst signs first") << none << m << "ann" << false << "";
    QTest::newRow("review before measured")
        << none << r << "bob" << false << "Results are reviewed once they are signed \"Measured by\".";
    QTest::newRow("another reviews") << QList{ann} << r << "bob" << false << "";
    QTest::newRow("the analyst reviews")
        << QList{ann} << r << "ann" << false << "ann measured these results and may not review them.";
    // The small-lab setting is on here and the analyst is still turned away: it loosens the rule
    // about reviewer and approver, not the one about the analyst.
    QTest::newRow("the analyst reviews, small lab")
        << QList{ann} << r << "ann" << true << "ann measured these results and may not review them.";
    // cat has signed nothing, so the refusal comes from the missing review and not from the
    // person.
    QTest::newRow("approval before review")
        << QList{ann} << a << "cat" << false << "Results are approved once they are signed \"Reviewed by\".";
    QTest::newRow("a third approves") << QList{ann, bob} << a << "cat" << false << "";
    QTest::newRow("the analyst approves")
        << QList{ann, bob} << a << "ann" << true << "ann measured these results and may not approve them.";
    // This row and the next differ in the setting alone: the same reviewer is refused without it
    // and allowed with it.
    QTest::newRow("the reviewer approves") << QList{ann, bob} << a << "bob" << false
                                           << "bob reviewed these results; another person approves them.";
    QTest::newRow("the reviewer approves, small lab") << QList{ann, bob} << a << "bob" << true << "";
    // The refusal names ann, who signed first, and not cat, who is asking: a version is signed
    // "Measured by" once, whoever tries again.
    QTest::newRow("measured twice") << QList{ann} << m << "cat" << false
                                    << "These results are signed \"Measured by\" ann already.";
}

void tst_signing::whoSignsWhat()
{
    QFETCH(QList<Signature>, signed_);
    QFETCH(int, meaning);
    QFETCH(QString, account);
    QFETCH(bool, reviewerMayApprove);
    QFETCH(QString, refusal);
    Policy policy;
    policy.reviewerMayApprove = reviewerMayApprove;
    // An empty text means that the signature is allowed. The function is called with its namespace
    // because the fetched column of the same name hides it.
    QCOMPARE(sign::refusal(signed_, Meaning(meaning), account, policy), refusal);
}

void tst_signing::aChangedSetCarriesNoEarlierSignature()
{
    // The three hashes consist of the letters a, b and c, so replacing or adding a record is sure
    // to change what the digest is computed from.
    QList<archive::Record> set{record(QStringLiteral("a"), QStringLiteral("result set")),
                               record(QStringLiteral("b")), record(QStringLiteral("c"))};
    const QString first = setDigest(signedRecords(set));
    // A signature in the set changes nothing it binds.
    archive::Record s = record(QStringLiteral("s"), kind::Signature);
    // The record is built by hand in the form a signature is stored in, with the digest of the
    // three records it binds.
    s.data = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("meaning"), QStringLiteral("Measured by")},
                                  {QStringLiteral("account"), QStringLiteral("ann")},
                                  {QStringLiteral("set_sha256"), first},
                                  {QStringLiteral("records"), 3}})
            .toJson(QJsonDocument::Compact));
    s.timeUtc = QStringLiteral("2026-03-02T08:00:00.000Z");
    set << s;
    // If signatures were part of the digest, the first one would invalidate itself and every
    // reviewer would face a new version.
    QCOMPARE(setDigest(signedRecords(set)), first);
    // A record another login stored under the set's id, in a chain of its own, is not the set's.
    archive::Record foreign = record(QStringLiteral("x"));
    // The other records have an empty chain, so this one differs from them by its chain alone.
    foreign.chain = QStringLiteral("another chain");
    set << foreign;
    QCOMPARE(setDigest(signedRecords(set)), first);
    // The signature stored in the set still counts after the foreign record has joined it.
    QCOMPARE(signaturesInForce(set).size(), 1);
    const std::optional<Signature> ann = signatureOf(s);
    QVERIFY(ann);
    QCOMPARE(ann->account, QStringLiteral("ann"));
    // A line break pasted into the comment or in a directory's full name is a space where it is shown.
    archive::Record pasted = s;
    pasted.data = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("meaning"), QStringLiteral("Measured by")},
                                  {QStringLiteral("full_name"), QStringLiteral("Ann\nSmith")},
                                  {QStringLiteral("comment"), QStringLiteral("checked\r\n\tagain")}})
            .toJson(QJsonDocument::Compact));
    QCOMPARE(signatureOf(pasted)->fullName, QStringLiteral("Ann Smith"));
    QCOMPARE(signatureOf(pasted)->comment, QStringLiteral("checked again"));
    QCOMPARE(stateText(inForce({*ann}, first)), QStringLiteral("measured by ann"));
    // One result more: a new version, which nobody signed.
    set << record(QStringLiteral("d"));
    // The set now binds a, b, c and d, so ann's signature, which carries the digest of the first
    // three, is no longer in force. It is not deleted, just not counted for this version.
    const QString second = setDigest(signedRecords(set));
    QVERIFY(second != first);
    QVERIFY(inForce({*ann}, second).isEmpty());
    QCOMPARE(stateText(inForce({*ann}, second)), QString());
    // Another record's hash in place of one signed: not the version signed either.
    QList<archive::Record> forged = signedRecords(set).mid(0, 3);
    forged[1].hash = QString(64, QLatin1Char('f'));
    QVERIFY(setDigest(forged) != first);
}

void tst_signing::policyFromTheSettings()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Varnoket.conf"));
    // Rewrites the settings file and reads it as the program would. The file is closed before
    // QSettings opens it, because text still in the buffer would not be seen.
    const auto policy = [&file](const QByteArray &text) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(file));
        f.write(text);
        f.close();
        QSettings settings(file, QSettings::IniFormat);
        return policyOf(settings);
    };
    // An empty file gives the defaults: three attempts, a lock of five minutes, and no approval by
    // the reviewer.
    const Policy none = policy("");
    QVERIFY(!none.reviewerMayApprove);
    QCOMPARE(none.attempts, 3);
    QCOMPARE(none.lockFor, std::chrono::minutes(5));
    const Policy small = policy("[signing]\nreviewer_may_approve=true\nattempts=5\nlock_minutes=15\n");
    QVERIFY(small.reviewerMayApprove);
    QCOMPARE(small.attempts, 5);
    QCOMPARE(small.lockFor, std::chrono::minutes(15));
    // Zero attempts and a lock time that is no number are not usable, so both fall back to their
    // defaults of 3 and 5 minutes, not to zero.
    const Policy odd = policy("[signing]\nattempts=0\nlock_minutes=many\n");
    QCOMPARE(odd.attempts, 3);
    QCOMPARE(odd.lockFor, std::chrono::minutes(5));
}

void tst_signing::lockAfterRefusals_data()
{
    QTest::addColumn<QList<int>>("attempts"); // seconds after 08:00; negative: refused
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("lockedUntil"); // seconds after 08:00, or -1 for none
    QTest::newRow("two refused") << QList{-1, -2} << 3 << -1;
    // The lock runs from the third refusal: 3 + 5 * 60 = 303 seconds after 08:00.
    QTest::newRow("three refused in a row") << QList{-1, -2, -3} << 4 << 303;
    // At second 303 itself the lock is over, so its end does not belong to it.
    QTest::newRow("the lock runs out") << QList{-1, -2, -3} << 303 << -1;
    // The accepted sign-in at second 3 starts the count afresh, which leaves a single refusal at
    // second 4.
    QTest::newRow("an accepted one between") << QList{-1, -2, 3, -4} << 5 << -1;
    // The refusals at 100 and 200 fall inside the lock. Had they counted, the end would have moved
    // to 400 or 500 instead of staying at 303.
    QTest::newRow("tries while locked do not extend it") << QList{-1, -2, -3, -100, -200} << 250 << 303;
    // The first three led to a lock that ended at 303. The two after it are a new count of two,
    // one short of another lock.
    QTest::newRow("counted anew after the lock") << QList{-1, -2, -3, -400, -401} << 402 << -1;
}

void tst_signing::lockAfterRefusals()
{
    QFETCH(QList<int>, attempts);
    QFETCH(int, now);
    QFETCH(int, lockedUntil);
    const QDateTime eight(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    QList<Attempt> list;
    // The sign carries the result and the magnitude the time: -3 is a refusal at 08:00:03, and 3
    // an acceptance at the same moment.
    for (int a : attempts)
        list << Attempt{eight.addSecs(std::abs(a)), QStringLiteral("ann"), a > 0};
    // Another account's refusals count for it alone.
    list << Attempt{eight, QStringLiteral("bob"), false};
    const QDateTime until = sign::lockedUntil(list, QStringLiteral("ann"), eight.addSecs(now), Policy{});
    // An invalid QDateTime means that the account is not locked.
    QCOMPARE(until, lockedUntil < 0 ? QDateTime() : eight.addSecs(lockedUntil));
}

void tst_signing::measuredReviewedApproved()
{
    World w;
    // The set consists of the opening record and one result, so there are two records to bind.
    w.add(QStringLiteral("result set"), QStringLiteral("set-1"), {});
    w.add(QStringLiteral("result"), QStringLiteral("set-1"),
          {{QStringLiteral("cells"), QStringLiteral("1")}});
    QVERIFY(w.sign(Meaning::Measured, QStringLiteral("ann"), "a").signedIt);
    // The analyst may not review: told so, and no password is tried or recorded.
    const SignOutcome own = w.sign(Meaning::Reviewed, QStringLiteral("ann"), "a");
    QCOMPARE(own.message, QStringLiteral("ann measured these results and may not review them."));
    // The count still stands at one, from the first signature: the rule was applied before any
    // password was tried.
    QCOMPARE(w.asked, 1);
    QCOMPARE(w.sign(Meaning::Reviewed, QStringLiteral("bob"), "b").message,
             QStringLiteral("Signed \"Reviewed by\" bob."));
    QVERIFY(w.sign(Meaning::Approved, QStringLiteral("cat"), "c").signedIt);
    // No refusal record appears between the signatures. Being turned away by a rule leaves no
    // trace, unlike a wrong password.
    QCOMPARE(w.kinds(), (QStringList{QStringLiteral("result set"), QStringLiteral("result"), kind::Signature,
                                     kind::Signature, kind::Signature}));
    // Each signature binds the two records of the set, and names its signer.
    const std::optional<Signature> approved = signatureOf(w.records.last());
    QVERIFY(approved);
    // The number bound stays at two although two signatures were already in the set when this one
    // was made.
    QCOMPARE(approved->records, 2);
    // The capitals come from this world's lookup of full names, which shows that the name was
    // looked up and not copied from the account.
    QCOMPARE(approved->fullName, QStringLiteral("CAT"));
    QCOMPARE(approved->digest, setDigest(w.records.mid(0, 2)));
    QCOMPARE(approved->comment, QStringLiteral("ok"));

    // One result more: the new version carries none of them; review waits for "Measured by" again.
    w.add(QStringLiteral("result"), QStringLiteral("set-1"),
          {{QStringLiteral("cells"), QStringLiteral("2")}});
    // bob reviewed the earlier version, but the added result changed the digest, so the set is
    // back at its first step.
    QCOMPARE(w.sign(Meaning::Reviewed, QStringLiteral("bob"), "b").message,
             QStringLiteral("Results are reviewed once they are signed \"Measured by\"."));
}

void tst_signing::accountAsTheSystemNamesIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("system");
    // root is an account that Unix systems have, so the lookup can be tested against the real
    // account database without setting anything up.
    QTest::newRow("as the system has it") << "root"
                                          << "root";
    QTest::newRow("in capitals") << "ROOT"
                                 << "root";
    QTest::newRow("capitalised") << "Root"
                                 << "root";
    // An account that is not found comes back exactly as typed, capitals included, and is left for
    // PAM to refuse.
    QTest::newRow("an account the system does not know") << "Nobody-Such"
                                                         << "Nobody-Such";
}

void tst_signing::accountAsTheSystemNamesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, system);
    QCOMPARE(systemAccountName(typed), system);
}

// The account typed is the system's before the rules and the lock see it.
void tst_signing::oneAccountWhateverItsCase()
{
    World w;
    w.add(QStringLiteral("result"), QStringLiteral("set-1"), {});
    // The message and the stored signature use the system's spelling, so the next step compares
    // ann with ann.
    QCOMPARE(w.sign(Meaning::Measured, QStringLiteral("Ann"), "a").message,
             QStringLiteral("Signed \"Measured by\" ann."));
    QCOMPARE(w.sign(Meaning::Reviewed, QStringLiteral("ANN"), "a").message,
             QStringLiteral("ann measured these results and may not review them."));
    // Three spellings, one refusal each. If the lock counted what was typed, each would stand at
    // one and the correct password below would be accepted.
    for (const char *bob : {"Bob", "BOB", "bob"})
        QVERIFY(!w.sign(Meaning::Reviewed, QString::fromLatin1(bob), "wrong").signedIt);
    QVERIFY(w.sign(Meaning::Reviewed, QStringLiteral("bob"), "b")
                .message.startsWith(QStringLiteral("Signing is locked for bob until ")));
}

void tst_signing::wrongPasswordsRecordedAndLocked()
{
    World w;
    w.add(QStringLiteral("result"), QStringLiteral("set-1"), {});
    // The attempts are made at 09:00:00, 09:00:10 and 09:00:20, so the default policy locks ann
    // until 09:05:20.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.sign(Meaning::Measured, QStringLiteral("ann"), "wrong").message,
                 QStringLiteral("The password of ann was not accepted: nothing was signed."));
    // Each refusal is a record, without the password.
    QCOMPARE(w.kinds().count(kind::SigningRefused), 3);
    for (const archive::Record &r : w.records)
        QVERIFY(!r.data.contains(QLatin1String("wrong")));
    // Locked now, even with the right password, which is not asked for.
    const int asked = w.asked;
    const SignOutcome locked = w.sign(Meaning::Measured, QStringLiteral("ann"), "a");
    QVERIFY2(locked.message.startsWith(QStringLiteral("Signing is locked for ann until ")),
             qPrintable(locked.message));
    QCOMPARE(w.asked, asked);
    // The attempt during the lock is recorded as a fourth refusal although PAM was not asked.
    QCOMPARE(w.kinds().count(kind::SigningRefused), 4);
    // Another account signs meanwhile; five minutes later ann does too.
    QVERIFY(w.sign(Meaning::Measured, QStringLiteral("bob"), "b").signedIt);
    // The clock stands at 09:00:50 after the fifth attempt, so five minutes more give 09:05:50,
    // past the end of the lock at 09:05:20.
    w.now = w.now.addSecs(5 * 60);
    // ann may review now because it was bob who signed as the one who measured.
    QVERIFY(w.sign(Meaning::Reviewed, QStringLiteral("ann"), "a").signedIt);
    // An account typed as a placeholder is told as typed, the count where it belongs.
    World v;
    // The account %1 is also a QString placeholder. If the message were filled in step by step, a
    // later value such as the time or the count could end up where the account name belongs.
    v.add(QStringLiteral("result"), QStringLiteral("set-1"), {});
    for (int i = 0; i < 3; ++i)
        QVERIFY(!v.sign(Meaning::Measured, QStringLiteral("%1"), "wrong").signedIt);
    const QString odd = v.sign(Meaning::Measured, QStringLiteral("%1"), "x").message;
    // Checking the start and the end leaves out the time between them, which is shown in a form
    // the test does not fix.
    QVERIFY2(odd.startsWith(QStringLiteral("Signing is locked for %1 until ")) &&
                 odd.endsWith(QStringLiteral("wrong 3 times in a row.")),
             qPrintable(odd));
}

void tst_signing::serviceSignsIntoTheArchive()
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Writer writer(path, LabPc);
    const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-000000000001");
    // Operator, mode and sample are given with the results, so that the test can see whether
    // signature records take them over from the set.
    for (const char *kind : {"result set", "result", "result"}) {
        archive::Event e = setEvent(QString::fromLatin1(kind), set);
        e.operatorName = QStringLiteral("Ann");
        e.mode = 1;
        e.sample = QStringLiteral("Tap water");
        writer.append(e);
    }
    SigningService service(path, writer);
    const auto sign = [&](Meaning m, const char *account, const char *password) {
        return signThrough(service, set, m, account, password);
    };
    QCOMPARE(sign(Meaning::Measured, "ann", "ann-secret"), QStringLiteral("Signed \"Measured by\" ann."));
    // The password is valid for ann but not for bob: it has to be checked against the account that
    // signs.
    QCOMPARE(sign(Meaning::Reviewed, "bob", "ann-secret"),
             QStringLiteral("The password of bob was not accepted: nothing was signed."));
    QCOMPARE(sign(Meaning::Reviewed, "bob", "bob-secret"), QStringLiteral("Signed \"Reviewed by\" bob."));
    // The writer works behind the scenes, so its records must be on disk before a second
    // connection reads them.
    QVERIFY(writer.flush(std::chrono::seconds(10)));

    // In the file: both signatures under the set's operator and sample, the refusal without the password.
    archive::Store store(path, archive::Store::Access::ReadOnly);
    const QList<archive::Record> records = store.resultSet(set);
    // Three records of the set, two signatures and one refusal make six. The refusal sits at index
    // 4, between the signatures.
    QCOMPARE(records.size(), 6);
    QCOMPARE(records[3].kind, kind::Signature);
    QCOMPARE(records[3].sample, QStringLiteral("Tap water"));
    QCOMPARE(records[4].kind, kind::SigningRefused);
    QVERIFY(!records[4].data.contains(QLatin1String("secret")));
    // The furthest step is the one that is shown: with both signatures in force the state is
    // reviewed, not measured.
    QCOMPARE(stateText(sign::signaturesInForce(records)), QStringLiteral("reviewed by bob"));
}

void tst_signing::verificationNamesBrokenSignatures()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Writer writer(path, LabPc);
    const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-000000000002");
    // Flushes after every record, because the stores below read the file through connections of
    // their own and would otherwise miss the latest one.
    const auto add = [&](const QString &kind, const QJsonObject &data) {
        writer.append(setEvent(kind, set, data));
        QVERIFY(writer.flush(std::chrono::seconds(10)));
    };
    add(QStringLiteral("result set"), {});
    add(QStringLiteral("result"), {{QStringLiteral("cells"), QStringLiteral("0.5")}});
    // Signed as the program signs, with a PAM that accepts anyone.
    const auto sign = [&](Meaning m, const QString &account) {
        // The store is opened for this one signature. Since add() has flushed by then, the second
        // signature sees the first.
        archive::Store store(path, archive::Store::Access::ReadOnly);
        // The list of all records is empty, so no earlier refusals can lock anyone. The name
        // lookup returns nothing and the last function is left out, as the accounts are already
        // spelled as they should be.
        SigningPorts ports{
            [&](const QString &id) { return store.resultSet(id); },
            [] { return QList<archive::Record>(); },
            [](const QString &, QByteArray &) {
                return SignIn{SignIn::Outcome::Accepted, {}, {}};
            },
            [](const QString &) { return QString(); },
            [&](const QString &kind, const QString &, const QJsonObject &data) { add(kind, data); },
            [] { return QDateTime::currentDateTimeUtc(); },
            {}};
        SignRequest request{set, m, account, {}, "x"};
        return signSet(request, ports, Policy{}).signedIt;
    };
    QVERIFY(sign(Meaning::Measured, QStringLiteral("ann")));
    QVERIFY(sign(Meaning::Reviewed, QStringLiteral("bob")));
    archive::Store store(path, archive::Store::Access::ReadOnly);
    QCOMPARE(checkSignatures(store, Policy{}), QStringList());
    // A result added later: the signatures still hold for the version they signed.
    add(QStringLiteral("result"), {{QStringLiteral("cells"), QStringLiteral("0.6")}});
    // Verification takes a signature against the records that were there when it was made. The
    // later result makes a new version but does not break the signatures on the old one.
    QCOMPARE(checkSignatures(store, Policy{}), QStringList());

    // Written past the program: an approval by the analyst, and a signature over other records.
    const QList<archive::Record> before = store.resultSet(set);
    // Index 2 is ann's "Measured by", after the opening record and the first result. The copy
    // keeps her account and the correct digest, so changing the meaning breaks the rules and
    // nothing else.
    QJsonObject byTheAnalyst = QJsonDocument::fromJson(before[2].data.toUtf8()).object();
    byTheAnalyst[QStringLiteral("meaning")] = QStringLiteral("Approved by");
    add(kind::Signature, byTheAnalyst);
    QJsonObject otherRecords = byTheAnalyst;
    otherRecords[QStringLiteral("meaning")] = QStringLiteral("Measured by");
    // Here it is the digest that is replaced, so this signature fails on the records and not on
    // who made it.
    otherRecords[QStringLiteral("set_sha256")] = QString(64, QLatin1Char('0'));
    add(kind::Signature, otherRecords);
    const QStringList problems = checkSignatures(store, Policy{});
    // One problem for each of the two records added by hand, in the order they were written; the
    // genuine signatures raise none.
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems[0].endsWith(
                 QStringLiteral(" breaks the rules: ann measured these results and may not approve them.")),
             qPrintable(problems[0]));
    QVERIFY2(problems[1].endsWith(QStringLiteral(" no longer matches the records it signed.")),
             qPrintable(problems[1]));
    QVERIFY(problems[1].startsWith(QStringLiteral("The signature \"Measured by\" ann of ")));
    // --verify-archive names them too, and says the archive is not whole.
    QProcess program;
    // The same check is run through the real program in a process of its own, so the output and
    // the exit code are tested as a script would meet them.
    program.start(QStringLiteral(VARNOKET_PROGRAM),
                  {QStringLiteral("--verify-archive"), QStringLiteral("--archive"), path});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 1);
    // The line break after each problem shows that it ends its own line in the output.
    for (const QString &problem : problems)
        QVERIFY2(out.contains(problem + QLatin1Char('\n')), qPrintable(out));

    // A signed result edited and its record hashed again: the signatures over it no longer match.
    {
        archive::Store file(path);
        QSqlQuery q(file.database());
        // A trigger in the archive forbids updates. It has to be dropped first, or the statement
        // below would fail.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER archive_record_no_update")));
        // Index 1 is the first result, which the signatures of ann and bob both bind.
        QVERIFY(q.exec(QStringLiteral("UPDATE archive_record SET hash = '%1' WHERE id = '%2'")
                           .arg(QString(64, QLatin1Char('e')), before[1].id)));
    }
    // All four signatures are named now: the two genuine ones, the copied approval with the same
    // digest, and the one that did not match before.
    QCOMPARE(checkSignatures(store, Policy{}).filter(QStringLiteral("no longer matches")).size(), 4);
}

void tst_signing::signWindow()
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Writer writer(path, LabPc);
    const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-000000000003");
    writer.append(setEvent(QStringLiteral("result"), set));
    SigningService service(path, writer);
    // The last argument fills in the account, which is why the first click below lacks nothing but
    // the password.
    SignDialog w(service, set, QStringLiteral("Tap water, Ann"), QStringLiteral("ann"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.txtPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(w.cboMeaning->currentText(), QStringLiteral("Measured by"));
    // Nothing is signed without the password.
    QTest::mouseClick(w.cmdSign, Qt::LeftButton);
    QCOMPARE(w.lblStatus->text(), QStringLiteral("Type the signer's account and password."));
    // Typed and taken with Enter: the field is empty at once, the window answers while PAM is asked.
    QTest::keyClicks(w.txtPassword, QStringLiteral("wrong"));
    QTest::keyClick(w.txtPassword, Qt::Key_Return);
    // These two checks come straight after the key press, without running the event loop. The
    // password must leave the field, and the button must be blocked against a second press, before
    // any answer arrives.
    QCOMPARE(w.txtPassword->text(), QString());
    QVERIFY(!w.cmdSign->isEnabled());
    QTRY_COMPARE(w.lblStatus->text(),
                 QStringLiteral("The password of ann was not accepted: nothing was signed."));
    // After a refusal the window stays usable for another try.
    QVERIFY(w.cmdSign->isEnabled());
    QSignalSpy signedSet(&w, &SignDialog::signedSet);
    w.txtComment->setText(QStringLiteral("all five replicates"));
    QTest::keyClicks(w.txtPassword, QStringLiteral("ann-secret"));
    QTest::keyClick(w.txtPassword, Qt::Key_Return);
    QTRY_COMPARE(w.lblStatus->text(), QStringLiteral("Signed \"Measured by\" ann."));
    // The signal is sent for the successful attempt. The refused one came before the spy was made
    // and is not part of this count.
    QCOMPARE(signedSet.size(), 1);
    // Once signed there is nothing left to cancel, so the button offers to close.
    QCOMPARE(w.cmdCancel->text(), QStringLiteral("Close"));
}

namespace {

// Signs in a sign window with `password` and waits for its answer.
QString signIn(SignDialog &dialog, int meaning, const QString &account, const QString &password)
{
    // The index follows the order of the meanings: 0 is "Measured by", 1 is "Reviewed by". The
    // password is typed at the end of whatever the field holds, which works for repeated calls
    // because the window empties it at each attempt.
    dialog.cboMeaning->setCurrentIndex(meaning);
    dialog.txtAccount->setText(account);
    QTest::keyClicks(dialog.txtPassword, password);
    QTest::keyClick(dialog.txtPassword, Qt::Key_Return);
    // Both controls are blocked while an attempt runs, so their return marks the answer. Waiting
    // for the status text would not do, because the text of an earlier attempt may still be there.
    if (!QTest::qWaitFor([&] { return dialog.cmdCancel->isEnabled() && dialog.txtPassword->isEnabled(); },
                         10000))
        return QStringLiteral("no answer");
    return dialog.lblStatus->text();
}

} // namespace

// The main window signs its results once they are saved; the report then
// carries the signature, and a result more needs a save before signing again.
void tst_signing::mainWindowSignsAfterSave()
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    MainPanel &p = *m.Picture1;
    frmAbsfm1 &abs = m.absWindow();
    // The box opens during the click on the confirm button, so its answer is queued first.
    rig.dialogs.expect(Answer::Ok); // "Ready to Test"
    QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
    QVERIFY(m.cmdSign->isVisible());
    QVERIFY(!m.cmdSign->isEnabled());
    QVERIFY(measure(rig, abs.cmdTest, 0.5));
    QVERIFY(measure(rig, abs.cmdTest, 0.25));
    // Results not saved yet: nothing to sign, at the clock's tick too.
    m.Timer1_Timer();
    QVERIFY(!m.cmdSign->isEnabled());
    QTemporaryDir dir;
    rig.dialogs.expectFile(dir.filePath(QStringLiteral("A.tst")));
    QTest::mouseClick(p.cmdSave, Qt::LeftButton);
    // The button comes on with a delay, so the check is retried.
    QTRY_VERIFY(m.cmdSign->isEnabled());
    QTest::mouseClick(m.cmdSign, Qt::LeftButton);
    // The sign window is found as a child of the main window and stays open while the test types
    // into it.
    auto *dialog = m.findChild<SignDialog *>();
    QVERIFY(dialog);
    QCOMPARE(signIn(*dialog, 0, QStringLiteral("ann"), QStringLiteral("ann-secret")),
             QStringLiteral("Signed \"Measured by\" ann."));
    dialog->close();

    // The printed report ends with the signature.
    const QString pdf = dir.filePath(QStringLiteral("A.pdf"));
    // The scripted printer writes a PDF, whose text is then read back: the dash tells pdftotext to
    // write to standard output.
    rig.dialogs.expectPrinter(pdf);
    QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Electronic signatures")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Measured by: ann")), qPrintable(text));

    // A result more: a new version, unsaved, which is not offered for signing.
    QVERIFY(measure(rig, abs.cmdTest, 0.75));
    // The signature remains with the version that was printed. The new result is unsaved, so the
    // button goes off until the next save.
    QTRY_VERIFY(!m.cmdSign->isEnabled());
}

// A time scan on the simulator's pty keeps its one-second ticks while
// someone signs: PAM is asked on the service's thread.
void tst_signing::timeScanGoesOnWhileSigning()
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    AppRig rig;
    QVERIFY(rig.connectAndCalibrate());
    mdiform1 &m = rig.main();
    // An earlier set of this PC, to sign during the run.
    const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-000000000004");
    // The records go through the rig's own writer, the one the running measurement uses, so
    // signing and measuring share it during the test.
    rig.writer->append(setEvent(QStringLiteral("result set"), set));
    rig.writer->append(setEvent(QStringLiteral("result"), set));
    pressMain(rig, QStringLiteral("App. -> Time VS Abs."));
    frmTimefm5 &t = m.timeWindow();
    // The run is set to five seconds, long enough to fit two attempts at signing and short enough
    // for a test.
    t.txtTestTime[1]->setText(QStringLiteral("0"));
    t.txtTestTime[2]->setText(QStringLiteral("5"));
    rig.instrument->setSample(0.4);
    // The new sample must have reached the display before the run starts, so that the scan does
    // not begin with readings of the old one.
    QTRY_COMPARE(m.Picture1->Text2->text(), QStringLiteral("0.400"));
    Form14 &strip = *t.form14;
    SigningService service(rig.writer->path(), *rig.writer);
    SignDialog dialog(service, set, QStringLiteral("earlier results"), QString());
    dialog.show();
    // A run on its real one-second timers, signed and refused meanwhile.
    QTest::mouseClick(t.cmdRun, Qt::LeftButton);
    QTest::mouseClick(strip.Command2, Qt::LeftButton);
    QVERIFY(strip.running());
    // Waiting for the answer keeps the event loop turning, so the timers of the run go on as long
    // as nothing blocks this thread.
    QCOMPARE(signIn(dialog, 0, QStringLiteral("ann"), QStringLiteral("ann-secret")),
             QStringLiteral("Signed \"Measured by\" ann."));
    QCOMPARE(signIn(dialog, 1, QStringLiteral("bob"), QStringLiteral("wrong")),
             QStringLiteral("The password of bob was not accepted: nothing was signed."));
    // Still running after both answers: the signing fell inside the run, and the checks below say
    // something about it.
    QVERIFY(strip.running());
    QTRY_VERIFY_WITH_TIMEOUT(!strip.running(), 15000);
    // A blocked window thread would have missed ticks, and missed ticks are counted as skipped
    // samples.
    QCOMPARE(strip.skippedSamples(), 0);
    // The newest sample stands at the top, so five one-second samples read from 5 down to 1 below
    // the heading.
    QCOMPARE(column(t, 1), (QStringList{"Sec.", "5.", "4.", "3.", "2.", "1."}));
}

// A set whose records are only on the lab's server, another station's, is
// signed at this PC: read from the server, signed into this PC's chain, and
// the signatures hold on the server once they are sent.
void tst_signing::anotherStationsSetFromTheServer()
{
    if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
        QSKIP("needs pam_wrapper preloaded (run through ctest)");
    // A database server of the test's own is started, so nothing has to be installed or configured
    // for the lab's server.
    test::PgServer pg;
    QVERIFY2(pg.start(), qPrintable(pg.error()));
    QVERIFY2(pg.createArchive(QStringLiteral("lab")), qPrintable(pg.error()));
    QVERIFY2(pg.addLogin(QStringLiteral("lab"), QStringLiteral("ann"), true), qPrintable(pg.error()));
    const archive::Server server =
        archive::parseServerUrl(pg.url(QStringLiteral("lab"), QStringLiteral("ann")));
    QTemporaryDir dir;
    const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-000000000005");
    {
        // Measured at another station, and sent.
        const QString other = dir.filePath(QStringLiteral("other.sqlite"));
        archive::Writer writer(other,
                               {QStringLiteral("other-pc"), QStringLiteral("ann"), QStringLiteral("1.0.0")});
        for (const char *kind : {"result set", "result"}) {
            archive::Event e = setEvent(QString::fromLatin1(kind), set);
            e.sample = QStringLiteral("Tap water");
            writer.append(e);
        }
        // The sender reads the file and not the writer, so the records have to be on disk before
        // they can be sent.
        QVERIFY(writer.flush(std::chrono::seconds(10)));
        archive::Sender sender(other, server);
        QVERIFY2(sender.flush(std::chrono::seconds(60)), qPrintable(sender.state().problem));
    }
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Writer writer(path, LabPc);
    {
        // The server not reached: said so, nothing signed.
        SigningService away(path, writer,
                            archive::parseServerUrl(QStringLiteral("postgresql://127.0.0.1:1/lab")));
        // The start of the message is compared, since the rest is the database client's own
        // wording of the reason.
        QVERIFY2(signThrough(away, set, Meaning::Measured, "ann", "ann-secret")
                     .startsWith(
                         QStringLiteral("The lab's server was not reached, so these results cannot be read: "
                                        "nothing was signed (")),
                 "the server not reached");
    }
    // This service has the server as a second source: the set is not in the local file, so its
    // records must come from there.
    SigningService service(path, writer, server);
    const auto sign = [&](Meaning m, const char *account, const char *password) {
        return signThrough(service, set, m, account, password);
    };
    QCOMPARE(sign(Meaning::Measured, "ann", "ann-secret"), QStringLiteral("Signed \"Measured by\" ann."));
    // ann's signature is in this PC's file alone, not sent yet: the rules see it.
    QCOMPARE(sign(Meaning::Reviewed, "ann", "ann-secret"),
             QStringLiteral("ann measured these results and may not review them."));
    QCOMPARE(sign(Meaning::Reviewed, "bob", "bob-secret"), QStringLiteral("Signed \"Reviewed by\" bob."));
    QVERIFY(writer.flush(std::chrono::seconds(10)));
    {
        // In this PC's chain, under the set's sample; its records are not here, so the file's check leaves
        // them.
        archive::Store store(path, archive::Store::Access::ReadOnly);
        const QList<archive::Record> here = store.resultSet(set);
        // The two signatures are the only records of the set in this file. The results stayed on
        // the server, and ann's attempt to review was turned down by a rule, which records
        // nothing.
        QCOMPARE(here.size(), 2);
        QCOMPARE(here[0].station, LabPc.name);
        // The sample was known on the server alone, so the signature took it from the records read
        // there.
        QCOMPARE(here[0].sample, QStringLiteral("Tap water"));
        QCOMPARE(checkSignatures(store, Policy{}), QStringList());
    }
    archive::Sender sender(path, server);
    // Until this is done the server holds the results without the signatures, and this PC the
    // signatures without the results.
    QVERIFY2(sender.flush(std::chrono::seconds(60)), qPrintable(sender.state().problem));
    archive::ServerStore onServer(server);
    QVERIFY2(onServer.isOpen(), qPrintable(onServer.error()));
    QCOMPARE(stateText(sign::signaturesInForce(onServer.resultSet(set))), QStringLiteral("reviewed by bob"));
    // On the server the results and their signatures are together, so here the check can really
    // compare the digests, and finds no problem.
    QCOMPARE(checkSignatures(onServer, Policy{}), QStringList());
}

QTEST_MAIN(tst_signing)
#include "tst_signing.moc"
