#pragma once
// Runs f, which must throw ErreurFichier, and returns the exception.

#include <gtest/gtest.h>

#include "Fichier.h"

namespace korvalo::test {

template <typename F>
ErreurFichier Attrape(F&& f) {
  try {
    f();
  } catch (const ErreurFichier& e) {
    return e;
  }
  ADD_FAILURE() << "no ErreurFichier thrown";
  return ErreurFichier(ErreurFichier::Genre::Ouverture, "", 0, "", "");
}

}  // namespace korvalo::test
