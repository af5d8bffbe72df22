// The character type set for Qt where the environment gives no UTF-8 one.
#include "startup/Utf8Locale.h"

#include <QTest>

using namespace horavox;

// Checks the choice on plain arguments first, then the same choice carried out on the environment
// of the test process.
class Utf8LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void change_data()
    {
        QTest::addColumn<QByteArray>("lcAll"); // null: unset
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("name"); // empty: nothing set
        QTest::addColumn<QString>("value");
        QTest::newRow("no locale at all") << QByteArray() << false << "LC_CTYPE"
                                          << "C.UTF-8";
        // Null and "" differ here but must choose alike: either way LC_ALL decides nothing, so
        // LC_CTYPE is enough.
        QTest::newRow("empty LC_ALL is unset") << QByteArray("") << false << "LC_CTYPE"
                                               << "C.UTF-8";
        // LC_ALL overrides LC_CTYPE, so the change has to go into LC_ALL itself to have an effect.
        QTest::newRow("LC_ALL=C") << QByteArray("C") << false << "LC_ALL"
                                  << "C.UTF-8";
        QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << false << "LC_ALL"
                                      << "C.UTF-8";
        QTest::newRow("a language in Latin-1 is the user's") << QByteArray("de_DE.ISO-8859-1") << false << ""
                                                             << "";
        QTest::newRow("already UTF-8") << QByteArray() << true << ""
                                       << "";
        QTest::newRow("already UTF-8 with LC_ALL") << QByteArray("C.UTF-8") << true << ""
                                                   << "";
    }
    void change()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(bool, utf8);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // constData() of a null array points to an empty string, so unset has to be turned into
        // nullptr by hand.
        const auto got = utf8CharacterType(lcAll.isNull() ? nullptr : lcAll.constData(), utf8);
        QCOMPARE(got.has_value(), !name.isEmpty());
        if (got) {
            QCOMPARE(QString::fromStdString(got->name), name);
            QCOMPARE(QString::fromStdString(got->value), value);
        }
    }

    // In the process itself: a plain C environment ends with a UTF-8
    // character type and the language left as it was.
    void appliedToPlainC()
    {
        qputenv("LC_ALL", "C");
        qunsetenv("LC_CTYPE");
        useUtf8CharacterType();
        QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
        QVERIFY(!qEnvironmentVariableIsSet("LC_CTYPE"));
        // The first call left LC_ALL at C.UTF-8. Emptied, it no longer counts, so LANG=C decides
        // and the second call goes through LC_CTYPE.
        qputenv("LC_ALL", "");
        qputenv("LANG", "C");
        useUtf8CharacterType();
        QCOMPARE(qgetenv("LC_CTYPE"), QByteArray("C.UTF-8"));
        QCOMPARE(qgetenv("LANG"), QByteArray("C"));
    }
};

// No application object is needed for plain values and environment variables.
QTEST_APPLESS_MAIN(Utf8LocaleTest)
#include "test_utf8_locale.moc"
