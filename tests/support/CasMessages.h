#pragma once
// A message and its two expected texts, checked to the character in both
// languages (the messages tests of each layer).

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "Textes.h"

namespace korvalo::test {

struct CasMessage {
  std::function<std::string()> message;
  const char* francais;
  const char* anglais;
};

inline void VerifieDansLesDeuxLangues(std::span<const CasMessage> cas) {
  for (const CasMessage& c : cas) {
    Langue = "";
    EXPECT_EQ(c.message(), c.francais);
    Langue = "anglais";
    EXPECT_EQ(c.message(), c.anglais);
  }
  Langue = "";
}

}  // namespace korvalo::test
