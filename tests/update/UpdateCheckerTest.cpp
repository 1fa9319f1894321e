// SPDX-FileCopyrightText: 2026 Quillmark contributors
// SPDX-License-Identifier: MIT

#include "update/UpdateChecker.h"

#include "support/Certificates.h"
#include "support/FeedServer.h"
#include "update/network/NetworkFeedSource.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace quillmark;
using namespace quillmark::support;
using namespace quillmark::update;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Version version(const QString &text)
{
    return Version::parse(text).value();
}

QByteArray feedOf(const QByteArray &version, const QByteArray &more = {})
{
    return "<rss xmlns:sparkle='http://www.andymatuschak.org/xml-namespaces/sparkle'><channel><item>"
           "<sparkle:version>" +
           version + "</sparkle:version>" + more + "</item></channel></rss>";
}

QString described(const CheckResult &result)
{
    if (const auto *available = std::get_if<Available>(&result))
        return (available->isSkipped ? u"skipped "_s : QString()) + available->offer.title;
    if (std::holds_alternative<UpToDate>(result))
        return u"up to date"_s;
    const auto &failure = std::get<CheckFailure>(result);
    if (failure.fetch)
        return nameOf(failure.fetch->reason) + (failure.fetch->reason == FetchError::Reason::Refused
                                                    ? u' ' + failure.fetch->detail
                                                    : QString());
    switch (failure.reason) {
    case CheckFailure::Reason::NoConsent:
        return u"no consent"_s;
    case CheckFailure::Reason::BadAddress:
        return u"bad address"_s;
    case CheckFailure::Reason::NoLedger:
        return u"no ledger"_s;
    default:
        return u"unreadable"_s;
    }
}

/// A user's folder, and the program started in it at a certain time.
class Desk
{
public:
    explicit Desk(const QUrl &feed, const FetchLimits &limits = {})
        : m_limits(limits)
        , settings(m_folder.filePath(u"settings.ini"_s))
    {
        settings.setValue(feedKey, feed.toString());
        restart();
    }

    void restart()
    {
        checker.reset();
        checker = std::make_unique<UpdateChecker>(
            settings,
            UpdateChecker::Surroundings{.computer = {.system = u"macos"_s,
                                                     .systemVersion = version(u"15.3"_s),
                                                     .processor = u"arm64"_s},
                                        .running = version(u"1.0.0"_s),
                                        .folder = folder(),
                                        .now = [this] { return now; }},
            std::make_unique<NetworkFeedSource>(m_limits));
    }

    /// What comes of a check; empty: nothing was to do.
    QString check(Trigger trigger)
    {
        QString result;
        QSignalSpy spy(checker.get(), &UpdateChecker::finished);
        checker->check(trigger);
        if (checker->isChecking() && (spy.wait() || !spy.isEmpty()))
            result = described(spy.first().first().value<CheckResult>());
        return result;
    }

    QString folder() const { return m_folder.filePath(u"a/b"_s); }
    QList<Exchange> ledger() const { return UpdateChecker::ledger(folder()).exchanges().value(); }

private:
    QTemporaryDir m_folder;
    FetchLimits m_limits;

public:
    QDateTime now = QDateTime({2026, 3, 1}, {9, 0}, Qt::UTC);
    settings::Settings settings;
    std::unique_ptr<UpdateChecker> checker;
};

} // namespace

/// Checks against a server of HTTPS on this computer.
class UpdateCheckerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void redirects_data();
    void redirects();
    void certificates_data();
    void certificates();
    void requestTellsNothing();
    void unchanged();
    void nothingWithoutConsent_data();
    void nothingWithoutConsent();
    void consentIsForOneHost();
    void refusalEndsCheck();
    void oncePerDay();
    void skipping();
    void ledger();
    void noLedgerNoRequest();
    void failureAtStart();

private:
    FeedServer::Handler always(const Reply &reply) const
    {
        return [reply](const QByteArray &) { return reply; };
    }

    CertificateAuthority m_authority;
    QSslConfiguration m_localhost;
};

void UpdateCheckerTest::initTestCase()
{
    m_localhost = m_authority.serverNamed(u"localhost"_s);
    // As an administrator would: the authority becomes one that the system trusts.
    auto trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(m_authority.certificate());
    QSslConfiguration::setDefaultConfiguration(trusted);
}

void UpdateCheckerTest::answers_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("expected");
    const auto ok = [](const QByteArray &body) { return answer("200 OK", {}, body); };
    const auto streamed = [](const QByteArray &body, Reply::Then then = Reply::Then::Close) {
        return Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, then};
    };
    QTest::newRow("newer") << ok(feedOf("1.2")) << u"1.2"_s;
    QTest::newRow("equal") << ok(feedOf("1.0")) << u"up to date"_s;
    QTest::newRow("older") << ok(feedOf("0.9")) << u"up to date"_s;
    QTest::newRow("other system") << ok(feedOf("1.2", "<enclosure sparkle:os='linux'/>")) << u"up to date"_s;
    QTest::newRow("other processor")
        << ok(feedOf("1.2", "<sparkle:hardwareRequirements>x86_64</sparkle:hardwareRequirements>"))
        << u"up to date"_s;
    QTest::newRow("without a length") << streamed(feedOf("1.2")) << u"1.2"_s;
    QTest::newRow("in chunks")
        << Reply{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                 QByteArray::number(feedOf("1.2").size(), 16) + "\r\n" + feedOf("1.2") + "\r\n0\r\n\r\n"}
        << u"1.2"_s;
    QTest::newRow("as long as it may be")
        << ok(feedOf("1.2") + QByteArray((1 << 20) - feedOf("1.2").size(), ' ')) << u"1.2"_s;
    QTest::newRow("a byte longer") << streamed(feedOf("1.2") +
                                               QByteArray((1 << 20) + 1 - feedOf("1.2").size(), ' '))
                                   << u"tooLong"_s;
    QTest::newRow("50 MB announced") << Reply{"HTTP/1.1 200 OK\r\nContent-Length: 50000000\r\n\r\n",
                                              Reply::Then::Flood}
                                     << u"tooLong"_s;
    QTest::newRow("without end") << streamed(feedOf("1.2"), Reply::Then::Flood) << u"tooLong"_s;
    QTest::newRow("slow") << streamed("<rss>", Reply::Then::Drip) << u"timedOut"_s;
    QTest::newRow("silent") << Reply{"", Reply::Then::Drip} << u"timedOut"_s;
    QTest::newRow("malformed") << ok("<rss><channel>") << u"unreadable"_s;
    QTest::newRow("a page") << ok("<!DOCTYPE html><html>Log in to this hotel’s network</html>")
                            << u"unreadable"_s;
    QTest::newRow("cut off") << Reply{answer("200 OK", {}, feedOf("1.2")).bytes.chopped(9)}
                             << u"noConnection"_s;
    QTest::newRow("cut off unnoticed") << streamed(feedOf("1.2").chopped(9)) << u"unreadable"_s;
    QTest::newRow("packed") << answer("200 OK", "Content-Encoding: gzip\r\n", QByteArray::fromHex("1f8b0800"))
                            << u"unreadable"_s;
    QTest::newRow("no HTTP") << Reply{"220 mail ready\r\n"} << u"noConnection"_s;
    QTest::newRow("nothing") << Reply{} << u"noConnection"_s;
    QTest::newRow("204") << answer("204 No Content") << u"refused 204"_s;
    QTest::newRow("304 unasked") << answer("304 Not Modified") << u"refused 304"_s;
    QTest::newRow("404") << answer("404 Not Found", {}, feedOf("1.2")) << u"refused 404"_s;
    QTest::newRow("500") << answer("500 Internal Server Error") << u"refused 500"_s;
    QTest::newRow("401") << answer("401 Unauthorized", "WWW-Authenticate: Basic realm=\"x\"\r\n")
                         << u"refused 401"_s;
    QTest::newRow("ticket") << answer("401 Unauthorized", "WWW-Authenticate: Negotiate\r\n")
                            << u"refused 401"_s;
}

void UpdateCheckerTest::answers()
{
    QFETCH(const Reply, reply);
    FeedServer server(m_localhost, always(reply));
    Desk desk(server.url(), {.time = reply.then == Reply::Then::Drip ? 200ms : 10s});
    QFETCH(const QString, expected);
    QCOMPARE(desk.check(Trigger::ThisOnce), expected);
    // Qt asks again where a connection ends before there is an answer.
    QVERIFY(server.requests.size() == 1 || expected == u"noConnection"_s);
}

void UpdateCheckerTest::redirects_data()
{
    QTest::addColumn<QByteArray>("location"); // PORT stands for the server's
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("requests");
    QTest::newRow("relative") << QByteArray("/there") << u"1.2"_s << 2;
    QTest::newRow("absolute") << QByteArray("https://LOCALHOST:PORT/there") << u"1.2"_s << 2;
    QTest::newRow("to another host") << QByteArray("https://127.0.0.1:PORT/there") << u"ledElsewhere"_s << 1;
    QTest::newRow("to another port") << QByteArray("https://localhost/there") << u"ledElsewhere"_s << 1;
    QTest::newRow("off HTTPS") << QByteArray("http://localhost:PORT/there") << u"ledElsewhere"_s << 1;
    QTest::newRow("to a file") << QByteArray("file:///etc/passwd") << u"ledElsewhere"_s << 1;
    QTest::newRow("with a password") << QByteArray("https://a:b@localhost:PORT/there") << u"ledElsewhere"_s
                                     << 1;
    QTest::newRow("nowhere") << QByteArray("https://[") << u"ledElsewhere"_s << 1;
    QTest::newRow("in a circle") << QByteArray("/feed.xml") << u"ledElsewhere"_s << 6;
}

void UpdateCheckerTest::redirects()
{
    QFETCH(QByteArray, location);
    FeedServer server(m_localhost, [&](const QByteArray &request) {
        return request.startsWith("GET /there ")
                   ? answer("200 OK", {}, feedOf("1.2"))
                   : answer("302 Found", "Location: " + location + "\r\n", "moved");
    });
    location.replace("PORT", QByteArray::number(server.url().port()));
    Desk desk(server.url());
    QTEST(desk.check(Trigger::ThisOnce), "expected");
    QTEST(int(server.requests.size()), "requests");
    QTEST(int(desk.ledger().size()), "requests");
}

void UpdateCheckerTest::certificates_data()
{
    QTest::addColumn<QSslConfiguration>("configuration");
    QTest::newRow("of another name") << m_authority.serverNamed(u"elsewhere.example"_s);
    QTest::newRow("ended") << m_authority.serverNamed(u"localhost"_s, -1);
    QTest::newRow("of an unknown authority") << CertificateAuthority().serverNamed(u"localhost"_s);
}

void UpdateCheckerTest::certificates()
{
    QFETCH(const QSslConfiguration, configuration);
    FeedServer server(configuration, always(answer("200 OK", {}, feedOf("1.2"))));
    Desk desk(server.url());
    QCOMPARE(desk.check(Trigger::ThisOnce), u"notTrusted"_s);
    QCOMPARE(server.requests, QByteArrayList());
}

void UpdateCheckerTest::requestTellsNothing()
{
    FeedServer server(m_localhost,
                      always(answer("200 OK", "Set-Cookie: id=1\r\nETag: \"1\"\r\n", feedOf("1.2"))));
    Desk desk(server.url(u"/a/feed.xml?b=c"_s));
    desk.check(Trigger::ThisOnce);
    desk.check(Trigger::ThisOnce);
    auto lines = server.requests.value(0).trimmed().split('\n');
    for (auto &line : lines)
        line = line.trimmed();
    QCOMPARE(lines.takeFirst(), "GET /a/feed.xml?b=c HTTP/1.1");
    std::ranges::sort(lines);
    QCOMPARE(lines,
             QByteArrayList({"Accept-Encoding: identity", "Accept-Language: *", "Connection: Keep-Alive",
                             "Host: localhost:" + QByteArray::number(server.url().port()),
                             "User-Agent: Quillmark/1.0.0"}));
    QVERIFY(!server.requests.value(1).contains("ookie"));
}

void UpdateCheckerTest::unchanged()
{
    const QByteArray date = "Sun, 01 Mar 2026 08:00:00 GMT";
    FeedServer server(m_localhost, [&](const QByteArray &request) {
        return request.contains("\r\nIf-None-Match: \"v1\"\r\n") &&
                       request.contains("\r\nIf-Modified-Since: " + date)
                   ? answer("304 Not Modified")
                   : answer("200 OK", "ETag: \"v1\"\r\nLast-Modified: " + date + "\r\n", feedOf("1.2"));
    });
    Desk desk(server.url());
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    desk.restart();
    QCOMPARE(described(desk.checker->lastResult().value()), u"1.2"_s);
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    QCOMPARE(desk.ledger().last().status, 304);

    // What was kept of one address is no answer of another, and what was damaged of none.
    desk.settings.setValue(feedKey, server.url(u"/other"_s).toString());
    desk.restart();
    QVERIFY(!desk.checker->lastResult());
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    QCOMPARE(desk.ledger().last().status, 200);
    QFile kept(desk.folder() + u"/feed.cbor"_s);
    QVERIFY(kept.resize(kept.size() / 2));
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    QCOMPARE(desk.ledger().last().status, 200);
}

void UpdateCheckerTest::nothingWithoutConsent_data()
{
    QTest::addColumn<std::optional<bool>>("consent");
    QTest::addColumn<QString>("feed"); // empty: the server's
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("expected");
    const std::optional<bool> notAsked;
    QTest::newRow("not asked, at the start") << notAsked << QString() << Trigger::Start << QString();
    QTest::newRow("not asked, on demand") << notAsked << QString() << Trigger::OnDemand << u"no consent"_s;
    QTest::newRow("refused, at the start")
        << std::optional(false) << QString() << Trigger::Start << QString();
    QTest::newRow("refused, on demand")
        << std::optional(false) << QString() << Trigger::OnDemand << u"no consent"_s;
    for (const auto &feed :
         {u"http://localhost:1/feed.xml"_s, u"file:///etc/passwd"_s, u"https:///feed.xml"_s,
          u"https://me:secret@localhost:1/"_s, u"feed.xml"_s, u"https://exam ple"_s})
        QTest::newRow(qPrintable(feed))
            << std::optional(true) << feed << Trigger::ThisOnce << u"bad address"_s;
}

void UpdateCheckerTest::nothingWithoutConsent()
{
    QFETCH(const std::optional<bool>, consent);
    QFETCH(const QString, feed);
    QFETCH(const Trigger, trigger);
    FeedServer server(m_localhost, always(answer("200 OK", {}, feedOf("1.2"))));
    Desk desk(server.url());
    if (!feed.isEmpty())
        desk.settings.setValue(feedKey, feed);
    if (consent)
        desk.checker->setConsent(*consent);
    QTEST(desk.check(trigger), "expected");
    QCOMPARE(desk.ledger(), QList<Exchange>());
    QCOMPARE(server.requests, QByteArrayList());
    QVERIFY(!desk.checker->lastChecked());
}

void UpdateCheckerTest::consentIsForOneHost()
{
    using Consent = UpdateChecker::Consent;
    Desk desk(QUrl(u"https://one.example/feed"_s));
    QCOMPARE(desk.checker->host(), u"one.example"_s);
    desk.checker->setConsent(true);
    QVERIFY(desk.checker->hasConsent());
    desk.settings.setValue(feedKey, u"https://one.example/other"_s);
    QVERIFY(desk.checker->hasConsent());
    desk.settings.setValue(feedKey, u"https://two.example/feed"_s);
    QCOMPARE(desk.checker->consent(), Consent::NotAsked);
    desk.checker->setConsent(false);
    QCOMPARE(desk.checker->consent(), Consent::Refused);
    desk.settings.remove(feedKey);
    QCOMPARE(desk.checker->host(), u"tarnwick.com"_s);
}

void UpdateCheckerTest::refusalEndsCheck()
{
    FeedServer server(m_localhost, always({"", Reply::Then::Drip}));
    Desk desk(server.url());
    desk.checker->setConsent(true);
    QSignalSpy spy(desk.checker.get(), &UpdateChecker::finished);
    desk.checker->checkNow();
    desk.checker->checkNow(); // one at a time
    QTRY_COMPARE(server.requests.size(), 1);
    desk.checker->setConsent(false);
    QCOMPARE(spy.size(), 1);
    QVERIFY(!desk.checker->isChecking());
    QCOMPARE(desk.ledger().last().failure, u"cancelled"_s);

    // One that is under way when the program ends is given up too.
    desk.checker->setConsent(true);
    desk.checker->checkNow();
    QTRY_COMPARE(server.requests.size(), 2);
    desk.restart();
    QVERIFY(!desk.checker->isChecking());
}

void UpdateCheckerTest::oncePerDay()
{
    FeedServer server(m_localhost, always(answer("200 OK", {}, feedOf("1.2"))));
    Desk desk(server.url());
    desk.checker->setConsent(true);
    QCOMPARE(desk.check(Trigger::Start), u"1.2"_s);
    QCOMPARE(desk.checker->lastChecked(), desk.now);
    desk.now = desk.now.addSecs(24 * 3600 - 1);
    desk.restart();
    QCOMPARE(desk.check(Trigger::Start), QString());
    QCOMPARE(desk.check(Trigger::OnDemand), u"1.2"_s);
    desk.now = desk.now.addSecs(24 * 3600);
    QCOMPARE(desk.check(Trigger::Start), u"1.2"_s);
    desk.now = desk.now.addYears(-1); // the clock was wrong
    QCOMPARE(desk.check(Trigger::Start), u"1.2"_s);
    QCOMPARE(server.requests.size(), 4);
}

void UpdateCheckerTest::skipping()
{
    QByteArray body = feedOf("1.2");
    FeedServer server(m_localhost, [&](const QByteArray &) { return answer("200 OK", {}, body); });
    Desk desk(server.url());
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    desk.checker->skip(version(u"1.2"_s));
    QCOMPARE(described(desk.checker->lastResult().value()), u"skipped 1.2"_s);
    desk.restart();
    QCOMPARE(described(desk.checker->lastResult().value()), u"skipped 1.2"_s);
    QCOMPARE(desk.check(Trigger::ThisOnce), u"skipped 1.2"_s);
    body = feedOf("1.2", "<sparkle:criticalUpdate/>");
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2"_s);
    body = feedOf("1.2.1");
    QCOMPARE(desk.check(Trigger::ThisOnce), u"1.2.1"_s);
}

void UpdateCheckerTest::ledger()
{
    FeedServer server(m_localhost, [](const QByteArray &request) {
        return request.startsWith("GET /there ") ? answer("200 OK", {}, feedOf("1.2"))
                                                 : answer("302 Found", "Location: /there\r\n");
    });
    Desk desk(server.url());
    desk.checker->setConsent(true);
    desk.checker->checkNow();
    // It stands there before it is sent.
    QCOMPARE(desk.ledger(), QList<Exchange>({{.date = desk.now, .url = server.url()}}));
    QSignalSpy spy(desk.checker.get(), &UpdateChecker::finished);
    QVERIFY(spy.wait());
    auto entries = desk.ledger();
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries[0].date.isValid());
    QCOMPARE(entries[0].status, 302);
    QCOMPARE(entries[1].url, server.url(u"/there"_s));
    QCOMPARE(entries[1].status, 200);
    QCOMPARE(entries[1].bytes, feedOf("1.2").size());
    QCOMPARE(entries[1].failure, QString());

    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (const auto &name : {u"requests.json"_s, u"feed.cbor"_s})
        QCOMPARE(QFile::permissions(desk.folder() + u'/' + name), ownerOnly);

    auto ledger = UpdateChecker::ledger(desk.folder());
    for (int i = 0; i < 60; ++i)
        QVERIFY(ledger.begin({.date = desk.now, .url = server.url(QString::number(i).prepend(u'/'))}));
    QCOMPARE(ledger.exchanges().value().size(), 50);
    QCOMPARE(ledger.exchanges().value().last().url, server.url(u"/59"_s));

    // What cannot be read is not taken for no requests, and stays.
    const QByteArray damaged("[{\"date\":");
    QFile file(ledger.file());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
    file.close();
    QVERIFY(!ledger.exchanges());
    QVERIFY(ledger.begin({.date = desk.now, .url = server.url()}));
    QCOMPARE(ledger.exchanges().value().size(), 1);
    const auto aside = QDir(desk.folder()).entryList({u"requests.json.unreadable-*"_s});
    QCOMPARE(aside.size(), 1);
    QFile kept(desk.folder() + u'/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
}

void UpdateCheckerTest::noLedgerNoRequest()
{
    FeedServer server(m_localhost, always(answer("200 OK", {}, feedOf("1.2"))));
    Desk desk(server.url());
    // A folder cannot be made where a file is.
    QFile file(QFileInfo(desk.folder()).path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(desk.check(Trigger::ThisOnce), u"no ledger"_s);
    QCOMPARE(server.requests, QByteArrayList());
}

void UpdateCheckerTest::failureAtStart()
{
    bool isBroken = false;
    FeedServer server(m_localhost, [&](const QByteArray &) {
        return isBroken ? answer("503 Service Unavailable") : answer("200 OK", {}, feedOf("1.2"));
    });
    Desk desk(server.url());
    desk.checker->setConsent(true);
    QCOMPARE(desk.check(Trigger::Start), u"1.2"_s);
    isBroken = true;
    desk.now = desk.now.addDays(2);
    QCOMPARE(desk.check(Trigger::Start), u"refused 503"_s);
    QCOMPARE(described(desk.checker->lastResult().value()), u"1.2"_s);
    QCOMPARE(desk.check(Trigger::OnDemand), u"refused 503"_s);
    QCOMPARE(described(desk.checker->lastResult().value()), u"refused 503"_s);
}

QTEST_GUILESS_MAIN(UpdateCheckerTest)
#include "UpdateCheckerTest.moc"
