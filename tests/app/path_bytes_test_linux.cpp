// On Linux a folder name is UTF-8 bytes, or any bytes at all: they reach the file system as they are.
#include <QtTest>

#include "path_through_page0.h"

class LinuxPathBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void aFolderIsOpenedShownAndSavedAsItIs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << QByteArray("Trafic \xC3\xA9t\xC3\xA9") << QString::fromUtf8("Trafic \u00E9t\u00E9");
    QTest::newRow("Japanese in UTF-8") << QByteArray("\xE8\x88\xAA\xE7\xA9\xBA") << QString::fromUtf8("\u822A\u7A7A");
    // Not UTF-8: shown with the replacement character, kept as bytes all the same.
    QTest::newRow("a Latin-1 byte") << QByteArray("Trafic \xE9t\xE9") << QString::fromUtf8("Trafic \uFFFDt\uFFFD");
  }
  void aFolderIsOpenedShownAndSavedAsItIs() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    orvelle::testing::CheckPathThroughPage0(bytes.toStdString(), shown);
  }
};

QTEST_MAIN(LinuxPathBytesTest)
#include "path_bytes_test_linux.moc"
