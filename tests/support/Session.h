#pragma once
// A session as the window or korvalo-cli holds one, on the heap (the values
// of six systems are large), its members under the names the tests use.

#include <memory>

#include "Simulation.h"

namespace korvalo::test {

struct SessionDeTest {
  std::unique_ptr<TSession> proprietaire = std::make_unique<TSession>();
  TSession& session = *proprietaire;
  TParametres& ParametresSystemes = session.ParametresSystemes;
  TValeurs& ValeursSystemes = session.ValeursSystemes;
  TValeursSysteme& NouvellesValeurs = session.NouvellesValeurs;
  int& SystemeEvalue = session.SystemeEvalue;
  TCumuls& Cumuls = session.Cumuls;
};

}  // namespace korvalo::test
