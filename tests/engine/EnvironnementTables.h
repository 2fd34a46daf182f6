#pragma once
// Every evaluation test fills the shared tables before its first test.

#include <gtest/gtest.h>

#include "VariablesGlobales.h"

namespace korvalo::test {

struct EnvironnementTables : ::testing::Environment {
  void SetUp() override { InitialiseTables(); }
};
inline const auto* const environnementTables = ::testing::AddGlobalTestEnvironment(new EnvironnementTables);

}  // namespace korvalo::test
