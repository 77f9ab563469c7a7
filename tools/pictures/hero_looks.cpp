// The palette and outfit of every class, for both sexes.
#include "pictures/hero_look.h"

namespace pictures {
namespace {

// Builds the full appearance record for a hero class. A builder starts from a default Look and
// overrides what sets the class apart, so a field it leaves out keeps the default from
// hero_look.h. The woman flag picks between variants of hair, garment and sometimes colour within
// the same builder. LookOf() maps a class string to its builder, and the drawing code then reads
// the result without knowing which class it came from. Several fields steer more than one part of
// the picture, so a changed colour or flag can show up in more than one place.
const QColor kSteel(196, 202, 214);
const QColor kGold(226, 182, 64);
const QColor kWood(132, 88, 52);

Look Paladin(bool woman) {
  Look l;
  l.hair = woman ? QColor(242, 204, 112) : QColor(150, 96, 50);
  l.hair_style = woman ? Hair::kLong : Hair::kShort;
  // With the helmet HairCap() returns before painting, so in heroes.cpp the man's hair colour
  // reaches just his brows. The woman's circlet leaves her long hair in view.
  l.hat = woman ? Hat::kWingedCirclet : Hat::kHelmet;
  l.hat_main = kSteel;
  l.hat_trim = QColor(200, 40, 45);
  l.top = kSteel;
  l.trim = kGold;
  // Armour gives the torso a metal gradient, adds domes on both shoulders and colours the hands
  // like the sleeves instead of skin.
  l.armour = true;
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(52, 74, 150);
  l.boots = QColor(150, 156, 170);
  l.back = Back::kCape;
  l.back_main = QColor(42, 72, 170);
  l.back_inner = QColor(230, 190, 80);
  l.weapon = Weapon::kSword;
  // A shield also makes DrawHero() leave out the far arm and hand.
  l.shield = true;
  l.shield_main = QColor(44, 78, 178);
  l.eyes = QColor(60, 110, 190);
  return l;
}

Look Priest(bool woman) {
  Look l;
  l.hair = woman ? QColor(236, 214, 160) : QColor(120, 80, 50);
  l.hair_style = woman ? Hair::kLong : Hair::kShort;
  l.hat = woman ? Hat::kVeil : Hat::kMitre;
  l.hat_main = QColor(250, 248, 240);
  l.hat_trim = kGold;
  l.top = QColor(248, 246, 238);
  l.trim = kGold;
  l.lower = Lower::kRobe;
  // With a robe or skirt, legs is the colour of the garment; the legs beneath are painted in the
  // skin colour.
  l.legs = QColor(246, 243, 232);
  l.boots = QColor(180, 140, 90);
  // The default sash has alpha 0, which means none. A three-value colour is opaque, so this turns
  // the belt into a sash with a hanging tail and drops the buckle.
  l.sash = QColor(90, 140, 220);
  l.weapon = Weapon::kHolyStaff;
  l.weapon_main = kGold;
  l.weapon_accent = QColor(120, 210, 255);
  l.eyes = QColor(80, 150, 120);
  return l;
}

Look Mage(bool woman) {
  Look l;
  l.hair = woman ? QColor(168, 120, 214) : QColor(236, 236, 240);
  l.hair_style = woman ? Hair::kLong : Hair::kShort;
  l.hat = Hat::kWizard;
  l.hat_main = QColor(64, 62, 170);
  l.hat_trim = kGold;
  l.top = QColor(70, 72, 186);
  l.trim = kGold;
  l.lower = Lower::kRobe;
  l.legs = QColor(58, 58, 160);
  // With no sash set, the belt is a slightly darker tint of this boot colour.
  l.boots = QColor(90, 60, 120);
  l.weapon = Weapon::kOrbStaff;
  l.weapon_main = kWood;
  l.weapon_accent = QColor(80, 210, 255);
  l.eyes = QColor(120, 80, 200);
  return l;
}

Look Warrior(bool woman) {
  Look l;
  l.skin = QColor(246, 206, 172);
  l.hair = QColor(190, 72, 40);
  l.hair_style = woman ? Hair::kPonytail : Hair::kSpiky;
  l.hat = Hat::kHeadband;
  l.hat_main = QColor(200, 36, 40);
  // This also stays clear of the ponytail tie, which takes hat_main for a ribbon and a fixed red
  // for other headgear.
  l.top = QColor(128, 84, 50);
  l.trim = QColor(226, 210, 180);  // the fur on the shoulders
  // Arms are painted in skin without cuffs, and the near shoulder gets its fur because armour is
  // off; with armour on, the metal dome would win.
  l.bare_arms = true;
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(96, 70, 50);
  l.boots = QColor(76, 52, 36);
  l.sash = QColor(170, 40, 40);
  l.weapon = Weapon::kAxe;
  l.weapon_main = kSteel;
  l.weapon_accent = kWood;
  l.eyes = QColor(120, 70, 40);
  return l;
}

Look Warlock(bool woman) {
  Look l;
  l.skin = QColor(236, 214, 214);
  l.hair = woman ? QColor(74, 34, 90) : QColor(40, 30, 54);
  l.hair_style = woman ? Hair::kLong : Hair::kSpiky;
  l.hat = Hat::kHorns;
  l.hat_main = QColor(52, 40, 40);
  l.hat_trim = QColor(150, 130, 120);
  l.top = QColor(78, 32, 102);
  l.trim = QColor(120, 230, 90);
  l.lower = Lower::kRobe;
  l.legs = QColor(58, 24, 76);
  l.boots = QColor(40, 28, 40);
  l.weapon = Weapon::kDarkStaff;
  l.weapon_main = QColor(60, 44, 52);
  l.weapon_accent = QColor(130, 255, 90);
  l.glowing_eyes = true;
  // The eye colour also tints the halo drawn behind the eyes when glowing_eyes is set.
  l.eyes = QColor(140, 255, 110);
  return l;
}

Look Shaman(bool woman) {
  Look l;
  // Set for both sexes; it shows on the face, ear, neck and hands, and on the woman's legs under
  // her skirt.
  l.skin = QColor(226, 182, 140);
  l.hair = QColor(44, 34, 34);
  l.hair_style = woman ? Hair::kPonytail : Hair::kShort;
  l.hat = Hat::kFeathers;
  l.hat_main = QColor(170, 60, 40);
  l.hat_trim = QColor(250, 246, 236);
  l.top = QColor(36, 128, 150);
  l.trim = QColor(214, 186, 140);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(122, 86, 56);
  l.boots = QColor(100, 70, 46);
  l.back = Back::kTotem;
  l.weapon = Weapon::kTotemMace;
  l.weapon_main = kWood;
  l.weapon_accent = QColor(110, 200, 255);
  l.eyes = QColor(60, 40, 30);
  return l;
}

Look Swordsman(bool woman) {
  Look l;
  l.hair = QColor(34, 30, 36);
  l.hair_style = woman ? Hair::kPonytail : Hair::kTopknot;
  // The ribbon choice makes the woman's ponytail tie take hat_main, white here, rather than the
  // fixed red.
  l.hat = Hat::kRibbon;
  l.hat_main = QColor(240, 240, 248);
  l.top = QColor(222, 236, 246);
  l.trim = QColor(40, 66, 120);
  l.lower = woman ? Lower::kRobe : Lower::kPants;
  // The woman's pale blue fills a robe and the man's dark blue fills trousers, so the two values
  // colour different shapes.
  l.legs = woman ? QColor(208, 226, 240) : QColor(44, 60, 104);
  l.boots = QColor(40, 40, 50);
  l.sash = QColor(40, 66, 120);
  l.weapon = Weapon::kJian;
  l.weapon_accent = QColor(210, 40, 40);
  l.eyes = QColor(50, 40, 40);
  return l;
}

Look Rogue(bool woman) {
  Look l;
  l.hair = woman ? QColor(150, 44, 50) : QColor(60, 46, 40);
  l.hair_style = woman ? Hair::kLong : Hair::kShort;
  l.hat = Hat::kHood;
  l.hat_main = QColor(58, 78, 58);
  l.top = QColor(80, 62, 50);
  l.trim = QColor(58, 78, 58);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(50, 44, 44);
  l.boots = QColor(44, 36, 34);
  l.sash = QColor(120, 40, 40);
  l.weapon = Weapon::kDaggers;
  // The mask takes the place of the mouth, so the man shows no open mouth in the strike frame; the
  // woman does.
  l.mask = !woman;
  l.eyes = QColor(200, 170, 60);
  return l;
}

// One builder serves two classes: alter swaps the palette and the weapon, while the armour, the
// ribbon and the cut of the clothes stay shared.
Look Saber(bool woman, bool alter) {
  Look l;
  l.hair = alter ? QColor(236, 228, 196) : QColor(246, 216, 118);
  l.hair_style = woman ? Hair::kBun : Hair::kShort;
  // The loose strand on top belongs to the variant with alter false, and is the one shape of the
  // body that alter switches.
  l.ahoge = !alter;
  l.hat = Hat::kRibbon;
  l.hat_main = alter ? QColor(40, 30, 40) : QColor(40, 70, 180);
  l.top = alter ? QColor(64, 58, 76) : kSteel;
  l.trim = alter ? QColor(210, 30, 44) : kGold;
  l.armour = true;
  l.lower = woman ? Lower::kRobe : Lower::kPants;
  l.legs = alter ? QColor(46, 22, 48) : QColor(40, 74, 182);
  l.boots = alter ? QColor(54, 50, 64) : kSteel;
  l.weapon = alter ? Weapon::kDarkSword : Weapon::kGoldSword;
  l.weapon_main = alter ? QColor(40, 36, 44) : QColor(250, 226, 120);
  l.weapon_accent = alter ? QColor(230, 40, 50) : QColor(40, 80, 200);
  l.eyes = alter ? QColor(236, 196, 60) : QColor(60, 150, 120);
  // Without alter the skin keeps the default from Look.
  if (alter) l.skin = QColor(248, 228, 222);
  return l;
}

Look Hayate(bool woman) {
  Look l;
  l.hair = QColor(150, 98, 56);
  l.hair_style = woman ? Hair::kBob : Hair::kShort;
  l.hat = Hat::kBeret;
  l.hat_main = QColor(248, 248, 250);
  l.hat_trim = kGold;
  l.top = QColor(246, 246, 250);
  l.trim = QColor(44, 44, 60);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(40, 40, 56);
  l.boots = QColor(50, 50, 64);
  // The two colours that follow belong to this back item, as back_main and back_inner do for
  // whichever Back value is chosen.
  l.back = Back::kTome;
  l.back_main = QColor(120, 70, 40);
  l.back_inner = kGold;
  l.weapon = Weapon::kCrossStaff;
  l.weapon_main = kGold;
  l.weapon_accent = QColor(250, 250, 255);
  l.eyes = QColor(70, 110, 200);
  return l;
}

Look Asuna(bool woman) {
  Look l;
  l.hair = QColor(198, 114, 62);
  l.hair_style = woman ? Hair::kLong : Hair::kShort;
  l.hat = Hat::kNone;
  l.top = QColor(250, 248, 244);
  l.trim = QColor(206, 38, 52);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  // Red is the woman's skirt, matching the trim; the man's trousers match the near-white boots.
  l.legs = woman ? QColor(206, 38, 52) : QColor(240, 238, 236);
  l.boots = QColor(240, 238, 236);
  l.sash = QColor(206, 38, 52);
  l.weapon = Weapon::kRapier;
  l.weapon_accent = QColor(206, 38, 52);
  l.eyes = QColor(150, 90, 50);
  return l;
}

Look Remilia(bool woman) {
  Look l;
  l.skin = QColor(255, 238, 232);
  l.hair = QColor(156, 166, 226);
  l.hair_style = woman ? Hair::kBob : Hair::kShort;
  l.hat = Hat::kMobCap;
  l.hat_main = QColor(252, 234, 242);
  l.hat_trim = QColor(214, 30, 50);
  l.top = woman ? QColor(250, 206, 222) : QColor(130, 28, 44);
  l.trim = QColor(214, 30, 50);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  // The woman's skirt repeats the colour of her top, so the two read as one dress. The man gets
  // dark trousers under a red top.
  l.legs = woman ? QColor(250, 206, 222) : QColor(44, 30, 40);
  l.boots = QColor(110, 30, 40);
  l.back = Back::kBatWings;
  l.back_main = QColor(74, 40, 84);
  l.back_inner = QColor(130, 60, 110);
  l.weapon = Weapon::kSpear;
  l.weapon_main = QColor(232, 36, 52);
  l.weapon_accent = QColor(255, 150, 150);
  l.eyes = QColor(210, 30, 40);
  return l;
}

Look Leafa(bool woman) {
  Look l;
  l.hair = QColor(244, 216, 120);
  l.hair_style = woman ? Hair::kPonytail : Hair::kShort;
  l.hat = Hat::kRibbon;
  l.hat_main = QColor(60, 160, 80);
  l.top = QColor(250, 250, 244);
  l.trim = QColor(56, 160, 76);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(56, 150, 74);
  l.boots = QColor(60, 110, 60);
  l.sash = QColor(56, 160, 76);
  l.back = Back::kFairyWings;
  // The fourth value is alpha: 130 of 255 makes the wing colour about half transparent.
  l.back_main = QColor(150, 240, 170, 130);
  l.weapon = Weapon::kLongsword;
  l.weapon_accent = QColor(60, 130, 70);
  l.eyes = QColor(50, 150, 80);
  return l;
}

Look Nanoha(bool woman) {
  Look l;
  // HairBack() picks the twin-tail length from the green channel of the hair. Here 112 is not
  // above 200, so the tails are 24 long.
  l.hair = QColor(176, 112, 62);
  l.hair_style = woman ? Hair::kTwinTails : Hair::kShort;
  l.hat = Hat::kRibbon;
  l.hat_main = QColor(60, 100, 210);
  l.top = QColor(250, 250, 255);
  l.trim = QColor(52, 86, 200);
  l.lower = woman ? Lower::kRobe : Lower::kPants;
  l.legs = QColor(248, 248, 255);
  l.boots = QColor(246, 246, 252);
  l.sash = QColor(220, 40, 60);
  l.weapon = Weapon::kHeartStaff;
  l.weapon_main = QColor(250, 250, 255);
  l.weapon_accent = QColor(236, 40, 70);
  l.eyes = QColor(120, 90, 200);
  return l;
}

Look Fate(bool woman) {
  Look l;
  // Green is 224, above the limit of 200 in HairBack(), so the twin tails come out 34 long. A
  // darker blond at 200 or below would shorten them.
  l.hair = QColor(248, 224, 126);
  l.hair_style = woman ? Hair::kTwinTails : Hair::kShort;
  l.hat = Hat::kRibbon;
  l.hat_main = QColor(30, 30, 36);
  l.top = QColor(44, 40, 52);
  l.trim = QColor(210, 40, 48);
  l.lower = woman ? Lower::kSkirt : Lower::kPants;
  l.legs = QColor(40, 36, 46);
  l.boots = QColor(36, 34, 42);
  l.back = Back::kCape;
  l.back_main = QColor(30, 28, 36);
  l.back_inner = QColor(206, 36, 46);
  l.weapon = Weapon::kScythe;
  l.weapon_main = QColor(40, 40, 48);
  l.weapon_accent = QColor(255, 230, 90);
  l.eyes = QColor(200, 40, 50);
  return l;
}

Look Naruto(bool woman) {
  Look l;
  l.skin = QColor(252, 218, 182);
  l.hair = QColor(252, 212, 64);
  l.hair_style = woman ? Hair::kTwinTails : Hair::kSpiky;
  l.hat = Hat::kForeheadGuard;
  l.hat_main = QColor(36, 56, 130);
  l.hat_trim = QColor(206, 212, 222);
  l.top = QColor(248, 132, 34);
  // Since the headgear is not a ribbon, the woman's twin-tail ties take this trim colour.
  l.trim = QColor(36, 36, 48);
  l.lower = Lower::kPants;
  l.legs = QColor(240, 124, 30);
  l.boots = QColor(40, 60, 140);
  l.weapon = Weapon::kKunai;
  l.weapon_main = QColor(60, 62, 72);
  l.weapon_accent = QColor(230, 230, 236);
  l.whiskers = true;
  l.eyes = QColor(40, 130, 230);
  return l;
}

Look Jester(bool woman) {
  Look l;
  l.hair = woman ? QColor(150, 70, 190) : QColor(236, 110, 40);
  l.hair_style = woman ? Hair::kBob : Hair::kShort;
  l.hat = Hat::kJester;
  l.hat_main = QColor(206, 36, 64);
  l.hat_trim = QColor(110, 50, 160);
  l.top = QColor(206, 36, 64);
  l.trim = QColor(250, 210, 60);
  l.lower = Lower::kPants;
  l.legs = QColor(110, 50, 160);
  l.boots = QColor(250, 210, 60);
  l.weapon = Weapon::kJuggle;
  l.weapon_main = QColor(200, 206, 216);
  l.weapon_accent = QColor(250, 210, 60);
  // Paint whitens the face and ear, adds a diamond and a red nose and leaves out the woman's
  // blush. The neck and hands keep the skin colour.
  l.face_paint = true;
  l.eyes = QColor(60, 170, 90);
  return l;
}

}  // namespace

// Matches the whole string exactly, including case, so "saber" and "saberA" stay apart. A new
// class needs a line here and the same spelling in HeroClasses(), or it will be drawn with the
// fallback look.
Look LookOf(const QString& c, Sex sex) {
  const bool woman = sex == Sex::kFemale;
  if (c == "圣骑士") return Paladin(woman);
  if (c == "牧师") return Priest(woman);
  if (c == "法师") return Mage(woman);
  if (c == "战士") return Warrior(woman);
  if (c == "术士") return Warlock(woman);
  if (c == "萨满") return Shaman(woman);
  if (c == "侠客") return Swordsman(woman);
  if (c == "盗贼") return Rogue(woman);
  if (c == "saber") return Saber(woman, false);
  if (c == "saberA") return Saber(woman, true);
  if (c == "八神疾风") return Hayate(woman);
  if (c == "亚丝娜") return Asuna(woman);
  if (c == "蕾米莉亚") return Remilia(woman);
  if (c == "莉法") return Leafa(woman);
  if (c == "奈叶") return Nanoha(woman);
  if (c == "菲特") return Fate(woman);
  if (c == "鸣人") return Naruto(woman);
  if (c == "小丑") return Jester(woman);
  // An unknown or empty name gets this look rather than an error, so a misspelt class shows up as
  // a figure identical to the one for "侠客".
  return Swordsman(woman);
}

}  // namespace pictures
