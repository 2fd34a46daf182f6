#pragma once
// A message and its two expected texts, checked to the character in both
// languages (the messages tests of each layer).

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "Bilingue.h"

namespace korvalo::test {

struct CasMessage {
  std::function<std::string(Idiome langue)> message;
  const char* francais;
  const char* anglais;
};

inline void VerifieDansLesDeuxLangues(std::span<const CasMessage> cas) {
  for (const CasMessage& c : cas) {
    EXPECT_EQ(c.message(Idiome::Francais), c.francais);
    EXPECT_EQ(c.message(Idiome::Anglais), c.anglais);
  }
}

}  // namespace korvalo::test
