// Draws every picture of the game into a folder, ready to be packed:
//   draw_pictures --out <folder> [--effect-frames <effect_frames.csv>] [--skills <skills.csv>]
//   draw_pictures --texture <file>        (the skin's wood texture alone)
//   draw_pictures --icon <size> <file>    (the desktop icon at one size)
// The folder gets 背景.png, 战斗背景.png, 彩蛋.png, the unit figures under m/
// and the effect frames under tx/ (those two without an extension, as the
// game reads them by name). Effects named in the skill table that have no
// drawn animation get a single burst frame, so a new skill never shows a gap.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "pictures/effects.h"
#include "pictures/heroes.h"
#include "pictures/icon.h"
#include "pictures/monsters.h"
#include "pictures/scenes.h"

namespace {

using pictures::Sex;

class Writer {
 public:
  explicit Writer(const QString& folder) : folder_(folder) {}
  void Save(const QImage& image, const QString& name) {
    const QString path = folder_ + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.isNull() || !image.save(path, "PNG")) {
      std::fprintf(stderr, "draw_pictures: cannot write %s\n", qUtf8Printable(path));
      ok_ = false;
      return;
    }
    ++count_;
  }
  bool ok() const { return ok_; }
  int count() const { return count_; }

 private:
  QString folder_;
  bool ok_ = true;
  int count_ = 0;
};

// The effect names the skill table uses: its "技能特效" column, found by its
// header when the file has one.
QStringList EffectNamesIn(const QString& csv) {
  QFile file(csv);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QStringList lines = text.split('\n');
  int column = 7;  // the table's own column order: 名称 … 伤害增幅, 技能特效, 技能效果
  QStringList names;
  bool first = true;
  for (QString line : lines) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList cells = line.split(',');
    if (first) {
      first = false;
      const int header = cells.indexOf("技能特效");
      if (header >= 0) {
        column = header;
        continue;
      }
    }
    if (column < cells.size()) {
      const QString name = cells[column].trimmed();
      if (!name.isEmpty() && !names.contains(name)) names << name;
    }
  }
  return names;
}

// A name that would climb out of tx/ or make a sub-folder is no file name.
bool UsableAsFileName(const QString& name) {
  return !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

void DrawFigures(Writer& out) {
  for (const QString& hero : pictures::HeroClasses()) {
    for (const Sex sex : {Sex::kMale, Sex::kFemale}) {
      const QString who = (sex == Sex::kMale ? "男" : "女") + hero;
      for (int frame = 0; frame < 3; ++frame) {
        out.Save(pictures::DrawHero(hero, sex, frame), QString("m/%1左%2").arg(who).arg(frame + 1));
      }
    }
  }
  for (const QString& monster : pictures::MonsterNames()) {
    for (int frame = 0; frame < 3; ++frame) {
      const QImage image = pictures::DrawMonster(monster, frame);
      if (frame == 0) out.Save(image, "m/" + monster);
      out.Save(image, QString("m/%1%2").arg(monster).arg(frame + 1));
    }
  }
}

void DrawEffects(Writer& out, const QString& frames_csv, const QString& skills_csv) {
  QSet<QString> drawn;
  for (const pictures::EffectSpec& effect : pictures::AnimatedEffects(frames_csv)) {
    for (int n = 0; n < effect.frames; ++n) {
      out.Save(pictures::DrawEffect(effect.name, n, effect.frames),
               QString("tx/%1%2").arg(effect.name).arg(n));
    }
    drawn.insert(effect.name);
  }
  if (skills_csv.isEmpty()) return;
  for (const QString& name : EffectNamesIn(skills_csv)) {
    if (drawn.contains(name)) continue;
    if (!UsableAsFileName(name)) {
      std::fprintf(stderr, "draw_pictures: skipping effect name %s\n", qUtf8Printable(name));
      continue;
    }
    out.Save(pictures::DrawEffect(name, 0, 1), QString("tx/%1%2").arg(name).arg(0));
    drawn.insert(name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  auto value = [&](const QString& flag) {
    const int at = args.indexOf(flag);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
  };
  const QString texture = value("--texture");
  if (!texture.isEmpty()) {
    QDir().mkpath(QFileInfo(texture).absolutePath());
    if (!pictures::DrawSkinTexture().save(texture, "PNG")) {
      std::fprintf(stderr, "draw_pictures: cannot write %s\n", qUtf8Printable(texture));
      return 1;
    }
    return 0;
  }
  const int icon_at = args.indexOf("--icon");
  if (icon_at >= 0 && icon_at + 2 < args.size()) {
    const int size = args[icon_at + 1].toInt();
    const QString file = args[icon_at + 2];
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (size <= 0 || !pictures::DrawIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "draw_pictures: cannot write %s\n", qUtf8Printable(file));
      return 1;
    }
    return 0;
  }
  const QString folder = value("--out");
  if (folder.isEmpty()) {
    std::fprintf(stderr,
                 "usage: draw_pictures --out <folder> [--effect-frames <effect_frames.csv>] "
                 "[--skills <skills.csv>] | --texture <file> | "
                 "--icon <size> <file>\n");
    return 2;
  }
  // Start from an empty folder, so a picture dropped from the game leaves the archive too.
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  Writer out(folder);
  out.Save(pictures::DrawWindowBackground(), "背景.png");
  out.Save(pictures::DrawBattleBackground(), "战斗背景.png");
  out.Save(pictures::DrawFish(), "彩蛋.png");
  DrawFigures(out);
  DrawEffects(out, value("--effect-frames"), value("--skills"));
  std::printf("draw_pictures: %d pictures in %s\n", out.count(), qUtf8Printable(folder));
  return out.ok() ? 0 : 1;
}
