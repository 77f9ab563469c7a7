// What tells one hero class from another: palette, hair, headgear, clothes,
// weapon and what hangs at its back. Shared by the figure and its gear.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

#include "pictures/heroes.h"

namespace pictures {

enum class Hair { kShort, kSpiky, kLong, kPonytail, kTwinTails, kBob, kBun, kTopknot };
enum class Hat {
  kNone,
  kHelmet,
  kWingedCirclet,
  kMitre,
  kVeil,
  kWizard,
  kHorns,
  kFeathers,
  kHeadband,
  kHood,
  kJester,
  kMobCap,
  kBeret,
  kForeheadGuard,
  kRibbon
};
enum class Lower { kPants, kSkirt, kRobe };
enum class Weapon {
  kSword,
  kHolyStaff,
  kOrbStaff,
  kAxe,
  kDarkStaff,
  kTotemMace,
  kJian,
  kDaggers,
  kGoldSword,
  kDarkSword,
  kCrossStaff,
  kRapier,
  kSpear,
  kLongsword,
  kHeartStaff,
  kScythe,
  kKunai,
  kJuggle
};
enum class Back { kNone, kCape, kBatWings, kFairyWings, kTotem, kTome };

struct Look {
  QColor skin{255, 224, 199};
  QColor hair{110, 70, 40};
  QColor eyes{60, 100, 170};
  Hair hair_style = Hair::kShort;
  Hat hat = Hat::kNone;
  QColor hat_main{200, 200, 200};
  QColor hat_trim{220, 180, 70};
  QColor top{150, 150, 150};
  QColor trim{220, 180, 70};
  bool armour = false;
  bool bare_arms = false;
  Lower lower = Lower::kPants;
  QColor legs{80, 70, 60};
  QColor boots{95, 62, 40};
  Back back = Back::kNone;
  QColor back_main{60, 60, 140};
  QColor back_inner{200, 170, 70};
  Weapon weapon = Weapon::kSword;
  QColor weapon_main{205, 210, 222};
  QColor weapon_accent{215, 170, 60};
  bool shield = false;
  QColor shield_main{50, 80, 170};
  QColor sash{0, 0, 0, 0};
  bool whiskers = false;
  bool face_paint = false;
  bool mask = false;
  bool glowing_eyes = false;
  bool ahoge = false;
};

Look LookOf(const QString& hero_class, Sex sex);

// Where the figure stands in this frame: every part hangs off these points.
struct Frame {
  int index = 0;  // 0 rest, 1 wind-up, 2 strike
  Sex sex = Sex::kMale;
  double bob = 0;  // the upper body rises and sinks a little
  QPointF head;    // centre of the head
  double head_r = 13.5;
  QPointF near_shoulder, far_shoulder;
  QPointF near_hand, far_hand;
  double weapon_dir = 0;  // degrees clockwise from straight up
  double glow = 0;        // how brightly a caster's focus shines, 0..1
};

void DrawBackGear(QPainter& p, const Look& look, const Frame& f);  // cape, wings, totem, tome
void DrawHat(QPainter& p, const Look& look, const Frame& f);
void DrawHatBack(QPainter& p, const Look& look, const Frame& f);  // parts behind the head
void DrawWeapon(QPainter& p, const Look& look, const Frame& f);
void DrawOffHand(QPainter& p, const Look& look, const Frame& f);   // shield, second dagger
void DrawFlourish(QPainter& p, const Look& look, const Frame& f);  // sparkles, juggling balls

}  // namespace pictures
