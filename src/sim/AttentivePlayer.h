#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lm {

class CatInfo;
class ModelMgr;
class ProductInfo;
struct ItemData;

// A player who looks after the house well, at the rules level: each round collects what is due
// (finished jobs, achievements, the cat god's mileage), cures, answers events, reads letters,
// feeds, plays, levels up and unlocks as soon as it can, furnishes the rooms (swapping pieces
// between two rooms where both cats gain), buys what it can
// use from the shop and the peddler, and runs every job its hearts pay for. It calls the rules
// only where the screens' own queries allow the action.
//
// Spending: food, remedies, toys and level-up materials are bought whenever they run short;
// furniture only with the gold and gems beyond a reserve (the level-ups that wait only for money,
// plus half of the next unlock), so that new cats and levels come first. Once every cat lives in
// the house and every room is at five stars, the player also collects the pieces it has not
// owned yet, from what is left above the reserve and a cushion.
class AttentivePlayer {
 public:
  struct Note {
    enum class Kind { Unlock, LevelUp, Mileage, Achievement, JobDone, Event, Memo };
    Kind kind;
    std::string id;  // cat id (also of an event or a letter), reward item id, achievement id or job id
    int value;       // the new level, the mileage step, the event's or the letter's id
  };
  using NoteSink = std::function<void(const Note&)>;
  // Gold and gems paid so far for purchases (shop and peddler), unlocks and level-ups.
  struct Spent {
    long long gold = 0;
    long long gems = 0;
  };

  explicit AttentivePlayer(ModelMgr& model, NoteSink notes = {});

  // A new look-in: toys may be used again.
  void BeginVisit();
  // Does every useful thing once; returns the number of actions taken.
  int PlayRound();
  const Spent& spent() const { return m_spent; }

 private:
  int CollectRewards();
  int UsePouches();
  int CareFor(CatInfo& cat);
  int Feed(CatInfo& cat);
  int LevelUpAndUnlock();
  int Furnish();
  int Rearrange();
  int Buy(std::vector<ProductInfo>& products, bool atShop);
  int RunJobs();

  // Whether the player wants one more of the product's item, and can spend for it.
  bool Wants(const ProductInfo& product);
  bool WantsFurniture(const ItemData& item) const;
  // A piece not owned yet, wanted for itself in a grown house with money to spare after the price.
  bool CollectsFurniture(const ItemData& item, long long goldLeft, long long gemsLeft) const;
  // The best use of a furniture piece: how much it would raise one living cat's slot score;
  // `catId` receives that cat.
  int FurnitureGain(const ItemData& item, std::string* catId) const;
  int OwnedOf(bool (*match)(const ItemData&)) const;
  int NeededMaterial(const std::string& itemId) const;
  void ComputeReserve();
  std::string BestFoodFor(const CatInfo& cat) const;
  void Tell(Note::Kind kind, const std::string& id, int value) const;
  // Adds what the wallet lost since the balances given.
  void CountSpent(long long goldBefore, long long gemsBefore);

  ModelMgr& m_model;
  NoteSink m_notes;
  std::vector<std::string> m_playedThisVisit;
  long long m_goldReserve = 0;
  long long m_gemReserve = 0;
  Spent m_spent;
};

}  // namespace lm
