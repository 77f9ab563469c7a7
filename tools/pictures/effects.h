// Effect animation frames: the game shows them 48 x 48 over the target, one
// frame after another; these are drawn 64 x 64 and scaled down by the game.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// The effects that have a drawn animation, with their frame counts, as the
// frame table (data/effect_frames.csv: 特效,帧数 after "#" notes) gives them;
// none when it cannot be read.
struct EffectSpec {
  QString name;
  int frames;
};
QList<EffectSpec> AnimatedEffects(const QString& frames_csv);

// Frame n (from 0) of an effect. Names without a drawn animation get a single
// burst whose colour follows what the name says (fire, ice, poison ...).
QImage DrawEffect(const QString& name, int frame, int frames);

}  // namespace pictures
