/*
 * Decides where, and under which names, a fitted count may be written, and builds that count.
 * PrepareSortieCompte runs its checks in a fixed order and returns at the first refusal; the names
 * are filled only once the path checks pass. NomsCompteAjuste gives the suffixed names that both
 * it and CompteAjuste use, cut to a number of UTF-8 characters by Tronque. CompteAjuste picks the
 * rule to keep and writes the source line describing how it was obtained.
 */
#include "CompteAjuste.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace korvalo {

namespace {

// At most n characters of UTF-8 text.
std::string Tronque(const std::string& s, std::size_t n) {
  // Counts only the bytes that start a character (not 10xxxxxx) and cuts just before the (n+1)th,
  // so no character is split. With n = 2, "éab" gives "éa" (bytes 0..2).
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++caracteres > n) return s.substr(0, i);
  return s;
}

bool MemeDossier(const std::filesystem::path& a, const std::string& b) {
  std::error_code ec;
  // An empty folder name never matches, and an error while comparing counts as different.
  return !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

void NomsCompteAjuste(const TCompte& depart, bool simplifie, std::string& nom, std::string& name) {
  nom = Tronque(depart.Nom + (simplifie ? " simplifié" : " ajusté"), LONGUEUR_MAX_NOM_COMPTE);
  name = Tronque(depart.Name + (simplifie ? " simplified" : " fitted"), LONGUEUR_MAX_NOM_COMPTE);
}

TSortieCompte PrepareSortieCompte(const std::string& chemin, const TCompte& depart, bool simplifie,
                                  const TBibliothequeComptes& bibliotheque, const std::string& dossierLivre,
                                  bool remplace) {
  namespace fs = std::filesystem;
  const fs::path p(chemin);
  TSortieCompte s;
  s.Chemin = chemin;
  s.Cle = p.stem().string();
  auto refuse = [&s](RefusSortieCompte r, std::string detail = "") {
    s.Refus = r;
    s.Detail = std::move(detail);
    return s;
  };
  if (p.extension() != EXTENSION_COMPTE) return refuse(RefusSortieCompte::Extension);
  if (!CleCompteValide(s.Cle)) return refuse(RefusSortieCompte::Radical);
  // A bare file name means the current folder.
  const fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) return refuse(RefusSortieCompte::Dossier, dossier.string());
  const auto livres = ClesComptesLivres();
  // Shipped stems are refused in any folder, as is any file in the shipped folder.
  if (MemeDossier(dossier, dossierLivre) || std::find(livres.begin(), livres.end(), s.Cle) != livres.end())
    return refuse(RefusSortieCompte::Livre, s.Cle);
  // symlink_status counts a link as present even when its target is missing.
  if (!remplace && fs::exists(fs::symlink_status(p, ec))) return refuse(RefusSortieCompte::Existe);
  NomsCompteAjuste(depart, simplifie, s.Nom, s.Name);
  // If either fitted name is taken, or the two names are equal, both fall back to the stem.
  if (!ProprietaireNomCompte(s.Nom, bibliotheque).empty() || !ProprietaireNomCompte(s.Name, bibliotheque).empty() ||
      s.Nom == s.Name)
    s.Nom = s.Name = s.Cle;
  // The stem's owner is checked only when the names fell back to it.
  if (const std::string qui = ProprietaireNomCompte(s.Cle, bibliotheque); !qui.empty() && s.Nom == s.Cle)
    return refuse(RefusSortieCompte::NomPris, qui);
  return s;
}

TCompte CompteAjuste(const TCompte& depart, const TRapportAjustementCompte& rapport,
                     const std::optional<TSimplification>& simplification, const TIdentiteReference& identite,
                     const TFiltre& filtre) {
  TCompte c;
  c.Cle = depart.Cle;
  NomsCompteAjuste(depart, simplification.has_value(), c.Nom, c.Name);
  // When simplified, the kept level's rule replaces the fitted rule.
  c.Regle = simplification ? simplification->Niveaux[simplification->Retenu].Regle : rapport.Resultat.Ajuste;
  std::string s = "fitted from " + depart.Cle + " on the deals of SHA-256 " + identite.Sha256 + " (" +
                  "fold 1 of " + std::to_string(rapport.Lignes) + " deals), objective " + NomObjectif(rapport.Objectif);
  if (identite.Tranche && !identite.Tranche->Texte.empty()) s += ", slice " + identite.Tranche->Texte;
  if (filtre.Regle != RegleDeclarant::Fixe) s += ", declarer " + std::string(NomRegle(filtre.Regle));
  if (simplification) {
    // The rounding the slots started from, then every slot set to 0.
    const TSimplification& x = *simplification;
    // Level Base gives the starting name only when Base is above 0; after it, only SansCase levels
    // up to Retenu are named. With Base 2 and Retenu 5, these are level 2, then those of 3..5.
    std::string niveaux = x.Base > 0 ? NomNiveau(x.Niveaux[x.Base]) : "";
    for (std::size_t i = x.Base + 1; i <= x.Retenu; ++i)
      if (x.Niveaux[i].Genre == GenreNiveau::SansCase) niveaux += (niveaux.empty() ? "" : ", ") + NomNiveau(x.Niveaux[i]);
    s += "; simplified: " + (niveaux.empty() ? std::string("none") : niveaux);
  }
  c.Source = s;
  return c;
}

}  // namespace korvalo
