// SPDX-FileCopyrightText: 2026 Quillmark contributors
// SPDX-License-Identifier: MIT

#include "update/Feed.h"

#include "support/Recordings.h"
#include "update/Offer.h"
#include "update/plainText.h"

#include <QTest>

using namespace quillmark::support;
using namespace quillmark::update;
using namespace Qt::StringLiterals;

namespace {

QByteArray feedOf(const QByteArray &items)
{
    return "<?xml version='1.0' encoding='utf-8'?>\n"
           "<rss version='2.0' "
           "xmlns:sparkle='http://www.andymatuschak.org/xml-namespaces/sparkle'><channel>\n" +
           items + "</channel></rss>";
}

/// An item of that version.
QByteArray item(const QByteArray &version, const QByteArray &more = {})
{
    return "<item><sparkle:version>" + version + "</sparkle:version>" + more + "</item>";
}

Version version(const QString &text)
{
    return Version::parse(text).value();
}

const Computer mac{.system = u"macos"_s, .systemVersion = version(u"15.3.1"_s), .processor = u"arm64"_s};
const Computer linuxComputer{.system = u"linux"_s, .processor = u"x86_64"_s};

Feed feed(const QByteArray &items)
{
    const auto feed = parseFeed(feedOf(items));
    if (!feed)
        qFatal("no feed: line %lld", feed.error().line);
    return *feed;
}

} // namespace

/// What feeds say, and who is offered it. Nothing here touches the network.
class FeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionOrder_data();
    void versionOrder();
    void noVersion_data();
    void noVersion();
    void everyElement();
    void links_data();
    void links();
    void notes_data();
    void notes();
    void refused_data();
    void refused();
    void cutOffAnywhere();
    void offers_data();
    void offers();
    void critical_data();
    void critical();
    void computers_data();
    void computers();
};

void FeedTest::versionOrder_data()
{
    QTest::addColumn<QString>("texts"); // in ascending order, equal ones joined by =
    QTest::newRow("numbers") << u"0 < 0.0.1 < 0.1 < 0.1.2 < 1 = 1.0 = 1.0.0 < 1.1 < 1.9 < 1.10 < 2"_s;
    QTest::newRow("pre-releases")
        << u"0.9 < 1.0a1 < 1.0b < 1.0b1 < 1.0b2 = 1.0 b2 = 1.0-B.2 < 1.0b10 < 1.0pre < 1.0"_s;
    QTest::newRow("spelled out")
        << u"0.9 < 1.0-1 < 1.0 alpha = 1.0-ALPHA = 1.0.alpha < 1.0-beta < 1.0-beta.8 "
           "< 1.0-beta.9 < 1.0-beta.10 < 1.0rc1 < 1.0 = 1.0+77 = 1.0+b1 < 1.0.1b1 < 1.0.1"_s;
    QTest::newRow("long") << u"1.999999999999999998 < 1.999999999999999999"_s;
}

void FeedTest::versionOrder()
{
    QFETCH(const QString, texts);
    QList<QStringList> groups;
    for (const auto &group : texts.split(u" < "_s))
        groups.append(group.split(u" = "_s));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        for (qsizetype j = 0; j < groups.size(); ++j) {
            for (const auto &one : groups[i]) {
                for (const auto &other : groups[j])
                    QVERIFY2((version(one) <=> version(other)) == (i <=> j),
                             qPrintable(one + u" and "_s + other));
            }
        }
    }
}

void FeedTest::noVersion_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &text : {u""_s, u" "_s, u"v1.0"_s, u".1"_s, u"-1"_s, u"1.0\u0660"_s, u"1/0"_s,
                             u"1.0\n2"_s, u"1234567890123456789"_s, u"1."_s.repeated(33)})
        QTest::newRow(qPrintable(text.simplified().left(20).toHtmlEscaped())) << text;
}

void FeedTest::noVersion()
{
    QFETCH(const QString, text);
    QVERIFY(!Version::parse(text));
}

void FeedTest::everyElement()
{
    const auto items = feed(R"(
<link>https://example.com/site</link>
<item>
  <title>Version 1.5.1</title>
  <link> https://example.com/get?a=1&amp;b=2 </link>
  <sparkle:version> 1248 </sparkle:version>
  <sparkle:shortVersionString>1.5.1</sparkle:shortVersionString>
  <sparkle:channel>beta</sparkle:channel>
  <sparkle:minimumSystemVersion>13.3</sparkle:minimumSystemVersion>
  <sparkle:maximumSystemVersion>15.99</sparkle:maximumSystemVersion>
  <sparkle:hardwareRequirements>ARM64, x86_64</sparkle:hardwareRequirements>
  <sparkle:criticalUpdate sparkle:version="1.2"/>
  <sparkle:releaseNotesLink xml:lang="en">https://example.com/notes</sparkle:releaseNotesLink>
  <sparkle:releaseNotesLink xml:lang="de">https://example.com/notes.de</sparkle:releaseNotesLink>
  <sparkle:somethingNew><a><version>9</version></a></sparkle:somethingNew>
  <version>9</version>
  <description><![CDATA[<!DOCTYPE html><p>Faster.</p>]]></description>
  <pubDate>Mon, 05 Oct 2015 19:20:11 +0200</pubDate>
  <enclosure url="https://example.com/a.dmg" length="1" type="application/octet-stream"
             sparkle:version="1249" sparkle:shortVersionString="1.5.2"/>
  <enclosure url="https://example.com/a.tar.xz" sparkle:os="Linux"/>
</item>
<item/>)")
                           .items;
    QCOMPARE(items.size(), 2);
    const FeedItem expected{
        .version = version(u"1248"_s),
        .title = u"1.5.1"_s,
        .channel = u"beta"_s,
        .enclosures = {{u"macos"_s, version(u"1249"_s), u"1.5.2"_s}, {.system = u"linux"_s}},
        .minimumSystem = version(u"13.3"_s),
        .maximumSystem = version(u"15.99"_s),
        .hardware = {u"arm64"_s, u"x86_64"_s},
        .isCritical = true,
        .criticalBelow = version(u"1.2"_s),
        .downloadPage = QUrl(u"https://example.com/get?a=1&b=2"_s),
        .releaseNotes = QUrl(u"https://example.com/notes"_s),
        .notes = u"Faster."_s,
        .published = QDateTime({2015, 10, 5}, {17, 20, 11}, Qt::UTC)};
    QVERIFY(items[0] == expected);
    QVERIFY(items[1] == FeedItem{.downloadPage = QUrl(u"https://example.com/site"_s)});
}

void FeedTest::links_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("http") << QByteArray("http://example.com/");
    QTest::newRow("a file") << QByteArray("file:///etc/passwd");
    QTest::newRow("a script") << QByteArray("javascript:alert(1)");
    QTest::newRow("relative") << QByteArray("/get");
    QTest::newRow("with a password") << QByteArray("https://me:secret@example.com/");
    QTest::newRow("without a host") << QByteArray("https:///get");
    QTest::newRow("with a space") << QByteArray("https://exam ple.com/");
}

void FeedTest::links()
{
    QFETCH(const QByteArray, link);
    const auto only = feed(item("1", "<link>" + link + "</link><sparkle:releaseNotesLink>" + link +
                                         "</sparkle:releaseNotesLink>"))
                          .items.first();
    QCOMPARE(only.downloadPage, QUrl());
    QCOMPARE(only.releaseNotes, QUrl());
}

void FeedTest::notes_data()
{
    QTest::addColumn<QByteArray>("description"); // as it stands in the feed
    QTest::addColumn<QString>("expected");
    const auto cdata = [](const QByteArray &html) {
        return "<description><![CDATA[" + html + "]]></description>";
    };
    QTest::newRow("paragraphs") << cdata("<h2>New</h2>\n<p>One\n  line.<br/>Two</p><p></p><div>Three</div>")
                                << u"New\n\nOne line.\nTwo\n\nThree"_s;
    QTest::newRow("a list") << cdata("Fixed:<ul><li>a</li>\n<li><b>b</b> c</li></ul>after")
                            << u"Fixed:\n\n• a\n• b c\n\nafter"_s;
    QTest::newRow("character references")
        << cdata(
               "a&nbsp;&lt;b&gt; &amp;amp; &#8364;&#x20ac; &mdash; &unknown; AT&T &#0; &#xD800; &#99999999;")
        << u"a <b> &amp; €€ — &unknown; AT&T &#0; &#xD800; &#99999999;"_s;
    QTest::newRow("no text")
        << cdata(
               "<style>p > a {}</style>a<script>if (1 < 2) '</p>'</script>b<!-- <p>c --><a title='>x'>d</a>")
        << u"abd"_s;
    QTest::newRow("no tags") << cdata("1 < 2, a<3 and <") << u"1 < 2, a<3 and <"_s;
    QTest::newRow("never closed") << cdata("a<!-- b <p> c") << u"a"_s;
    QTest::newRow("steering") << cdata("a&#x9b;31mb&#27;]0;c&#7;\xe2\x80\xae\xe2\x81\xa6"
                                       "d\xef\xbb\xbf&#x202e;")
                              << u"a31mb]0;cd"_s;
    QTest::newRow("escaped in the feed")
        << QByteArray("<description>&lt;p&gt;a &amp;amp; b&lt;/p&gt;</description>") << u"a & b"_s;
    QTest::newRow("as elements") << QByteArray("<description><div>a <b>b</b></div></description>")
                                 << u"a b"_s;
    QTest::newRow("plain text")
        << QByteArray("<description sparkle:format=\"plain-text\">- a &lt;b&gt;\r\n\r\n\r\n\r\n"
                      "- c &#x202e;  </description>")
        << u"- a <b>\n\n- c"_s;
    QTest::newRow("in two languages")
        << QByteArray("<description>first</description><description>second</description>") << u"first"_s;
    QTest::newRow("too long") << cdata(QByteArray(100'000, 'x')) << QString(4000, u'x') + u'…';
}

void FeedTest::notes()
{
    QFETCH(const QByteArray, description);
    QFETCH(const QString, expected);
    QCOMPARE(feed(item("1", description)).items.first().notes, expected);
}

void FeedTest::refused_data()
{
    using Reason = FeedError::Reason;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("reason");
    QTest::addColumn<qint64>("line");
    const auto row = [](const char *name, const QByteArray &bytes, Reason reason, qint64 line) {
        QTest::newRow(name) << bytes << static_cast<int>(reason) << line;
    };
    row("nothing", "", Reason::NotXml, 1);
    row("not XML", "404 page not found", Reason::NotXml, 1);
    row("a tag not closed", feedOf("<item>\n<link></item>"), Reason::NotXml, 4);
    row("two roots", "<rss/><rss/>", Reason::NotXml, 1);
    row("something behind it", feedOf("") + "\n<!-- ", Reason::NotXml, 4);
    row("not UTF-8", feedOf("<item>\xff</item>"), Reason::NotXml, 0);
    row("UTF-16", QByteArray("\xff\xfe<\0r\0s\0s\0/\0>\0", 14), Reason::NotXml, 0);
    row("an unknown namespace",
        "<rss><channel><item><sparkle:version>1</sparkle:version></item></channel></rss>", Reason::NotXml, 1);
    row("an unknown entity", feedOf("&lol;"), Reason::NotXml, 3);
    row("HTML", "<html><body/></html>", Reason::NotFeed, 1);
    row("another rss", "<rss xmlns='urn:x'/>", Reason::NotFeed, 1);
    row("a document type", "<!DOCTYPE rss><rss/>", Reason::DocumentType, 1);
    row("laughs",
        "<!DOCTYPE rss [\n<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'><!ENTITY c "
        "'&b;&b;&b;'>\n]>\n<rss>&c;</rss>",
        Reason::DocumentType, 3);
    row("a file", "<!DOCTYPE rss [<!ENTITY a SYSTEM 'file:///etc/passwd'>]><rss>&a;</rss>",
        Reason::DocumentType, 1);
    row("entities of themselves", "<!DOCTYPE rss [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><rss b='&a;'/>",
        Reason::DocumentType, 1);
    row("deep", feedOf(QByteArray("<a>").repeated(300'000)), Reason::TooDeep, 3);
    row("many", feedOf(QByteArray("<item/>").repeated(1001)), Reason::TooMany, 3);
}

void FeedTest::refused()
{
    QFETCH(const QByteArray, bytes);
    QFETCH(const int, reason);
    QFETCH(const qint64, line);
    const auto feed = parseFeed(bytes);
    QVERIFY(!feed);
    QCOMPARE(static_cast<int>(feed.error().reason), reason);
    QCOMPARE(feed.error().line, line);
}

/// What was cut off is never half a feed.
void FeedTest::cutOffAnywhere()
{
    const auto whole = feedOf(item("1.2", "<description><![CDATA[<p>é</p>]]></description>"));
    QVERIFY(parseFeed(whole));
    for (qsizetype size = 0; size < whole.size(); ++size)
        QVERIFY2(!parseFeed(whole.first(size)), whole.first(size).constData());
}

void FeedTest::offers_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("onMac"); // the title that version 1.0.0 is offered; empty: none
    QTest::addColumn<QString>("onLinux");
    const auto both = [](const QByteArray &version, const QByteArray &more = {}) {
        return item(version, more + "<enclosure/><enclosure sparkle:os='linux'/>");
    };
    const QString none;
    QTest::newRow("empty") << QByteArray() << none << none;
    QTest::newRow("equal") << both("1.0") << none << none;
    QTest::newRow("older") << both("0.9") + both("1.0b3") << none << none;
    QTest::newRow("the newest of several")
        << both("1.1") + both("1.10") + both("1.9") << u"1.10"_s << u"1.10"_s;
    QTest::newRow("the first of equals") << both("1.1.0") + both("1.1") << u"1.1.0"_s << u"1.1.0"_s;
    QTest::newRow("systems") << item("1.1") + item("1.2", "<enclosure sparkle:os='linux'/>") +
                                    item("1.3", "<enclosure sparkle:os='windows'/>")
                             << u"1.1"_s << u"1.2"_s;
    QTest::newRow("attributes") << QByteArray("<item><enclosure sparkle:version='2' "
                                              "sparkle:shortVersionString='2.0 (2)'/>"
                                              "<enclosure sparkle:version='3' sparkle:os='linux'/></item>")
                                << u"2.0 (2)"_s << u"3"_s;
    QTest::newRow("title")
        << both("1.1", "<sparkle:shortVersionString>one\nand &#x202e;more</sparkle:shortVersionString>")
        << u"one and more"_s << u"one and more"_s;
    QTest::newRow("channel") << both("1.1") + both("1.2", "<sparkle:channel>beta</sparkle:channel>")
                             << u"1.1"_s << u"1.1"_s;
    QTest::newRow("new enough") << both("1.1",
                                        "<sparkle:minimumSystemVersion>15.3.1</sparkle:minimumSystemVersion>")
                                << u"1.1"_s << u"1.1"_s;
    QTest::newRow("too old") << both("1.1",
                                     "<sparkle:minimumSystemVersion>15.4</sparkle:minimumSystemVersion>")
                             << none << u"1.1"_s;
    QTest::newRow("too new") << both("1.1",
                                     "<sparkle:maximumSystemVersion>15.3</sparkle:maximumSystemVersion>")
                             << none << u"1.1"_s;
    QTest::newRow("unreadable") << both("1.1",
                                        "<sparkle:minimumSystemVersion>big</sparkle:minimumSystemVersion>")
                                << none << none;
    QTest::newRow("Arm") << both("1.1", "<sparkle:hardwareRequirements>arm64</sparkle:hardwareRequirements>")
                         << u"1.1"_s << none;
    QTest::newRow("not Arm") << both("1.1",
                                     "<sparkle:hardwareRequirements>amd64</sparkle:hardwareRequirements>")
                             << none << u"1.1"_s;
    QTest::newRow("either")
        << both("1.1", "<sparkle:hardwareRequirements>x86_64 aarch64</sparkle:hardwareRequirements>")
        << u"1.1"_s << u"1.1"_s;
    QTest::newRow("more than is known")
        << both("1.1", "<sparkle:hardwareRequirements>arm64,x86_64,neural</sparkle:hardwareRequirements>")
        << none << none;
    QTest::newRow("no version") << QByteArray("<item><sparkle:version>new!</sparkle:version></item>") << none
                                << none;
}

void FeedTest::offers()
{
    QFETCH(const QByteArray, items);
    const auto offered = [&](const Computer &computer) {
        const auto offer = bestOffer(feed(items), computer, version(u"1.0.0"_s));
        return offer ? offer->title : QString();
    };
    QTEST(offered(mac), "onMac");
    QTEST(offered(linuxComputer), "onLinux");
}

void FeedTest::critical_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no") << QByteArray() << false;
    QTest::newRow("to all") << QByteArray("<sparkle:criticalUpdate/>") << true;
    QTest::newRow("to older ones") << QByteArray("<sparkle:criticalUpdate sparkle:version='1.0'/>") << false;
    QTest::newRow("to this one") << QByteArray("<sparkle:criticalUpdate sparkle:version='1.0.1'/>") << true;
    QTest::newRow("among tags") << QByteArray("<sparkle:tags><a/><sparkle:criticalUpdate/></sparkle:tags>")
                                << true;
    QTest::newRow("other tags") << QByteArray("<sparkle:tags><criticalUpdate/></sparkle:tags>") << false;
}

void FeedTest::critical()
{
    QFETCH(const QByteArray, mark);
    QTEST(bestOffer(feed(item("2", mark)), mac, version(u"1.0.0"_s)).value().isCritical, "expected");
}

void FeedTest::computers_data()
{
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("systemVersion");
    QTest::addColumn<QString>("processor");
    QTest::newRow("a Mac")
        << changedRecording(
               R"({"operatingSystem": {"name": "macOS", "major": 13, "minor": 3, "patch": 0},
                                      "sysctl": {"hw.optional.arm64": 1}})")
        << u"macos"_s << u"13.3.0"_s << u"arm64"_s;
    QTest::newRow("an Intel Mac") << changedRecording(R"({"sysctl": {"hw.optional.arm64": 0}})") << u"macos"_s
                                  << u"15.0.0"_s << u"x86_64"_s;
    QTest::newRow("Linux") << recordingText(u"linux-laptop"_s) << u"linux"_s << QString() << u"x86_64"_s;
}

void FeedTest::computers()
{
    QFETCH(const QByteArray, recording);
    const auto computer = computerOf(*machineFrom(recording));
    QTEST(computer.system, "system");
    QTEST(computer.systemVersion ? computer.systemVersion->text() : QString(), "systemVersion");
    QTEST(computer.processor, "processor");
}

QTEST_GUILESS_MAIN(FeedTest)
#include "FeedTest.moc"
