/*
 * Turns a --counts value into the counts to judge, and lists the counts found for `counts`. Both
 * read the library once per call through Bibliotheque, from the shipped counts folder and the data
 * folder's counts path. ComptesDemandes first resolves each comma-separated piece to counts: every
 * library count for "all", a read file for a path, a library count for a stem. It then checks the
 * chosen list as a whole for repeated stems, clashing names and the maximum number, and builds
 * three parallel vectors in the order asked. A refused piece throws Arret at once, so later pieces
 * are not looked at.
 */
#include "CommandeComptes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Bilingue.h"
#include "DossierDonnees.h"
#include "Emplacements.h"
#include "MessagesDonnees.h"
#include "OptionsCli.h"
#include "Textes.h"

namespace korvalo {

namespace {

TBibliothequeComptes Bibliotheque(const std::string& dossierDonnees) {
  return LitBibliothequeComptes(DossierComptesLivres(), CheminComptes(dossierDonnees));
}

// Splits on every comma and keeps empty pieces: "a,,b" gives "a", "", "b", and an empty value
// gives one empty piece, which is then looked up like any stem.
std::vector<std::string> Morceaux(const std::string& valeur) {
  std::vector<std::string> m;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t virgule = valeur.find(',', debut);
    m.push_back(valeur.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut));
    if (virgule == std::string::npos) return m;
    debut = virgule + 1;
  }
}

// A piece is a file when it holds a slash or a backslash, or when it is longer than seven
// characters and its last seven equal EXTENSION_COMPTE; anything else is looked up as a stem.
bool EstFichier(const std::string& m) {
  return m.find('/') != std::string::npos || m.find('\\') != std::string::npos ||
         (m.size() > 7 && m.compare(m.size() - 7, 7, EXTENSION_COMPTE) == 0);
}

// The systems' names in both languages, which no count may take.
constexpr const char* NOMS_SYSTEMES[] = {"SEF", "Personnel A", "Personnel B", "Personal A",
                                         "Personal B", "Zar", "Kaplan-Rubens", "Charles-Gigault"};

// Lowers ASCII letters only, so names are compared without regard to ASCII case; other bytes are
// left as they are.
std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

TComptesDemandes ComptesDemandes(const std::string& valeur, const std::string& dossierDonnees, Idiome langue,
                                 const char* option) {
  const TBibliothequeComptes b = Bibliotheque(dossierDonnees);
  std::vector<TCompte> choisis;
  for (const std::string& m : Morceaux(valeur)) {
    // "all" adds the whole library; given together with a stem that is also in it, that stem
    // appears twice and is refused below.
    if (m == "all") {
      choisis.insert(choisis.end(), b.Comptes.begin(), b.Comptes.end());
      continue;
    }
    if (EstFichier(m)) {
      TCompte c;
      TRefusCompte r;
      if (!LitCompte(m, c, r)) throw Arret{SORTIE_DONNEES, MessageRefusCompte(r, langue)};
      // The library checks its own files' names against the systems'; a file given by path is checked here.
      for (const std::string* n : {&c.Nom, &c.Name})
        for (const char* systeme : NOMS_SYSTEMES)
          if (Minuscules(*n) == Minuscules(systeme))
            throw Arret{SORTIE_DONNEES, MessageRefusCompte({c.Chemin, 0, RefusCompte::NomPris, *n, systeme, std::nullopt}, langue)};
      choisis.push_back(c);
      continue;
    }
    // Stems are matched exactly, case included.
    const auto it = std::find_if(b.Comptes.begin(), b.Comptes.end(), [&](const TCompte& c) { return c.Cle == m; });
    if (it != b.Comptes.end()) {
      choisis.push_back(*it);
      continue;
    }
    // A file of that stem that was refused: its reason is the answer.
    for (const TRefusCompte& r : b.Refus)
      if (std::filesystem::path(r.Chemin).stem().string() == m) throw Arret{SORTIE_DONNEES, MessageRefusCompte(r, langue)};
    // The refusal lists the stems found, e.g. stems "x" and "y" give "x, y"; RefuseArguments
    // throws, so the loop ends here.
    std::string cles;
    for (const TCompte& c : b.Comptes) cles += (cles.empty() ? "" : ", ") + c.Cle;
    RefuseArguments(Insere(Traduit({.francais = "Compte inconnu pour %3 : %1 (comptes trouvés : %2).",
                                    .anglais = "Unknown count for %3: %1 (counts found: %2)."}, langue),
                           {m, cles, option}), langue);
  }
  TComptesDemandes d;
  // Each count is checked only against those already kept, so of two equal stems the second is the
  // one named.
  for (const TCompte& c : choisis) {
    for (const TCompte& deja : d.Comptes) {
      if (deja.Cle == c.Cle)
        RefuseArguments(Insere(Traduit({.francais = "Le compte %1 est demandé deux fois.",
                                        .anglais = "The count %1 is asked twice."}, langue),
                               {c.Cle}), langue);
      // A file given by path is checked here against the others asked (the library checks its own).
      for (const std::string* n : {&c.Nom, &c.Name})
        if (Minuscules(*n) == Minuscules(deja.Nom) || Minuscules(*n) == Minuscules(deja.Name))
          throw Arret{SORTIE_DONNEES, MessageRefusCompte({c.Chemin, 0, RefusCompte::NomPris, *n, deja.Cle, std::nullopt}, langue)};
    }
    // Checked before adding: with NB_COMPTES_MAX already kept, one more is refused, so at most
    // NB_COMPTES_MAX are returned.
    if (d.Comptes.size() >= static_cast<std::size_t>(NB_COMPTES_MAX))
      RefuseArguments(Insere(Traduit({.francais = "Au plus %1 comptes à la fois.", .anglais = "At most %1 counts at a time."}, langue),
                             {std::to_string(NB_COMPTES_MAX)}), langue);
    if (c.Remplace) {
      const std::string avis =
          Insere(Traduit({.francais = "Compte %1 : celui du dossier de données (%2) remplace le compte livré.",
                          .anglais = "Count %1: the data folder's (%2) replaces the shipped count."}, langue),
                 {c.Cle, c.Chemin}) +
          "\n";
      std::fwrite(avis.data(), 1, avis.size(), stderr);
    }
    // The three vectors grow together, so index i names the same count in each.
    d.Regles.push_back(c.Regle);
    d.Noms.push_back({c.Cle, c.Nom, c.Name, c.Regle.Sorte != SorteCompte::Ltc});
    d.Comptes.push_back(c);
  }
  return d;
}

std::vector<std::string> ListeComptes(const std::string& dossierDonnees, Idiome langue) {
  const TBibliothequeComptes b = Bibliotheque(dossierDonnees);
  std::vector<std::string> l;
  const std::string source = Traduit({.francais = "  source : ", .anglais = "  source: "}, langue);
  const std::string fichier = Traduit({.francais = "  fichier : ", .anglais = "  file: "}, langue);
  // Each count gives two or three lines: stem and both names (with a mark when it replaces a
  // shipped count), its source when it has one, then its file.
  for (const TCompte& c : b.Comptes) {
    l.push_back(c.Cle + "  " + c.Nom + " / " + c.Name +
                (c.Remplace ? Traduit({.francais = "  (remplace le compte livré)", .anglais = "  (replaces the shipped count)"}, langue)
                            : ""));
    if (!c.Source.empty()) l.push_back(source + c.Source);
    l.push_back(fichier + c.Chemin);
  }
  if (b.Comptes.empty()) l.push_back(Traduit({.francais = "Aucun compte trouvé.", .anglais = "No count found."}, langue));
  // Refused files come after the counts, each with its reason, followed by the path where the
  // user's counts are read.
  if (!b.Refus.empty()) {
    l.push_back(Traduit({.francais = "Fichiers refusés :", .anglais = "Refused files:"}, langue));
    for (const TRefusCompte& r : b.Refus) l.push_back("  " + MessageRefusCompte(r, langue));
  }
  l.push_back(Insere(Traduit({.francais = "Vos comptes : %1", .anglais = "Your counts: %1"}, langue), {CheminComptes(dossierDonnees)}));
  return l;
}

}  // namespace korvalo
