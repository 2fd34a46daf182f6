#pragma once
// What the tests of the analysis views share: the offscreen Qt environment
// and one analysis result, made once from the 400 deals of the tests with
// the default parameters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTableWidget>

#include <atomic>
#include <memory>

#include "Emplacements.h"
#include "FichierCompte.h"
#include "SupportFenetre.h"
#include "Textes.h"
#include "TravailAnalyse.h"
#include "VariablesGlobales.h"

namespace korvalo::test {

inline std::shared_ptr<const TResultatAnalyse> ResultatDeTest() {
  static const std::shared_ptr<const TResultatAnalyse> r = [] {
    TEntreeAnalyse entree;
    TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1];
    ParametresParDefaut(parametres);
    for (int c = 0; c <= NB_SYSTEMES_PARAMETRIQUES; ++c) entree.Parametres[c] = parametres[c];
    entree.CheminReference = KORVALO_DONNEES_TEST "/Reference400.txt";
    const std::atomic<bool> jamais{false};
    return std::make_shared<const TResultatAnalyse>(*CalculeAnalyse(entree, jamais, [](long, double) {}));
  }();
  return r;
}

// The same with two shipped counts ticked, hcp-dix then ltc (codes 'a', 'b';
// colours 1 and 6, their places among the shipped counts).
inline std::shared_ptr<const TResultatAnalyse> ResultatAvecComptes() {
  static const std::shared_ptr<const TResultatAnalyse> r = [] {
    TEntreeAnalyse entree = ResultatDeTest()->Entree;
    const TBibliothequeComptes b = LitBibliothequeComptes(DossierComptesLivres(), "");
    for (const char* cle : {"hcp-dix", "ltc"})
      for (std::size_t i = 0; i < b.Comptes.size(); ++i)
        if (b.Comptes[i].Cle == cle) {
          const TCompte& c = b.Comptes[i];
          entree.Comptes.push_back({c.Regle, {c.Cle, c.Nom, c.Name, c.Regle.Sorte != SorteCompte::Ltc}, static_cast<int>(i)});
        }
    const std::atomic<bool> jamais{false};
    return std::make_shared<const TResultatAnalyse>(*CalculeAnalyse(entree, jamais, [](long, double) {}));
  }();
  return r;
}

// The column titles of a table.
inline QStringList Entetes(const QTableWidget* t) {
  QStringList r;
  for (int c = 0; c < t->columnCount(); ++c) r << t->horizontalHeaderItem(c)->text();
  return r;
}

// The row of system s (1..6) in a table whose first column holds the systems.
inline int RangSysteme(const QTableWidget* t, int s) {
  for (int i = 0; i < t->rowCount(); ++i)
    if (t->item(i, 0) && t->item(i, 0)->data(Qt::UserRole).toInt() == s) return i;
  return -1;
}

// A view starts in French; the analysis window hands it another language.
class VueTest : public testing::Test {};

}  // namespace korvalo::test
