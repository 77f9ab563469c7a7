// Paths between Qt and the files: a folder named with bytes that are no
// valid text still means that folder, for the skin as for everything else.
#include "shell/native_path.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <filesystem>

#include "persistence/files.h"
#include "shell/skin.h"
#include "test_folder.h"

using namespace tolvarn;
using namespace tolvarn::testing;
namespace fs = std::filesystem;

class NativePathTest : public QObject {
  Q_OBJECT

 private slots:
  void TextNamesGoBothWays();
  void BytesNoQStringHoldsAreNeverAnotherPath();
  void TheSkinOfAFolderOfAnyBytesIsFound();
};

void NativePathTest::TextNamesGoBothWays() {
  for (const char* name : {"/tmp/存档", "/tmp/a b", "relative/名字"}) {
    const fs::path path = PathOfUtf8(name);
    const std::optional<QString> q = QtPath(path);
    QVERIFY(q);
    QCOMPARE(*q, QString::fromUtf8(name));
    QCOMPARE(NativePath(*q), path);
  }
}

void NativePathTest::BytesNoQStringHoldsAreNeverAnotherPath() {
#ifdef _WIN32
  QSKIP("Windows names files by text: every name is a QString");
#endif
  QVERIFY(!QtPath(fs::path("/tmp/\xff\xfe")));
  QVERIFY(!QtPath(fs::path("/tmp/\xe5\xad")));  // a cut-off character
  QTemporaryDir dir;
  const fs::path odd = NativePath(dir.path()) / "\xff\xfe";
  fs::create_directories(odd);
  QVERIFY(WriteFileAtomic(odd / "f", "in the odd folder"));
  // Qt is given another name of the same folder, never the folder of U+FFFD.
  const QString name = QtFolderName(odd);
  QVERIFY(!name.isEmpty());
  QFile file(name + "/f");
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("in the odd folder"));
}

void NativePathTest::TheSkinOfAFolderOfAnyBytesIsFound() {
  TestFolder folder;
  const fs::path odd = folder.path() / "\xff\xfe";
  fs::create_directories(odd);
  for (std::string_view name : {kSkinSheetFile, kSkinTextureFile})
    fs::copy_file(folder.File(name), GamePath(odd, name));
  QVERIFY(ApplySkin(odd));
  QVERIFY(QFile::exists(QStringLiteral("skin:Quellin")));
  qApp->setStyleSheet(QString());
}

QTEST_MAIN(NativePathTest)
#include "native_path_test.moc"
