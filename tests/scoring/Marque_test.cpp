// Scores of undoubled contracts played: textbook results.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Encheres.h"

namespace korvalo {
namespace {

// Tricks taken run 0 to 13. 3NT+1 not vulnerable scores 100 for three tricks, 300 game bonus and
// 30 for the overtrick: 430. Going down scores the undoubled penalty as a negative.
TEST(ScoreNonContre, ScoresDeManuel) {
  struct Cas {
    int niveau, classe, levees;
    bool vulnerable;
    int score;
  };
  const Cas cas[] = {
      {3, ClasseSansAtout, 10, false, 430},   // 3NT+1
      {4, ClasseMajeure, 8, true, -200},      // 4S-2
      {6, ClasseMineure, 12, true, 1370},     // 6D=
      {7, ClasseSansAtout, 13, false, 1520},  // 7NT=
      {2, ClasseMajeure, 10, false, 170},     // 2H+2
      {1, ClasseSansAtout, 7, false, 90},     // 1NT=
      {1, ClasseSansAtout, 13, true, 270},    // 1NT+6
      {5, ClasseMineure, 13, false, 440},     // 5C+2
      {3, ClasseSansAtout, 0, false, -450},   // 3NT-9
      {7, ClasseMajeure, 0, true, -1300},     // 7S-13
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ScoreNonContre(c.niveau, c.classe, c.levees, c.vulnerable), c.score)
        << c.niveau << " " << c.classe << " " << c.levees;
  // 14 tricks, level 0 and level 8 are refused.
  EXPECT_THROW(ScoreNonContre(3, ClasseSansAtout, 14, false), std::invalid_argument);
  EXPECT_THROW(ScoreNonContre(0, ClasseSansAtout, 5, false), std::invalid_argument);
  EXPECT_THROW(ScoreNonContre(8, ClasseMineure, 5, false), std::invalid_argument);
}

}  // namespace
}  // namespace korvalo
