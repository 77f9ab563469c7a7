// The content tables beside the class and skill tables: the location monster
// lists, the status strengths, the default targeting of classes, the shop's
// goods and the effect frame counts. Read from the third data file at start
// (persistence/content_tables.h); the rules look their values up here.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarn {

inline constexpr int kLocationCount = 50;

// The statuses whose strength the battle reads; the load refuses a status
// table without any of them.
inline constexpr std::string_view kStrengthStatuses[] = {"恐吓",     "心灵之火", "守护", "诅咒",
                                                         "祖灵庇佑", "灼伤",     "淬毒"};
// Where a status stands in kStrengthStatuses; a name not there does not compile.
consteval std::size_t StrengthIndex(std::string_view status) {
  for (std::size_t i = 0; i < std::size(kStrengthStatuses); ++i)
    if (kStrengthStatuses[i] == status) return i;
  throw "not a status whose strength the battle reads";
}
// Of those, the ones whose strength divides (the health lost per action).
inline constexpr std::string_view kDivisorStatuses[] = {"灼伤", "淬毒"};

// The names that may stand in the enemy's front, middle and back line of one
// location, each a list of monster names (ClassTable keys) joined by ",".
struct LocationMonsters {
  std::string front, middle, back;
  bool operator==(const LocationMonsters&) const = default;
};

struct ShopGood {
  std::string name;
  int64_t unit_price = 0;       // diamonds per lot
  int64_t battles_per_lot = 0;  // automatic battles added per lot
};

struct Content {
  std::vector<LocationMonsters> locations;  // location 1 first
  std::map<std::string, double, std::less<>> status_strengths;
  std::map<std::string, std::string, std::less<>> class_targeting;
  std::vector<ShopGood> shop_goods;  // in the order the shop lists them
  std::map<std::string, int, std::less<>> effect_frames;

  // The strength of a status (a factor, a divisor or a bonus, by status); 0
  // when the table has none, which the load refuses for the statuses the
  // battle reads.
  double StatusStrength(std::string_view status) const {
    auto it = status_strengths.find(status);
    return it == status_strengths.end() ? 0.0 : it->second;
  }
  // The targeting word of a class's basic attack; empty when the class has none.
  std::string_view ClassTargeting(std::string_view class_name) const {
    auto it = class_targeting.find(class_name);
    return it == class_targeting.end() ? std::string_view() : std::string_view(it->second);
  }
  // Frames of an effect name; names not in the table play one frame.
  int EffectFrames(std::string_view name) const {
    auto it = effect_frames.find(name);
    return it == effect_frames.end() ? 1 : it->second;
  }
};

}  // namespace tolvarn
