#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "state/CatExpInfo.h"
#include "state/CatFavoriteInfo.h"
#include "state/CatMemoryInfo.h"
#include "state/CatStateInfo.h"
#include "state/EatenFoodInfo.h"

namespace lm {

struct CatData;
struct LevelUpData;
struct ItemFeedback;

// One cat of the house (key `id`). The table rows it refers to (data, index, levelUpDataz) are
// derived: never saved, bound by RefreshData after every load.
class CatInfo {
 public:
  std::string id;                        // cat table key
  std::string name;                      // given by the player; "" shows the default name
  int level = 0;                         // 0 = locked, 1 and up = living in its room
  CatExpInfo exp;
  CatFavoriteInfo favorite;
  CatStateInfo state;
  CatMemoryInfo memory;
  int roomGrade = 0;                     // 0 … GRADE_STAR_COUNT stars
  std::vector<EatenFoodInfo> eatenFoodz;

  const std::string& key() const { return id; }
  bool isActive() const { return level > 0; }

  // Fullness, 0 = starving … HUNGER_MAX = full. The setter clamps to that range (NaN → 0).
  float hunger() const { return m_hunger; }
  void setHunger(float value);

  // Derived: the cat's table row (null until bound), its position in the cat table (-1 until
  // bound) and its level-up rows.
  const CatData* data() const { return m_data; }
  int index() const { return m_index; }
  const std::vector<const LevelUpData*>& levelUpDataz() const { return m_levelUpDataz; }
  // Sets the three derived fields, in that order, and nothing else.
  void RefreshData(int index, const CatData* data, std::vector<const LevelUpData*> levelUpDataz);

  // The first level-up row whose lv is level + 1; null when there is none.
  const LevelUpData* GetNextLevelUpData() const;
  // The mean fill (0 … 1) of the counters the next level requires; 0 without a next level or
  // when it requires no counter.
  float GetLevelUpRate() const;
  // `need` 0: 0, sumRate unchanged; otherwise adds 1 to sumRate and returns cur / need clamped
  // to 0 … 1.
  static float CalcExpRate(int cur, int need, float& sumRate);
  // The player's name for the cat, else its default name in the current language. Throws when
  // the cat has no name and is not bound to its table row.
  std::string GetCatName() const;
  // How this cat takes item `itemId`: null for an item outside the item table, an unbound cat,
  // or an item without an entry for this cat.
  const ItemFeedback* GetFeedbackData(const std::string& itemId) const;

  static constexpr auto Fields() {
    using S = CatInfo;
    return std::tuple{Field("id", &S::id),
                      Field("name", &S::name),
                      Field("level", &S::level),
                      Field("exp", &S::exp),
                      Field("favorite", &S::favorite),
                      Field("state", &S::state),
                      Field("memory", &S::memory),
                      Field("roomGrade", &S::roomGrade),
                      Field("eatenFoodz", &S::eatenFoodz),
                      Field("m_hunger", &S::m_hunger)};
  }

 private:
  float m_hunger = 0;
  const CatData* m_data = nullptr;
  int m_index = -1;
  std::vector<const LevelUpData*> m_levelUpDataz;
};

}  // namespace lm
