// The words a skill row may use: what the battle understands in the 技能效果,
// 技能区域 and 攻击方式 cells. The one copy of each: the content checks, the
// battle (statuses) and the battle page (the melee step) read these.
#pragma once

#include <array>
#include <string_view>

namespace tolvarn {

// Effects that change the actor's own action when they trigger.
inline constexpr std::array<std::string_view, 5> kSelfEffects = {"连续施法", "背水一战", "祖灵祝福",
                                                                 "会心一击", "致命一击"};

// Statuses, in the order a landed hit places them: harmful ones on the target...
inline constexpr std::array<std::string_view, 4> kHarmfulStatuses = {"灼伤", "恐吓", "诅咒",
                                                                     "淬毒"};
// ...beneficial ones on a living member of the actor's own side.
inline constexpr std::array<std::string_view, 5> kBeneficialStatuses = {
    "守护", "治愈之心", "祖灵庇佑", "心灵之火", "吸血鬼之夜"};

// Effects that answer when their holder is hit.
inline constexpr std::array<std::string_view, 5> kTargetPassives = {"反伤", "神之庇佑", "伤害加深",
                                                                    "反击", "遥远的理想乡"};

// Any other 技能效果 makes an active skill. The battle looks for these markers
// inside the text; an active text is a run of markers, or the plain damage word.
inline constexpr std::array<std::string_view, 5> kActiveMarkers = {"治疗", "驱散", "减速1", "暴击5",
                                                                   "必中"};
inline constexpr std::string_view kPlainDamageEffect = "伤害";

inline constexpr std::array<std::string_view, 2> kAreaWords = {"己方", "敌方"};

// Targeting words in the order the battle tests them; an empty word (or any
// other) is the basic attack's rule.
inline constexpr std::array<std::string_view, 11> kTargetingWords = {
    "血量最少", "自己", "全体", "随机攻击多次", "多段攻击", "前排",
    "后排",     "直线", "随单", "后单",         "前单"};

// The frame counts of the effect names are content (data/effect_frames.csv,
// Content::EffectFrames).
inline constexpr std::string_view kBasicAttackEffect = "平砍";
// The one-frame effects our skills use besides the animated ones; the picture
// tool draws a frame for each.
inline constexpr std::array<std::string_view, 4> kSingleFrameEffects = {"冰", "光", "毒", "风"};

// Melee effects walk the attacker up to its target.
constexpr bool IsMeleeEffect(std::string_view name) { return name == "平砍" || name == "剑"; }

template <std::size_t N>
constexpr bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// True when the text is the plain damage word or made only of active markers,
// each at most once ("减速1必中").
constexpr bool IsKnownActiveEffect(std::string_view text) {
  if (text == kPlainDamageEffect) return true;
  if (text.empty()) return false;
  bool used[kActiveMarkers.size()] = {};
  while (!text.empty()) {
    bool matched = false;
    for (std::size_t i = 0; i < kActiveMarkers.size(); ++i) {
      if (!used[i] && text.starts_with(kActiveMarkers[i])) {
        used[i] = true;
        text.remove_prefix(kActiveMarkers[i].size());
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  return true;
}

// True for every 技能效果 the battle gives a meaning to.
constexpr bool IsKnownSkillEffect(std::string_view text) {
  return IsOneOf(text, kSelfEffects) || IsOneOf(text, kHarmfulStatuses) ||
         IsOneOf(text, kBeneficialStatuses) || IsOneOf(text, kTargetPassives) ||
         IsKnownActiveEffect(text);
}

}  // namespace tolvarn
