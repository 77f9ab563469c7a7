// What the window writes and reads of its files: saves over the load caps,
// the backup's dated generations, a start from one, pictures on a full disk,
// and pictures far larger than they are drawn.
#include <QBuffer>
#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "model/tables.h"
#include "persistence/files.h"
#include "persistence/picture_archive.h"
#include "persistence/save.h"
#include "shell/battle_page.h"
#include "shell/battle_view_qt.h"
#include "shell/game_timer.h"
#include "shell/main_window.h"
#include "shell/native_path.h"
#include "shell/picture_reader.h"
#include "shell/save_reports.h"
#include "test_folder.h"
#include "world/background_cycle.h"

using namespace tolvarn;
using namespace tolvarn::testing;

namespace {

// Starts every session here from a known save. The tests compare the whole list or count of
// dialogs, so a box raised by the save itself would break them. diamonds only matters where a test
// must tell which file was loaded.
void WriteQuietSave(const TestFolder& folder, int diamonds = 0) {
  folder.WriteSave([diamonds](Game& g) {
    SetInfoInt(g.info, kInfoTutorial, 3);
    SetInfoInt(g.info, kInfoDiamonds, diamonds);
  });
}

// Truncates and replaces the content but leaves the file in place, so the start meets a file it
// can't read rather than a missing one.
void Damage(const TestFolder& folder, std::string_view name) {
  std::ofstream damaged(folder.File(name), std::ios::binary | std::ios::trunc);
  damaged << "not a save";
}

// Directory order is unspecified, so the names are sorted before anyone indexes them. With the
// error code, a missing folder gives an empty list instead of an exception.
std::vector<std::string> Generations(const TestFolder& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(kBackupFolder), ec))
    names.push_back(Utf8OfPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// A PNG of size in one colour (it packs small, and decodes large).
std::string Png(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // AHugePictureIsScaledOnceAsItIsRead looks for this same colour after decoding; change both
  // together.
  image.fill(QColor(30, 90, 160));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// name may carry a subfolder, as in "tx/火0", so the parent of the full path is created, not just
// the override folder. The temporary stream closes at the end of its statement, so the file is
// complete on return.
void WritePicture(const std::filesystem::path& folder, std::string_view name,
                  const std::string& bytes) {
  const std::filesystem::path path = folder / PathOfUtf8(kPictureOverrideFolder) / PathOfUtf8(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reports a known 0 bytes, not an empty optional, which would mean that no figure is there.
std::optional<std::uint64_t> NoFreeSpace(const std::filesystem::path&) { return 0; }

// Keeps only the effects, in call order: shown[n] belongs to the n-th Effect call on the view,
// counting from 0.
class EffectSink : public BattleEventSink {
 public:
  void OnPrepared(const BattleSnapshot&) override {}
  void OnActed(int) override {}
  void OnEffect(const EffectShow& effect) override { shown.push_back(effect); }
  void OnHit(const HitEvent&) override {}
  void OnFell(int) override {}
  void OnRefreshed(const BattleSnapshot&) override {}
  void OnProgress(const BattleSnapshot&) override {}
  void OnEnded(const BattleEnd&) override {}
  std::vector<EffectShow> shown;
};

}  // namespace

// QtTest runs the slots in the order declared. The slot ending in _data isn't a test of its own;
// it supplies the rows for the slot of the same name without the ending.
class FilesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ASaveOverTheLoadCapsIsToldAndTheOldFileStays();
  void EachAutomaticBackupKeepsItsDatedGeneration();
  void AFailingGenerationIsToldOnceLikeOneFile();
  void ADamagedSaveAndBackupStartFromTheNewestGenerationAndSaySo();
  void PicturesOnAFullDiskAreNotedOnceWithoutABox();
  void ReadSizeNeverExceedsThePlace_data();
  void ReadSizeNeverExceedsThePlace();
  void AHugePictureIsScaledOnceAsItIsRead();
  void AHugeFishSwimsAtTheLargestSizeItIsDrawn();
  void EffectFramesAreReadOnceAtTheirDrawnSize();
  void TheBattleBackgroundIsReadAtTheCanvasSize();
};

void FilesWindowTest::ASaveOverTheLoadCapsIsToldAndTheOldFileStays() {
  TestFolder folder;
  WriteQuietSave(folder);
  const std::string before = folder.Bytes(kSaveFile);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // The <= makes kMaxItemLines + 1 rows, so the table is over the cap whatever the save held at
  // first.
  for (int i = 0; i <= kMaxItemLines; ++i) s.game.items.AppendRow();
  s.window->cycle_timer()->Fire();
  QVERIFY(s.window->WaitForSaves());
  const std::string told =
      SaveFailureMessage(std::string(kSaveFile), std::string(kSaveTooLargeReason));
  // The write is finished by now, but its report may still be waiting in the event loop, hence the
  // retrying compare.
  QTRY_COMPARE(s.dialogs.informed, std::vector<std::string>{told});
  QVERIFY(told.find("原存档保持不变") != std::string::npos);
  // Byte for byte: a refused save must not truncate or partly rewrite the file that was there.
  QCOMPARE(folder.Bytes(kSaveFile), before);
  QVERIFY(!s.window->save_note()->isHidden());
}

void FilesWindowTest::EachAutomaticBackupKeepsItsDatedGeneration() {
  TestFolder folder;
  WriteQuietSave(folder);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  GameTimer* cycle = s.window->cycle_timer();
  cycle->Fire();  // the save
  cycle->Fire();  // the backup, and its generation
  QVERIFY(s.window->WaitForSaves());
  // The test's save is of no version (from before 1.3): its upgrade copy is there too.
  std::vector<std::string> generations = Generations(folder);
  QCOMPARE(generations.size(), std::size_t{2});
  // != on two bools is an exclusive or: exactly one of the two names is the upgrade copy.
  QVERIFY(generations[0].ends_with("-升级前.edb") != generations[1].ends_with("-升级前.edb"));
  // Both names start with a date, so sorting doesn't tell which kind comes first. After the swap,
  // index 0 is the automatic generation.
  if (generations[0].ends_with("-升级前.edb")) std::swap(generations[0], generations[1]);
  // The date differs on each run, so only the length is compared: 8 digits, a dash, 6 digits and
  // ".edb" make 19.
  QCOMPARE(generations[0].size(), std::string("20270102-161134.edb").size());
  QCOMPARE(folder.Bytes(std::string(kBackupFolder) + "/" + generations[0]),
           folder.Bytes(kBackupFile));
  QVERIFY(s.dialogs.informed.empty());
  QVERIFY(s.window->save_note()->isHidden());
}

void FilesWindowTest::AFailingGenerationIsToldOnceLikeOneFile() {
  TestFolder folder;
  WriteQuietSave(folder);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  // Made after the start's upgrade copy: a file where the folder goes.
  std::filesystem::remove_all(folder.File(kBackupFolder));
  std::ofstream(folder.File(kBackupFolder)) << "in the way";
  GameTimer* cycle = s.window->cycle_timer();
  // Three fires make one full round, so both turns begin at the save. Two generations fail under
  // two different names, yet the checks below want one box and a count of 2 in the note.
  for (int turn = 0; turn < 2; ++turn) {
    cycle->Fire();  // the save
    cycle->Fire();  // the backup and its generation (new name each time)
    cycle->Fire();  // the fish's second
    QVERIFY(s.window->WaitForSaves());
  }
  QTRY_COMPARE(s.dialogs.informed.size(), std::size_t{1});
  const std::string& told = s.dialogs.informed[0];
  QVERIFY2(told.starts_with("保存失败：backups/") &&
               told.find("（“backups”不是普通文件夹）") != std::string::npos,
           told.c_str());
  QCOMPARE(s.window->save_note()->text(), QString::fromUtf8("保存失败×2"));
  QVERIFY(folder.Bytes(kBackupFile) != "");  // the backup itself is written
  // The player clears the way: the next generation writes, and the note goes.
  std::filesystem::remove(folder.File(kBackupFolder));
  // Two full rounds have passed, so this fire is the save again and the next one is the backup
  // with its generation.
  cycle->Fire();
  cycle->Fire();
  QVERIFY(s.window->WaitForSaves());
  QTRY_VERIFY(s.window->save_note()->isHidden());
  // Just the new one: the upgrade copy went with the folder removed above, and no start has made
  // another.
  QCOMPARE(Generations(folder).size(), std::size_t{1});
}

void FilesWindowTest::ADamagedSaveAndBackupStartFromTheNewestGenerationAndSaySo() {
  TestFolder folder;
  WriteQuietSave(folder, 7);
  std::filesystem::create_directories(folder.File(kBackupFolder));
  // The copy must be taken before the damage below, so that it is the one readable save left. Its
  // name is the source of the time in the notice: 20270102-100000 becomes 2027-01-02 10:00:00.
  std::filesystem::copy_file(folder.File(kSaveFile),
                             folder.File(std::string(kBackupFolder) + "/20270102-100000.edb"));
  Damage(folder, kSaveFile);
  Damage(folder, kBackupFile);
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QCOMPARE(s.dialogs.informed.size(), std::size_t{1});
  const std::string& notice = s.dialogs.informed[0];
  QVERIFY2(notice.find("已改为读取2027-01-02 10:00:00的备份“backups/20270102-100000.edb”") !=
               std::string::npos,
           notice.c_str());
  // 7 is not the helper's default of 0, so it shows that the generation's content was really
  // loaded.
  QCOMPARE(s.window->diamond_label()->text(), QString("7钻"));
  // Neither damaged file is left under its own name after the start, so neither can be read again
  // as the current save or backup.
  QVERIFY(!folder.Exists(kSaveFile));
  QVERIFY(!folder.Exists(kBackupFile));
}

void FilesWindowTest::PicturesOnAFullDiskAreNotedOnceWithoutABox() {
  TestFolder folder;
  WriteQuietSave(folder);
  // Set before the session exists, because the start already asks for the free space. The setting
  // is global and outlives the session; it is reset once the block has closed the first session.
  SetFreeSpaceForTesting(&NoFreeSpace);
  {
    Session s(folder.path());
    QVERIFY(s.window->Start());
    QTRY_VERIFY(s.window->pictures_ready());
    QTRY_VERIFY(!s.window->status_note()->isHidden());
    const QString note = s.window->status_note()->text();
    QCOMPARE(note, QString::fromUtf8("缺少图片：磁盘空间不足"));
    const QString whole = s.window->status_note()->toolTip();
    QVERIFY2(whole.contains(QString::fromUtf8("需要约")) &&
                 whole.contains(QString::fromUtf8("下次启动时会再试")),
             qPrintable(whole));
    // It stays: a player busy with a box at the start still finds it.
    QTest::qWait(MainWindow::kNoteMs + 500);
    QVERIFY(!s.window->status_note()->isHidden());
    QVERIFY(s.dialogs.informed.empty());  // no box
    // No stamp after the failed attempt; the second start, with space again, is the one that
    // leaves it.
    QVERIFY(!folder.Exists("pictures-cache/archive.stamp"));
  }
  SetFreeSpaceForTesting(nullptr);
  // The next start tries again, and succeeds.
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QTRY_VERIFY(s.window->pictures_ready());
  QVERIFY(folder.Exists("pictures-cache/archive.stamp"));
  QVERIFY(s.dialogs.informed.empty());
}

void FilesWindowTest::ReadSizeNeverExceedsThePlace_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("bound");
  // The fit travels as an int and is cast back to PictureFit in the test. Column names and types
  // here must match the QFETCH lines there.
  QTest::addColumn<int>("fit");
  QTest::addColumn<QSize>("read");
  const int inside = static_cast<int>(PictureFit::kInside);
  const int cover = static_cast<int>(PictureFit::kCover);
  const int stretch = static_cast<int>(PictureFit::kStretch);
  QTest::newRow("small figure stays")
      << QSize(96, 96) << QSize(149, 149) << inside << QSize(96, 96);
  // Inside takes the smaller scale: the width limits, and 3800 * 149 / 5700 = 99.3 gives 99. In
  // the next row 300 * 149 / 5700 = 7.9 gives 7, so fractions are cut, not rounded.
  QTest::newRow("huge figure fits")
      << QSize(5700, 3800) << QSize(149, 149) << inside << QSize(149, 99);
  QTest::newRow("tall figure fits")
      << QSize(300, 5700) << QSize(149, 149) << inside << QSize(7, 149);
  // Cover takes the larger scale, so the place is filled and one side may exceed it: the height
  // gives 600 / 3800, and 5700 * 600 / 3800 = 900. The row after shows that a picture too small to
  // cover is not enlarged.
  QTest::newRow("huge background covers")
      << QSize(5700, 3800) << QSize(800, 600) << cover << QSize(900, 600);
  QTest::newRow("small background stays")
      << QSize(640, 480) << QSize(800, 600) << cover << QSize(640, 480);
  // Stretch limits each side by itself and ignores the proportions: 5700 and 300 both become 48.
  // In the next row 30 is already below 48 and stays, while 5700 becomes 48.
  QTest::newRow("huge frame stretches")
      << QSize(5700, 300) << QSize(48, 48) << stretch << QSize(48, 48);
  QTest::newRow("narrow frame keeps its width")
      << QSize(30, 5700) << QSize(48, 48) << stretch << QSize(30, 48);
  // A default QSize is invalid (-1 by -1) and means no limit, not a limit of nothing.
  QTest::newRow("no bound") << QSize(5700, 5700) << QSize() << inside << QSize(5700, 5700);
}

void FilesWindowTest::ReadSizeNeverExceedsThePlace() {
  QFETCH(QSize, size);
  QFETCH(QSize, bound);
  QFETCH(int, fit);
  QFETCH(QSize, read);
  QCOMPARE(ReadSize(size, bound, static_cast<PictureFit>(fit)), read);
}

void FilesWindowTest::AHugePictureIsScaledOnceAsItIsRead() {
  const std::string big = Png(QSize(5700, 3800));
  const QImage fitted = DecodePicture(big, QSize(800, 600), PictureFit::kCover);
  QCOMPARE(fitted.size(), QSize(900, 600));
  // The centre of the 900 by 600 result. A picture of one colour must keep it through the scaling.
  QCOMPARE(fitted.pixelColor(450, 300), QColor(30, 90, 160));
  // A picture within its place is read as it is.
  const std::string small = Png(QSize(96, 72));
  QCOMPARE(DecodePicture(small, QSize(149, 149)), DecodePicture(small));
}

void FilesWindowTest::AHugeFishSwimsAtTheLargestSizeItIsDrawn() {
  TestFolder folder;
  WriteQuietSave(folder);
  // Written before Start, so the override is there when the pictures are read.
  WritePicture(folder.path(), "彩蛋.png", Png(QSize(5700, 4275)));
  Session s(folder.path());
  QVERIFY(s.window->Start());
  QTRY_VERIFY(s.window->pictures_ready());
  FishPlacement swim;
  swim.width = kMaxFishWidth;
  swim.height = kMaxFishHeight;
  s.window->ShowFish(swim);
  QCOMPARE(s.window->fish()->pixmap().size(), QSize(kMaxFishWidth, kMaxFishHeight));
}

void FilesWindowTest::EffectFramesAreReadOnceAtTheirDrawnSize() {
  QTemporaryDir dir;
  const std::filesystem::path folder = NativePath(dir.path());
  // A frame's file is the effect's name followed by its index: "火" with a count of 2 reads 火0 and
  // 火1. One is far over the drawn size and one is under it, so only the first may change size.
  WritePicture(folder, "tx/火0", Png(QSize(5700, 5700)));
  WritePicture(folder, "tx/火1", Png(QSize(40, 40)));
  EffectSink sink;
  QtBattleView view(sink, folder);
  view.Effect(0, 9, "火", 2);
  QCOMPARE(sink.shown.size(), std::size_t{1});
  QCOMPARE(sink.shown[0].frames.size(), std::size_t{2});
  QCOMPARE(sink.shown[0].frames[0].size(), QSize(kEffectFrameSize, kEffectFrameSize));
  QCOMPARE(sink.shown[0].frames[1].size(), QSize(40, 40));
  // Every later action shows the frames without reading (or decoding) a file.
  std::filesystem::remove_all(folder / kPictureOverrideFolder);
  view.Effect(0, 9, "火", 2);
  QCOMPARE(sink.shown[1].frames[0].size(), QSize(kEffectFrameSize, kEffectFrameSize));
  // An effect with a frame missing is read again: the pictures may still be coming.
  view.Effect(0, 9, "冰", 1);
  // A missing frame still reaches the sink, as a null image. That incomplete result must not be
  // kept, or the call after 冰0 is written would show the null frame again.
  QVERIFY(sink.shown[2].frames[0].isNull());
  WritePicture(folder, "tx/冰0", Png(QSize(60, 60)));
  view.Effect(0, 9, "冰", 1);
  QCOMPARE(sink.shown[3].frames[0].size(), QSize(kEffectFrameSize, kEffectFrameSize));
}

void FilesWindowTest::TheBattleBackgroundIsReadAtTheCanvasSize() {
  BattleCanvas canvas;
  std::vector<QSize> asked;
  const std::string big = Png(QSize(5700, 3800));
  QVERIFY(canvas.SetBackground([&](QSize size) {
    // Notes each size the canvas asks for. The source is decoded anew for every request, so a
    // larger canvas gets its detail from the full picture instead of an enlarged small one.
    asked.push_back(size);
    return DecodePicture(big, size, PictureFit::kStretch);
  }));
  canvas.show();
  canvas.resize(BattleCanvas::kPictureWidth * 2, BattleCanvas::kPictureHeight * 2);
  // The resize takes effect through the event loop, so the scale is awaited before the sizes are
  // compared.
  QTRY_COMPARE(canvas.Scale(), 2.0);
  // The first request comes at the base size and the last at twice that. Requests in between are
  // not checked, since the window may pass through other sizes.
  QCOMPARE(asked.front(), QSize(BattleCanvas::kPictureWidth, BattleCanvas::kPictureHeight));
  QCOMPARE(asked.back(), QSize(BattleCanvas::kPictureWidth * 2, BattleCanvas::kPictureHeight * 2));
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it.
QTEST_MAIN(FilesWindowTest)
#include "files_window_test.moc"
