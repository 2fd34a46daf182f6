// The option reader of korvalo-cli and korvalo-donnes.
#include "LigneDeCommande.h"

#include <gtest/gtest.h>

#include <climits>

using namespace korvalo;

namespace {

using Genre = TFauteArgument::Genre;

// Three option shapes. --deals takes a value checked by EntierEntre(1, 100). --file takes any
// value, and alone it draws ValeurManquante. --pairs, marked false, is a flag that takes no value
// and is recorded with an empty one.
const std::vector<TOption> Table = {
    {"--deals", true, EntierEntre(1, 100)},
    {"--file"},
    {"--pairs", false},
};

struct Cas {
  std::vector<std::string> arguments;
  // How many words that are not options may be accepted; with 1, {"x", "y"} fails as Inconnu on
  // "y", and "-p" counts as an unknown option rather than a word.
  std::size_t motsMax;
  std::map<std::string, std::string> options;  // when read
  std::vector<std::string> mots;
  std::optional<Genre> faute;
  std::string argument;  // of the fault
};

TEST(LigneDeCommande, FormesFautesEtPremiereFaute) {
  const Cas cas[] = {
      {{"--deals", "5", "--file", "a", "--pairs"}, 0, {{"--deals", "5"}, {"--file", "a"}, {"--pairs", ""}}, {}, {}, ""},
      {{"--deals=5", "--file=a=b"}, 0, {{"--deals", "5"}, {"--file", "a=b"}}, {}, {}, ""},
      // A value may start with '-' or be empty.
      {{"--file", "-x", "--deals", "7"}, 0, {{"--file", "-x"}, {"--deals", "7"}}, {}, {}, ""},
      {{"--file="}, 0, {{"--file", ""}}, {}, {}, ""},
      {{"x", "--pairs", "y"}, 2, {{"--pairs", ""}}, {"x", "y"}, {}, ""},
      // Each option once, whatever its form.
      {{"--deals", "5", "--deals", "5"}, 0, {}, {}, Genre::Repete, "--deals"},
      {{"--deals=5", "--deals", "6"}, 0, {}, {}, Genre::Repete, "--deals"},
      {{"--pairs", "--pairs"}, 0, {}, {}, Genre::Repete, "--pairs"},
      {{"--file"}, 0, {}, {}, Genre::ValeurManquante, "--file"},
      {{"--deals", "0"}, 0, {}, {}, Genre::ValeurRefusee, "--deals"},
      {{"--deals=101"}, 0, {}, {}, Genre::ValeurRefusee, "--deals"},
      {{"--deals", "5x"}, 0, {}, {}, Genre::ValeurRefusee, "--deals"},
      {{"--deals", ""}, 0, {}, {}, Genre::ValeurRefusee, "--deals"},
      // A flag takes no value; an unknown option; a word too many.
      {{"--pairs=1"}, 0, {}, {}, Genre::Inconnu, "--pairs=1"},
      {{"--pair"}, 0, {}, {}, Genre::Inconnu, "--pair"},
      {{"-p"}, 5, {}, {}, Genre::Inconnu, "-p"},
      {{"x", "y"}, 1, {}, {}, Genre::Inconnu, "y"},
      // The first fault in the order of the arguments.
      {{"--bogus", "--deals", "0"}, 0, {}, {}, Genre::Inconnu, "--bogus"},
      {{"--deals", "0", "--bogus"}, 0, {}, {}, Genre::ValeurRefusee, "--deals"},
  };
  for (const Cas& c : cas) {
    const TLectureArguments l = LitArguments(c.arguments, Table, c.motsMax);
    const std::string nom = c.arguments.front();
    // Asserted rather than expected, because the fault's fields below are read through the
    // optional only when it is present.
    ASSERT_EQ(l.faute.has_value(), c.faute.has_value()) << nom;
    if (c.faute) {
      EXPECT_EQ(l.faute->genre, *c.faute) << nom;
      EXPECT_EQ(l.faute->argument, c.argument) << nom;
    } else {
      // Options and words are compared only when no fault is expected, so a failing case checks
      // nothing of what was read before its fault.
      EXPECT_EQ(l.lus.options, c.options) << nom;
      EXPECT_EQ(l.lus.mots, c.mots) << nom;
    }
  }
}

TEST(LigneDeCommande, EntiersAuxBornes) {
  // The validator returns something false for an accepted text and true for a refused one:
  // LLONG_MAX passes, one more overflows, -1 is below the lower bound and 1e3 is not plain digits.
  const auto v = EntierEntre(0, LLONG_MAX);
  EXPECT_FALSE(v("0"));
  EXPECT_FALSE(v("9223372036854775807"));
  EXPECT_TRUE(v("9223372036854775808"));  // beyond long long
  EXPECT_TRUE(v("-1"));
  EXPECT_TRUE(v("1e3"));
}

}  // namespace
